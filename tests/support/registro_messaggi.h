#pragma once
// Records every message box and program start of a test, answering the
// boxes with `risposta` and starting nothing.
#include <QStringList>
#include <vector>

#include "avvio_programma.h"
#include "messaggio.h"

namespace velto::test {

struct Avvio {
    QString programma;
    QStringList argomenti;
};

class RegistroMessaggi {
public:
    explicit RegistroMessaggi(Risposta risposta = Risposta::OK) {
        ImpostaRisponditore([this, risposta](const MessaggioMostrato& m) {
            messaggi.push_back(m);
            return risposta;
        });
        ImpostaAvviatore([this](const QString& programma, const QStringList& argomenti) {
            avvii.push_back({programma, argomenti});
            return true;
        });
    }
    ~RegistroMessaggi() {
        ImpostaRisponditore({});
        ImpostaAvviatore({});
    }
    RegistroMessaggi(const RegistroMessaggi&) = delete;
    RegistroMessaggi& operator=(const RegistroMessaggi&) = delete;

    std::vector<MessaggioMostrato> messaggi;
    std::vector<Avvio> avvii;
};

}  // namespace velto::test
