#include "avvio_programma.h"

#include "messaggio.h"

#include <QProcess>

namespace velto {

namespace {

Avviatore& avviatoreAttivo() {
    static Avviatore avviatore;
    return avviatore;
}

}  // namespace

bool AvviaProgramma(const QString& programma, const QString& file) {
    const QStringList argomenti{file};
    const bool avviato = avviatoreAttivo() ? avviatoreAttivo()(programma, argomenti)
                                           : !programma.isEmpty() && QProcess::startDetached(programma, argomenti);
    if (!avviato)
        Attenzione(QStringLiteral("NON È STATO POSSIBILE AVVIARE IL PROGRAMMA") + "\n\n" + programma);
    return avviato;
}

void ImpostaAvviatore(Avviatore avviatore) { avviatoreAttivo() = std::move(avviatore); }

}  // namespace velto
