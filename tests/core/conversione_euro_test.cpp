// The conversion of a saved Lire case into its Euro twin: both Lire files
// read whole before anything is written, the Euro case replaced kept beside.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "conversione_euro.h"
#include "errore_file.h"
#include "file_dati.h"
#include "lire_euro.h"

namespace {

namespace fs = std::filesystem;
using velto::test::FileNellaCartella;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// A small case layout: one amount and one text, then the advances record.
void ConvertiProva(velto::LetturaDati& intestazione, velto::LetturaDati& dati, velto::ScritturaDati& intestazioneEuro,
                   velto::ScritturaDati& datiEuro) {
    velto::ConvertiIntestazione(intestazione, intestazioneEuro);
    const double importo = dati.reale();
    const std::string nota = dati.testo();
    datiEuro.record({velto::LireInEuro(importo), nota});
    const double perc = dati.reale();
    const double acconti = dati.reale();
    const std::string tipo = dati.testo();
    const std::int16_t base = dati.intero();
    datiEuro.record({perc, velto::LireInEuro(acconti), tipo, velto::Voce::Intero(base)});
}

const std::string kIntestazione = "\"Comune, Roma\"\r\n\"Scuola\"\r\n\"Delibera\"\r\n\"\"\r\n";
const std::string kDati = "100000,\"nota\"\r\n10,1936270,\"\",1\r\n";

class Conversione : public ::testing::Test {
protected:
    void SetUp() override {
        velto::RegistraConvertitore("TST", ConvertiProva);
        ScriviByte("INT_TST.DAP", kIntestazione);
        ScriviByte("INP_TST.DAP", kDati);
        ScriviByte("INT_TST_E.DAP", "vecchia intestazione");
        ScriviByte("INP_TST_E.DAP", "vecchi dati");
    }
    velto::test::CartellaTemporanea cartella_;
};

TEST_F(Conversione, ScriveIDueFileInEuro) {
    EXPECT_TRUE(velto::ConvertitoreRegistrato("TST"));
    EXPECT_FALSE(velto::ConvertitoreRegistrato("XYZ"));
    const auto copie = velto::ConvertiInEuro("TST");
    // 100,000 Lire = 51.6457... Euro, half up to 51.65; 1,936,270 Lire = 1000 Euro.
    EXPECT_EQ(LeggiByte("INT_TST_E.DAP"), "\"Comune, Roma\",\"Scuola\",\"Delibera\",\"\"\r\n");
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "51.65,\"nota\"\r\n10,1000,\"\",1\r\n");
    EXPECT_EQ(LeggiByte("INP_TST.DAP"), kDati);
    // The Euro case it replaced, kept byte for byte.
    EXPECT_EQ(copie, (std::vector<fs::path>{"INT_TST_E.DAP.sostituito", "INP_TST_E.DAP.sostituito"}));
    EXPECT_EQ(LeggiByte("INT_TST_E.DAP.sostituito"), "vecchia intestazione");
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP.sostituito"), "vecchi dati");

    // Converted again: the copies go on under the next names, the first
    // ones untouched.
    ScriviByte("INP_TST.DAP", "200000,\"altra\"\r\n0,0,\"\",1\r\n");
    EXPECT_EQ(velto::ConvertiInEuro("TST"),
              (std::vector<fs::path>{"INT_TST_E.DAP.sostituito.2", "INP_TST_E.DAP.sostituito.2"}));
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP.sostituito.2"), "51.65,\"nota\"\r\n10,1000,\"\",1\r\n");
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP.sostituito"), "vecchi dati");
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "103.29,\"altra\"\r\n0,0,\"\",1\r\n");
}

TEST_F(Conversione, SenzaCasoInEuroNessunaCopia) {
    fs::remove("INT_TST_E.DAP");
    fs::remove("INP_TST_E.DAP");
    EXPECT_TRUE(velto::ConvertiInEuro("TST").empty());
    EXPECT_EQ(FileNellaCartella(),
              (std::vector<std::string>{"INP_TST.DAP", "INP_TST_E.DAP", "INT_TST.DAP", "INT_TST_E.DAP"}));
}

