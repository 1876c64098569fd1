#pragma once
// Records the example-table notices of a test (tabelle_esempio.h) in place of
// the program's box, each as the file's name and what it was read for:
// "CAC.CFG per il calcolo", "TUS.CFG per l'inserimento".
//
//   velto::test::AvvisiEsempio avvisi;
//   ... read a table ...
//   EXPECT_EQ(avvisi.avvisi, std::vector<std::string>{"CAC.CFG per il calcolo"});
#include <string>
#include <vector>

#include "tabelle_esempio.h"

namespace velto::test {

class AvvisiEsempio {
public:
    AvvisiEsempio() {
        ImpostaAvvisoEsempio([this](const std::string& file, UsoTabella uso) {
            avvisi.push_back(file + (uso == UsoTabella::Calcolo ? " per il calcolo" : " per l'inserimento"));
        });
    }
    ~AvvisiEsempio() { ImpostaAvvisoEsempio({}); }
    AvvisiEsempio(const AvvisiEsempio&) = delete;
    AvvisiEsempio& operator=(const AvvisiEsempio&) = delete;

    std::vector<std::string> avvisi;
};

}  // namespace velto::test
