#pragma once
// Records every program start of a test (RegistroAvvii), starting nothing,
// and every message box too (RegistroMessaggi), answering the boxes with
// `risposta`; and what a statement run must leave: its document handed to
// the word processor, or no document and nothing started.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "avvio_programma.h"
#include "messaggio.h"

namespace velto::test {

struct Avvio {
    QString programma;
    QStringList argomenti;
};

class RegistroAvvii {
public:
    RegistroAvvii() {
        ImpostaAvviatore([this](const QString& programma, const QStringList& argomenti) {
            avvii.push_back({programma, argomenti});
            return true;
        });
    }
    ~RegistroAvvii() { ImpostaAvviatore({}); }
    RegistroAvvii(const RegistroAvvii&) = delete;
    RegistroAvvii& operator=(const RegistroAvvii&) = delete;

    // The statement `documento` handed to the word processor, the only
    // program started; `programma`, when given, is the one started.
    void DocumentoAperto(const std::string& documento, const QString& programma = {}) const {
        ASSERT_EQ(avvii.size(), 1u);
        if (!programma.isEmpty()) {
            EXPECT_EQ(avvii[0].programma, programma);
        }
        EXPECT_EQ(avvii[0].argomenti, QStringList{QString::fromStdString(documento)});
    }
    // No statement: nothing started, no `documento` written.
    void NessunDocumento(const std::string& documento) const {
        EXPECT_TRUE(avvii.empty());
        EXPECT_FALSE(std::filesystem::exists(documento));
    }

    std::vector<Avvio> avvii;
};

class RegistroMessaggi : public RegistroAvvii {
public:
    explicit RegistroMessaggi(Risposta risposta = Risposta::OK) {
        ImpostaRisponditore([this, risposta](const MessaggioMostrato& m) {
            messaggi.push_back(m);
            return risposta;
        });
    }
    ~RegistroMessaggi() { ImpostaRisponditore({}); }

    std::vector<MessaggioMostrato> messaggi;
};

}  // namespace velto::test
