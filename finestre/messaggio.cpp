#include "messaggio.h"

#include <QApplication>
#include <QMessageBox>

namespace velto {

namespace {

Risponditore& risponditoreAttivo() {
    static Risponditore risponditore;
    return risponditore;
}

QMessageBox::Icon iconaQt(Icona icona) {
    switch (icona) {
    case Icona::Critica: return QMessageBox::Critical;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Esclamativa: return QMessageBox::Warning;
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Nessuna: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons pulsantiQt(Pulsanti pulsanti) {
    switch (pulsanti) {
    case Pulsanti::OKAnnulla: return QMessageBox::Ok | QMessageBox::Cancel;
    case Pulsanti::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Pulsanti::SiNoAnnulla: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Pulsanti::OK: break;
    }
    return QMessageBox::Ok;
}

}  // namespace

Risposta Messaggio(const QString& testo, Pulsanti pulsanti, Icona icona, const QString& titolo) {
    if (risponditoreAttivo())
        return risponditoreAttivo()(MessaggioMostrato{testo, titolo, icona, pulsanti});

    QMessageBox box(iconaQt(icona), titolo.isEmpty() ? QApplication::applicationName() : titolo, testo,
                    pulsantiQt(pulsanti), QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return Risposta::Si;
    case QMessageBox::No: return Risposta::No;
    case QMessageBox::Cancel: return Risposta::Annulla;
    default: return Risposta::OK;
    }
}

Risposta Attenzione(const QString& testo, Icona icona, Pulsanti pulsanti) {
    return Messaggio(testo, pulsanti, icona, QStringLiteral("  ATTENZIONE !! "));
}

void ImpostaRisponditore(Risponditore risponditore) { risponditoreAttivo() = std::move(risponditore); }

}  // namespace velto