// Whatever is wrong with either Lire file, neither Euro file changes and the
// error names the file at fault.
TEST_F(Conversione, LireIlleggibiliNonToccanoNienteENominanoIlFile) {
    struct Caso {
        const char* file;
        std::string byte;
    };
    const std::vector<Caso> casi = {
        {"INT_TST.DAP", "\"Comune\"\r\n\"Scuola\"\r\n"},                   // short header
        {"INP_TST.DAP", "100000,\"nota\"\r\n10,1936270\r\n"},              // short input
        {"INP_TST.DAP", "100000,\"nota\"\r\n10,1936270,\"\",1\r\n7\r\n"},  // an item the layout does not know
        {"INP_TST.DAP", "centomila,\"nota\"\r\n10,1936270,\"\",1\r\n"},
        {"INT_TST.DAP", kIntestazione + "\"quinto\"\r\n"},
    };
    for (const Caso& caso : casi) {
        ScriviByte(caso.file, caso.byte);
        try {
            velto::ConvertiInEuro("TST");
            ADD_FAILURE() << caso.byte;
        } catch (const velto::ErroreFile& errore) {
            EXPECT_EQ(errore.file(), caso.file) << caso.byte;
        }
        EXPECT_EQ(LeggiByte("INT_TST_E.DAP"), "vecchia intestazione");
        EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "vecchi dati");
        ScriviByte("INT_TST.DAP", kIntestazione);
        ScriviByte("INP_TST.DAP", kDati);
    }
    std::filesystem::remove("INT_TST.DAP");
    EXPECT_THROW(velto::ConvertiInEuro("TST"), velto::ErroreFile);
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "vecchi dati");
}

TEST_F(Conversione, EuroNonScrivibileNominaIlFile) {
    std::filesystem::remove("INP_TST_E.DAP");
    std::filesystem::create_directory("INP_TST_E.DAP");  // a folder cannot be replaced by a file
    try {
        velto::ConvertiInEuro("TST");
        ADD_FAILURE();
    } catch (const velto::ErroreFile& errore) {
        EXPECT_EQ(errore.file(), "INP_TST_E.DAP");
        EXPECT_EQ(errore.operazione(), velto::ErroreFile::Operazione::Scrittura);
    }
}

// Runs `azione` as an ordinary user: the superuser reads any file, so a file
// that cannot be read exists only for another user. Gives what `azione`
// gives, or "-" when this process cannot become one.
std::string ComeUtenteComune(const std::function<std::string()>& azione) {
    if (::geteuid() != 0)
        return azione();
    int tubo[2];
    if (::pipe(tubo) != 0)
        return "-";
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return "-";
    if (figlio == 0) {
        ::close(tubo[0]);
        constexpr uid_t kNessuno = 65534;
        std::string esito = "-";
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNessuno) == 0 && ::setuid(kNessuno) == 0)
            esito = azione();
        const ssize_t scritti = ::write(tubo[1], esito.data(), esito.size());
        ::_exit(scritti == static_cast<ssize_t>(esito.size()) ? 0 : 1);
    }
    ::close(tubo[1]);
    std::string esito;
    char blocco[256];
    for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) > 0;) esito.append(blocco, static_cast<size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return "-";
    return esito;
}

// The Euro case file cannot be read, so no copy of it can be kept: nothing
// is converted, the copy of the header already made is taken back, and the
// error says why.
TEST_F(Conversione, CopiaImpossibileNonConverteNulla) {
    if (::geteuid() == 0) {
        // The ordinary user owns the folder's files and writes in it.
        fs::permissions(".", fs::perms::all);
        for (const auto& file : fs::directory_iterator(".")) {
            ASSERT_EQ(::chown(file.path().c_str(), 65534, 65534), 0);
        }
    }
    fs::permissions("INP_TST_E.DAP", fs::perms::owner_write);  // written, never read
    const std::string esito = ComeUtenteComune([] {
        try {
            velto::ConvertiInEuro("TST");
        } catch (const velto::ErroreFile& errore) {
            return errore.messaggio();
        }
        return std::string("converted");
    });
    if (esito == "-")
        GTEST_SKIP() << "the superuser cannot become an ordinary user here (setuid refused)";
    EXPECT_EQ(esito,
              "IL FILE INP_TST_E.DAP NON PUÒ ESSERE SALVATO:\n\nIMPOSSIBILE LEGGERE IL FILE ESISTENTE\n\n"
              "IL CASO IN EURO ESISTENTE NON PUÒ ESSERE CONSERVATO: LA CONVERSIONE NON È STATA ESEGUITA E NESSUN "
              "FILE È CAMBIATO");
    fs::permissions("INP_TST_E.DAP", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FileNellaCartella(),
              (std::vector<std::string>{"INP_TST.DAP", "INP_TST_E.DAP", "INT_TST.DAP", "INT_TST_E.DAP"}));
    EXPECT_EQ(LeggiByte("INT_TST_E.DAP"), "vecchia intestazione");
    EXPECT_EQ(LeggiByte("INP_TST_E.DAP"), "vecchi dati");
}

}  // namespace
