/*
 * Before each test, runs the layer resets queued through AzzeraPrimaDiOgniTest in the order they
 * were added, then sets the core back; after each test, compares the current folder with the one
 * captured when the listener was built.
 */
#include "stato_pulito.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "conversione_euro.h"
#include "data_odierna.h"
#include "tabelle_esempio.h"
#include "velto_gen.h"

namespace velto::test {

namespace {

// A function-local static, so resets registered from other files' static initializers find the
// vector already constructed.
std::vector<std::function<void()>>& Azzeramenti() {
    static std::vector<std::function<void()>> azzeramenti;
    return azzeramenti;
}

class StatoPulito : public ::testing::EmptyTestEventListener {
public:
    // Captured when InstallaStatoPulito runs in main, before any test moves the folder.
    StatoPulito() : cartella_(std::filesystem::current_path()) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        for (const auto& azzera : Azzeramenti()) azzera();
        Gen = StatoGenerale{};
        ImpostaOrologio({});
        SvuotaConvertitori();
        ImpostaAvvisoEsempio({});
    }

    // Failures added here still count for the test that just ended.
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code errore;
        // The error_code overload does not throw; if the folder is unreadable, `adesso` comes back
        // empty, differs, and the test fails.
        const std::filesystem::path adesso = std::filesystem::current_path(errore);
        if (adesso == cartella_)
            return;
        ADD_FAILURE() << "the test left the current folder at " << adesso << " instead of " << cartella_;
        std::filesystem::current_path(cartella_, errore);
    }

private:
    std::filesystem::path cartella_;
};

}  // namespace

void AzzeraPrimaDiOgniTest(std::function<void()> azzera) { Azzeramenti().push_back(std::move(azzera)); }

// gtest owns the appended listener and deletes it.
void InstallaStatoPulito() { ::testing::UnitTest::GetInstance()->listeners().Append(new StatoPulito); }

}  // namespace velto::test
