#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "file_dati.h"

namespace {

using velto::ErroreFile;
using velto::LetturaDati;
using velto::Origine;
using velto::ScritturaDati;
using velto::Voce;
using velto::test::LeggiByte;
using velto::test::ScriviByte;

// Only the files named remain in the folder: no temporary left behind.
void SoloFile(const std::vector<std::string>& attesi) { EXPECT_EQ(velto::test::FileNellaCartella(), attesi); }

TEST(ScritturaDati, RecordByteAByte) {
    velto::test::CartellaTemporanea cartella;
    ScritturaDati file("INP_PDL.DAP");
    file.record({"", "a,b", "CONTABILIT\xC3\x80 \xE2\x82\xAC", Voce::Byte(0), Voce::Byte(255), Voce::Intero(-1),
                 Voce::Intero(-32768), Voce::Lungo(2000000000)});
    file.record({0.0, 0.5, -0.25, 1936.27, 20.0, 0.1 + 0.2, 1e15, 0.000015});
    file.record({"uno"});
    file.salva();
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"),
              "\"\",\"a,b\",\"CONTABILIT\xC0 \x80\",0,255,-1,-32768,2000000000\r\n"
              "0,.5,-.25,1936.27,20,.3,1E+15,1.5E-05\r\n"
              "\"uno\"\r\n");
    SoloFile({"INP_PDL.DAP"});
}

TEST(ScritturaDati, SostituisceOAccoda) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("A.DAP", "\"vecchio\"\r\n");
    ScritturaDati nuovo("A.DAP");
    nuovo.record({"nuovo"});
    nuovo.salva();
    EXPECT_EQ(LeggiByte("A.DAP"), "\"nuovo\"\r\n");

    ScritturaDati accoda("A.DAP", ScritturaDati::Modo::Accoda);
    accoda.record({0.0, 0.0, "", Voce::Intero(1)});
    accoda.salva();
    EXPECT_EQ(LeggiByte("A.DAP"), "\"nuovo\"\r\n0,0,\"\",1\r\n");

    ScritturaDati mancante("B.DAP", ScritturaDati::Modo::Accoda);
    mancante.record({"x"});
    mancante.salva();
    EXPECT_EQ(LeggiByte("B.DAP"), "\"x\"\r\n");
    SoloFile({"A.DAP", "B.DAP"});
}

TEST(ScritturaDati, RifiutaCioCheIlFileNonPuoTenere) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("UTENTE.DAG", "\"prima\"\r\n");
    ScritturaDati file("UTENTE.DAG");
    file.record({"buono"});
    try {
        file.record({"a", "Studio \"Rossi\""});
        FAIL() << "a text with a double quote was written";
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.file(), "UTENTE.DAG");
        EXPECT_EQ(e.operazione(), ErroreFile::Operazione::Scrittura);
    }
    EXPECT_THROW(file.record({std::numeric_limits<double>::infinity()}), ErroreFile);
    EXPECT_THROW(file.record({std::numeric_limits<double>::quiet_NaN()}), ErroreFile);
    // Nothing reached the disk, and a refused record leaves no part of itself.
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), "\"prima\"\r\n");
    file.salva();
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), "\"buono\"\r\n");
}

// A file the user made read-only is not replaced, whoever runs the program
// (the permission bits decide, also for the superuser); a replaced file keeps
// the bits it had.
TEST(ScritturaDati, PermessiDelFileRispettati) {
    namespace fs = std::filesystem;
    velto::test::CartellaTemporanea cartella;
    const fs::perms solaLettura = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms riservato = fs::perms::owner_read | fs::perms::owner_write;
    for (const auto& [nome, permessi] : {std::pair{"UTENTE.DAG", solaLettura}, std::pair{"EDITOR.PER", riservato}}) {
        ScriviByte(nome, "\"prima\"\r\n");
        fs::permissions(nome, permessi);
    }
    for (const auto modo : {ScritturaDati::Modo::Nuovo, ScritturaDati::Modo::Accoda}) {
        ScritturaDati file("UTENTE.DAG", modo);
        file.record({"dopo"});
        try {
            file.salva();
            ADD_FAILURE() << "a read-only file was replaced";
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.messaggio(),
                      "IL FILE UTENTE.DAG NON PUÒ ESSERE SALVATO:\n\n"
                      "IL FILE È IN SOLA LETTURA: TOGLIERE LA PROTEZIONE DA SCRITTURA PER SALVARLO");
        }
    }
    EXPECT_EQ(LeggiByte("UTENTE.DAG"), "\"prima\"\r\n");
    EXPECT_EQ(fs::status("UTENTE.DAG").permissions(), solaLettura);

    ScritturaDati file("EDITOR.PER");
    file.record({"dopo"});
    file.salva();
    EXPECT_EQ(LeggiByte("EDITOR.PER"), "\"dopo\"\r\n");
    EXPECT_EQ(fs::status("EDITOR.PER").permissions(), riservato);
    SoloFile({"EDITOR.PER", "UTENTE.DAG"});
}

TEST(ScritturaDati, CartellaMancanteLasciaTuttoComEra) {
    velto::test::CartellaTemporanea cartella;
    ScritturaDati file("manca/X.DAP");
    file.record({"x"});
    try {
        file.salva();
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const ErroreFile& e) {
        // The program's own words, not the system library's.
        EXPECT_EQ(e.motivo(), "IMPOSSIBILE CREARE IL FILE: LA CARTELLA NON ESISTE");
    }
    SoloFile({});
}

TEST(LetturaDati, RiletturaDiCioCheSiScrive) {
    velto::test::CartellaTemporanea cartella;
    ScritturaDati file("INT_PDL.DAP");
    file.record({"Comune di Città", "", "a,b", "riga 1\r\nriga 2", Voce::Byte(200), Voce::Intero(-1),
                 Voce::Lungo(-2000000000), 1936.27, -0.25, 1e15, 0.000015, 1234567.89});
    file.salva();
    LetturaDati in("INT_PDL.DAP", Origine::Programma);
    EXPECT_EQ(in.testo(), "Comune di Città");
    EXPECT_EQ(in.testo(), "");
    EXPECT_EQ(in.testo(), "a,b");
    EXPECT_EQ(in.testo(), "riga 1\r\nriga 2");
    EXPECT_EQ(in.byte(), 200);
    EXPECT_EQ(in.intero(), -1);
    EXPECT_EQ(in.lungo(), -2000000000);
    EXPECT_EQ(in.reale(), 1936.27);
    EXPECT_EQ(in.reale(), -0.25);
    EXPECT_EQ(in.reale(), 1e15);
    EXPECT_EQ(in.reale(), 0.000015);
    EXPECT_EQ(in.reale(), 1234567.89);
    EXPECT_TRUE(in.fineFile());
}

// Reads n items as texts.
std::vector<std::string> Testi(const char* nome, Origine origine, int n) {
    LetturaDati in(nome, origine);
    std::vector<std::string> voci;
    for (int i = 0; i < n; ++i) voci.push_back(in.testo());
    EXPECT_TRUE(in.fineFile()) << nome;
    return voci;
}

const std::string kBom = "\xEF\xBB\xBF";

// A file the user edits, saved by a desktop editor as UTF-8 with or without
// its byte-order mark, reads as the same file in Windows-1252.
TEST(LetturaDati, FileDellUtenteSalvatoInUtf8) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("1252.DAG", "\"Societ\xE0 Niccol\xF2\",\"\x80 5\",\"\xABG. Pascoli\xBB\"\r\n");
    ScriviByte("utf8.DAG", "\"Societ\xC3\xA0 Niccol\xC3\xB2\",\"\xE2\x82\xAC 5\",\"\xC2\xABG. Pascoli\xC2\xBB\"\r\n");
    ScriviByte("bom.DAG", kBom + LeggiByte("utf8.DAG"));
    const std::vector<std::string> attese = {"Società Niccolò", "€ 5", "«G. Pascoli»"};
    for (const char* file : {"1252.DAG", "utf8.DAG", "bom.DAG"})
        EXPECT_EQ(Testi(file, Origine::Utente, 3), attese) << file;
}

// Texts whose Windows-1252 bytes are valid UTF-8 as well. A file of the
// program gives them back as written. In a file the user edits, UTF-8 would
// give a character the program cannot write back ("ٻ", U+FEFF ...), so the
// file is Windows-1252 too; only where UTF-8 gives characters of the program
// ("Ã©" as "é") is a file without its mark taken as the editor's.
TEST(LetturaDati, TestiCheSembranoUtf8) {
    velto::test::CartellaTemporanea cartella;
    const std::vector<std::string> testi = {"ï»¿inizio", "Scuola PIÙ» nuova", "×½", "CONSÃ©"};
    ScritturaDati caso("INT_AGP.DAP");
    for (const std::string& testo : testi) caso.record({testo});
    caso.salva();
    EXPECT_EQ(Testi("INT_AGP.DAP", Origine::Programma, 4), testi);

    ScriviByte("UTENTE.DAG", LeggiByte("INT_AGP.DAP"));
    EXPECT_EQ(Testi("UTENTE.DAG", Origine::Utente, 4), testi);
    ScriviByte("UTENTE.DAG", "\"CONS\xC3\xA9\"\r\n\"Citt\xC3\xA0\"\r\n");
    EXPECT_EQ(Testi("UTENTE.DAG", Origine::Utente, 2), (std::vector<std::string>{"CONSé", "Città"}));
}

// A file the user marked as UTF-8 holding a text the program could not save
// again (Windows-1252 lacks one of its characters) is refused on reading, so
// that no later save turns it into something else; a comment, never saved,
// may hold it. Without the mark, the same bytes are a Windows-1252 file.
TEST(LetturaDati, CarattereFuoriDaWindows1252Rifiutato) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("UTENTE.DAG", kBom + "\"Erd\xC5\x91s \xE2\x82\xAC\"\r\n");
    ScriviByte("CAC.CFG", kBom + "1,\"\xE2\x89\xA5 esempio\"\r\n");
    for (const auto& leggi : std::vector<std::function<void(LetturaDati&)>>{
             [](LetturaDati& in) { in.testo(); }, [](LetturaDati& in) { in.testoTraVirgolette(); }}) {
        try {
            LetturaDati in("UTENTE.DAG", Origine::Utente);
            leggi(in);
            ADD_FAILURE() << "read";
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.motivo(),
                      "IL DATO N. 1 (RIGA 1) CONTIENE IL CARATTERE \"\xC5\x91\", CHE I FILE DEL PROGRAMMA NON POSSONO "
                      "CONTENERE");
        }
    }
    LetturaDati in("CAC.CFG", Origine::Utente);
    EXPECT_EQ(in.byte(), 1);
    in.commentoTraVirgolette();
    EXPECT_TRUE(in.esempio());

    ScriviByte("UTENTE.DAG", LeggiByte("UTENTE.DAG").substr(kBom.size()));
    EXPECT_EQ(Testi("UTENTE.DAG", Origine::Utente, 1), std::vector<std::string>{"ErdÅ‘s â‚¬"});
}

// Records appended to a case file leave it all in Windows-1252: its bytes
// stay as they are, and one that an editor saved as UTF-8 with its mark is
// written back in Windows-1252, never half one encoding and half the other.
TEST(ScritturaDati, AccodaInWindows1252) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("INP_PDL.DAP", "\"CONS\xC3\xA9\",\"\xD7\xBD\"\r\n");
    ScritturaDati accoda("INP_PDL.DAP", ScritturaDati::Modo::Accoda);
    accoda.record({"Forlì"});
    accoda.salva();
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), "\"CONS\xC3\xA9\",\"\xD7\xBD\"\r\n\"Forl\xEC\"\r\n");

    ScriviByte("INP_PDL.DAP", kBom + "\"Citt\xC3\xA0\",\"\xE2\x82\xAC\"\r\n");
    accoda.salva();
    EXPECT_EQ(LeggiByte("INP_PDL.DAP"), "\"Citt\xE0\",\"\x80\"\r\n\"Forl\xEC\"\r\n");
}

TEST(LetturaDati, VirgoleERigheSonoSeparatoriUguali) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("una.DAP", "1,\"b\",3,4\r\n5\r\n");
    ScriviByte("molte.DAP", "1\r\n\"b\"\r\n3\r\n4\r\n5\r\n");
    ScriviByte("lf.DAP", "1\n\"b\"\r3,4\n5");
    const std::vector<std::string> attese = {"1", "b", "3", "4", "5"};
    EXPECT_EQ(Testi("una.DAP", Origine::Programma, 5), attese);
    EXPECT_EQ(Testi("molte.DAP", Origine::Programma, 5), attese);
    EXPECT_EQ(Testi("lf.DAP", Origine::Programma, 5), attese);
}

TEST(LetturaDati, FileScrittoAMano) {
    velto::test::CartellaTemporanea cartella;
    // Blanks around unquoted items, empty numbers, junk after a closing quote,
    // blanks and tabs around the separators.
    ScriviByte("CAC.CFG", "  Opere edili \t, ,\"x\"  resto,7 ,\t-3\r\n  , 2.5E+3 ,,\"fine\"  \r\n\r\n");
    LetturaDati in("CAC.CFG", Origine::Utente);
    EXPECT_EQ(in.testo(), "Opere edili");
    EXPECT_EQ(in.reale(), 0);
    EXPECT_EQ(in.testo(), "x");
    EXPECT_EQ(in.intero(), 7);
    EXPECT_EQ(in.intero(), -3);
    EXPECT_EQ(in.byte(), 0);
    EXPECT_EQ(in.reale(), 2500);
    EXPECT_EQ(in.testo(), "");
    EXPECT_FALSE(in.fineFile());
    EXPECT_EQ(in.testo(), "fine");
    EXPECT_TRUE(in.fineFile());
}

TEST(LetturaDati, FineFilePerChiLeggeFinoInFondo) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("vuoto", "");
    EXPECT_TRUE(LetturaDati("vuoto", Origine::Programma).fineFile());

    // An input file whose advances record was never appended.
    ScriviByte("INP_X.DAP", "\"NUOVA\",2\r\n");
    LetturaDati in("INP_X.DAP", Origine::Programma);
    EXPECT_FALSE(in.fineFile());
    EXPECT_EQ(in.testo(), "NUOVA");
    EXPECT_EQ(in.intero(), 2);
    EXPECT_TRUE(in.fineFile());

    // A list read to the end, with stray blank lines after it.
    ScriviByte("contemp", "1,.9,100\r\n2,1,200\r\n \r\n\r\n");
    LetturaDati lista("contemp", Origine::Programma);
    double somma = 0;
    int record = 0;
    while (!lista.fineFile()) {
        lista.intero();
        lista.reale();
        somma += lista.reale();
        ++record;
    }
    EXPECT_EQ(record, 2);
    EXPECT_EQ(somma, 300);
}

TEST(LetturaDati, LimitiDeiNumeriInteri) {
    velto::test::CartellaTemporanea cartella;
    struct Caso {
        const char* voce;
        std::function<double(LetturaDati&)> leggi;
        bool valido;
        double valore;
    };
    const auto byte = [](LetturaDati& in) { return in.byte(); };
    const auto intero = [](LetturaDati& in) { return in.intero(); };
    const auto conteggio = [](LetturaDati& in) { return in.conteggio(); };
    const auto lungo = [](LetturaDati& in) { return in.lungo(); };
    const auto periodo = [](LetturaDati& in) { return in.intero(3, 5); };
    const auto percento = [](LetturaDati& in) { return in.reale(0, 30); };
    const std::vector<Caso> casi = {
        {"0", byte, true, 0},
        {"255", byte, true, 255},
        {"256", byte, false, 0},
        {"-1", byte, false, 0},
        {"-1", intero, true, -1},
        {"-32768", intero, true, -32768},
        {"32767", intero, true, 32767},
        {"32768", intero, false, 0},
        {"-32769", intero, false, 0},
        {"1E+5", intero, false, 0},
        {"2.5", intero, true, 2},
        {"3.5", intero, true, 4},
        {"-.5", intero, true, 0},  // halves to even
        {"0", conteggio, true, 0},
        {"32767", conteggio, true, 32767},
        {"-1", conteggio, false, 0},
        {"32768", conteggio, false, 0},
        {"2147483647", lungo, true, 2147483647},
        {"-2147483648", lungo, true, -2147483648.0},
        {"2147483648", lungo, false, 0},
        // Within the limits a case's dialog keeps.
        {"3", periodo, true, 3},
        {"5", periodo, true, 5},
        {"2", periodo, false, 0},
        {"6", periodo, false, 0},
        {"5.4", periodo, true, 5},
        {"30", percento, true, 30},
        {"", percento, true, 0},
        {"30.01", percento, false, 0},
        {"-.01", percento, false, 0},
    };
    for (const auto& caso : casi) {
        velto::test::ScriviByte("N.DAP", std::string(caso.voce) + "\r\n");
        LetturaDati in("N.DAP", Origine::Programma);
        if (caso.valido) {
            EXPECT_EQ(caso.leggi(in), caso.valore) << caso.voce;
        } else {
            EXPECT_THROW(caso.leggi(in), ErroreFile) << caso.voce;
        }
    }
}

TEST(LetturaDati, FileIllegibileNominaIlFile) {
    velto::test::CartellaTemporanea cartella;
    struct Caso {
        const char* byte;  // nullptr: the file is missing
        std::function<void(LetturaDati&)> leggi;
    };
    const std::vector<Caso> casi = {
        {nullptr, [](LetturaDati&) {}},
        {"", [](LetturaDati& in) { in.testo(); }},
        {"", [](LetturaDati& in) { in.reale(); }},
        {"1,2\r\n",
         [](LetturaDati& in) {
             in.intero();
             in.intero();
             in.intero();
         }},
        {"\"aperto,2\r\n", [](LetturaDati& in) { in.testo(); }},
        {"abc", [](LetturaDati& in) { in.reale(); }},
        {"1x", [](LetturaDati& in) { in.reale(); }},
        {"1,5",
         [](LetturaDati& in) {
             in.intero();
             in.reale();
             in.reale();
         }},
        {"\"5\"", [](LetturaDati& in) { in.intero(); }},
        {"1.2.3", [](LetturaDati& in) { in.reale(); }},
        {"-", [](LetturaDati& in) { in.reale(); }},
        {"inf", [](LetturaDati& in) { in.reale(); }},
        {"nan", [](LetturaDati& in) { in.reale(); }},
        {"0x10", [](LetturaDati& in) { in.lungo(); }},
        {"1E999", [](LetturaDati& in) { in.reale(); }},
    };
    for (const auto& caso : casi) {
        std::filesystem::remove("CRITERI.PER");
        if (caso.byte)
            ScriviByte("CRITERI.PER", caso.byte);
        try {
            LetturaDati in("CRITERI.PER", Origine::Programma);
            caso.leggi(in);
            ADD_FAILURE() << "no error for \"" << (caso.byte ? caso.byte : "(missing)") << '"';
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), "CRITERI.PER");
            EXPECT_EQ(e.operazione(), ErroreFile::Operazione::Lettura);
            EXPECT_NE(e.messaggio().find("CRITERI.PER"), std::string::npos);
            EXPECT_FALSE(e.motivo().empty());
        }
    }
}

// What stands under the name is told as it is: a folder is not "missing".
TEST(LetturaDati, NomeDiUnaCartellaONonFile) {
    velto::test::CartellaTemporanea cartella;
    std::filesystem::create_directory("CAC.CFG");
    std::filesystem::create_directory("vera");
    std::filesystem::create_directory_symlink("vera", "IND.CFG");
    ASSERT_EQ(mkfifo("TUS.CFG", 0600), 0);  // reading it would wait for a writer forever
    struct Caso {
        const char* nome;
        const char* motivo;
    };
    const Caso casi[] = {
        {"CAC.CFG", "IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE"},
        {"IND.CFG", "IL NOME È QUELLO DI UNA CARTELLA, NON DI UN FILE"},
        {"TUS.CFG", "IL NOME NON È QUELLO DI UN FILE ORDINARIO"},
        {"GEO.CFG", "IL FILE NON ESISTE"},
    };
    for (const Caso& caso : casi) {
        try {
            LetturaDati in(caso.nome, Origine::Utente);
            ADD_FAILURE() << caso.nome << " read as a file";
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), caso.nome);
            EXPECT_EQ(e.motivo(), caso.motivo) << caso.nome;
            EXPECT_EQ(e.messaggio(), std::string("IL FILE ") + caso.nome + " NON È LEGGIBILE:\n\n" + caso.motivo);
        }
    }
}

TEST(LetturaDati, VirgolaFinaleLasciaUnaVoceVuota) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("X.DAP", "4,");
    LetturaDati in("X.DAP", Origine::Programma);
    EXPECT_EQ(in.intero(), 4);
    EXPECT_EQ(in.reale(), 0);
    EXPECT_THROW(in.reale(), ErroreFile);
}

}  // namespace

namespace {

// A comment is a quoted text: a number where it belongs (a line with one
// value too many) is refused, naming that item and its line.
TEST(LetturaDati, CommentoSoloTraVirgolette) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("GEO.CFG", "7, \"sette\"\r\n1,2,\"nota, con virgola\"\r\n3,4,5\r\n");
    LetturaDati in("GEO.CFG", Origine::Utente);
    EXPECT_EQ(in.intero(), 7);
    EXPECT_EQ(in.testoTraVirgolette(), "sette");
    EXPECT_EQ(in.reale(), 1);
    EXPECT_EQ(in.reale(), 2);
    EXPECT_EQ(in.testoTraVirgolette(), "nota, con virgola");
    EXPECT_EQ(in.reale(), 3);
    EXPECT_EQ(in.reale(), 4);
    try {
        in.testoTraVirgolette();
        ADD_FAILURE() << "a number read as a comment";
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.motivo(), "IL DATO N. 8 (RIGA 3) VALE \"5\", MA DOVREBBE ESSERE UN TESTO TRA VIRGOLETTE");
    }
}

// A figure typed with a decimal comma (15,5) splits in two items: the line
// holds one item more than its format, a number stands where the comment
// belongs, and the message says how decimals are written, naming the line.
// Each reader reads its lines as the table it mimics does.
TEST(LetturaDati, VirgolaDecimaleNominaLaRiga) {
    velto::test::CartellaTemporanea cartella;
    const auto cac = [](LetturaDati& in) {  // CAC.CFG: the count, then amount, percentage, comment
        const int righe = in.byte();
        in.commento();
        for (int k = 0; k < righe; ++k) {
            in.reale();
            in.reale();
            in.commento();
        }
    };
    const auto geo = [](LetturaDati& in) {  // GEO.CFG: three percentages a line, a quoted comment
        for (int k = 0; k < 2; ++k) {
            for (int p = 0; p < 3; ++p) in.reale();
            in.commentoTraVirgolette();
        }
    };
    const auto ind = [](LetturaDati& in) {  // IND.CFG: the year's label opens its line
        in.commento();
        for (int r = 0; r < 2; ++r) {
            in.commentoIniziale();
            in.intero();
            in.reale();
            in.reale();
        }
    };
    const auto virgola = [](int riga) {
        return "LA RIGA " + std::to_string(riga) +
               " HA UN DATO IN PIÙ DEL PREVISTO: I DECIMALI DEI FILE DI CONFIGURAZIONE SI SCRIVONO CON IL PUNTO "
               "(15.5), NON CON LA VIRGOLA";
    };
    struct Caso {
        std::string byte;
        std::function<void(LetturaDati&)> leggi;
        std::string motivo;  // empty: read whole
    };
    const std::vector<Caso> casi = {
        {"2,\"t\"\r\n100000000,20,\"a\"\r\n500000000,15,5,\"esempio: b\"\r\n", cac, virgola(3)},
        {"1,\"t\"\r\n100000000,-2,5,\"a\"\r\n", cac, virgola(2)},  // a negative figure
        {"1,2,3,\"a\"\r\n4,5,6,7,\"b\"\r\n", geo, virgola(2)},     // which figure: the message says how
        {"\"h\"\r\n\"1981\",1980,110,6,112.2\r\n\"1982\",1980,1,2\r\n", ind, virgola(2)},
        {"\"h\"\r\n\"1981\",1980,110.6,112,2\r\n\"1982\",1980,1,2\r\n", ind, virgola(2)},
        // A quoted comment that holds a number, figures all with a point: read as today.
        {"1,\"t\"\r\n100000000,20,\"5\"\r\n", cac, ""},
        {"\"h\"\r\n\"1981\",1980,110.6,112.2\r\n\"1982\",1980,1,2\r\n", ind, ""},
        // Two items too many, or one too many with no figure to join: the
        // reader goes on and refuses what follows, as it always has.
        {"2,\"t\"\r\n100000000,15,5,7,\"a\"\r\n", cac, "IL DATO N. 7 (RIGA 2) \"\"a\"\" NON È UN NUMERO"},
        {"1,\"t\"\r\n1.5,2.5,3.5,\"a\"\r\n", cac, ""},
        {"1,2,3,4\r\n5,6,7,\"b\"\r\n", geo,
         "IL DATO N. 4 (RIGA 1) VALE \"4\", MA DOVREBBE ESSERE UN TESTO TRA VIRGOLETTE"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.byte);
        ScriviByte("CAC.CFG", caso.byte);
        try {
            LetturaDati in("CAC.CFG", Origine::Utente);
            caso.leggi(in);
            EXPECT_EQ(caso.motivo, "") << "read whole";
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.motivo(), caso.motivo);
        }
    }
}

// A table that declares its count of rows: a row past the count, wherever it
// stands and however the lines end, is refused naming the count and the rows
// found; blank lines after the last row, and a last row without its CR LF,
// are not rows.
TEST(LetturaDati, RigheOltreIlConteggioDichiarato) {
    velto::test::CartellaTemporanea cartella;
    const std::string dichiara2 = "IL DATO N. 2 (RIGA 2) DICHIARA 2 RIGHE, MA LA TABELLA NE HA ";
    const std::string correggere = ": CORREGGERE IL NUMERO O TOGLIERE LE RIGHE IN PIÙ";
    const std::string tabella = "\"titolo\"\r\n2,\"righe\"\r\n10,\"a\"\r\n20,\"b\"";
    struct Caso {
        std::string dopo;    // what follows the last row's comment
        std::string motivo;  // empty: the table reads
    };
    const Caso casi[] = {
        {"", ""},
        {"\r\n", ""},
        {"\r\n\r\n   \r\n\t\r\n", ""},
        {"\r\n  ", ""},
        {"\n\n", ""},
        {"\r\n30,\"c\"\r\n", dichiara2 + "3" + correggere},
        {"\r\n30,\"c\"", dichiara2 + "3" + correggere},
        {"\r\n\r\n30,\"c\"\r\n\r\n40\r\n", dichiara2 + "4" + correggere},
        {"\n30,\"c\"\n", dichiara2 + "3" + correggere},
        {"\r\n,\r\n", dichiara2 + "3" + correggere},  // an empty item is an item
        {",30\r\n", "LA RIGA 4, L'ULTIMA DELLA TABELLA, HA PIÙ DATI DEL PREVISTO"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.dopo);
        ScriviByte("CAC.CFG", tabella + caso.dopo);
        LetturaDati in("CAC.CFG", Origine::Utente);
        in.commento();
        const int righe = in.conteggio();
        const LetturaDati::Posizione conteggio = in.posizioneVoce();
        in.commento();
        for (int k = 0; k < righe; ++k) {
            in.reale();
            in.commento();
        }
        try {
            in.fineTabella(conteggio, righe);
            EXPECT_EQ(caso.motivo, "") << "read whole";
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.file(), "CAC.CFG");
            EXPECT_EQ(e.motivo(), caso.motivo);
        }
    }
}

// A file that ends too soon says where it ends.
TEST(LetturaDati, FineAnticipataNominaLaRiga) {
    velto::test::CartellaTemporanea cartella;
    ScriviByte("GEO.CFG", "1,2\r\n3");
    LetturaDati in("GEO.CFG", Origine::Utente);
    for (int k = 0; k < 3; ++k) in.reale();
    try {
        in.reale();
        ADD_FAILURE() << "read past the end";
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.motivo(), "IL FILE FINISCE PRIMA DEL DATO N. 4 (RIGA 2)");
    }
}

}  // namespace

namespace {

// A message quotes an item by its first 40 characters, marked when cut;
// accented letters count as one character and are never split.
TEST(VoceCitata, PrimiQuarantaCaratteri) {
    const std::string quaranta(40, 'A');
    std::string accentate;
    for (int i = 0; i < 41; ++i) accentate += "È";
    struct Caso {
        std::string voce;
        std::string citata;
    };
    const Caso casi[] = {
        {"", ""},
        {"12x", "12x"},
        {quaranta, quaranta},
        {quaranta + "B", quaranta + "…"},
        {accentate, accentate.substr(0, accentate.size() - 2) + "…"},
    };
    for (const Caso& caso : casi) EXPECT_EQ(velto::VoceCitata(caso.voce), caso.citata) << caso.voce;
}

// One item of a megabyte where the reader expects another kind: every
// message that quotes it holds only its beginning.
TEST(LetturaDati, VoceEnormeCitataInParte) {
    velto::test::CartellaTemporanea cartella;
    const std::string lettere(1 << 20, 'A');
    // Leading zeros keep the value small, so that the limits are what refuses it.
    const std::string zeri(1 << 20, '0');
    struct Caso {
        std::string byte;
        std::function<void(LetturaDati&)> leggi;
        std::string motivo;
    };
    const std::string inizioLettere = std::string(40, 'A') + "…";
    const std::string inizioZeri = std::string(40, '0') + "…";
    const std::vector<Caso> casi = {
        {lettere, [](LetturaDati& in) { in.testoTraVirgolette(); },
         "IL DATO N. 1 (RIGA 1) VALE \"" + inizioLettere + "\", MA DOVREBBE ESSERE UN TESTO TRA VIRGOLETTE"},
        {lettere, [](LetturaDati& in) { in.reale(); },
         "IL DATO N. 1 (RIGA 1) \"" + inizioLettere + "\" NON È UN NUMERO"},
        {zeri + "300", [](LetturaDati& in) { in.byte(); },
         "IL DATO N. 1 (RIGA 1) VALE " + inizioZeri + ", FUORI DAI LIMITI DA 0 A 255"},
        {zeri + "7", [](LetturaDati& in) { in.intero(1, 5); },
         "IL DATO N. 1 (RIGA 1) VALE " + inizioZeri + ", FUORI DAI LIMITI DA 1 A 5"},
        {zeri + "7", [](LetturaDati& in) { in.reale(0, 5); },
         "IL DATO N. 1 (RIGA 1) VALE " + inizioZeri + ", FUORI DAI LIMITI DA 0 A 5"},
        {zeri + "2E12", [](LetturaDati& in) { in.importo(); },
         "IL DATO N. 1 (RIGA 1) VALE " + inizioZeri + ", OLTRE IL MASSIMO DEGLI IMPORTI (1.000.000.000.000)"},
    };
    for (const Caso& caso : casi) {
        ScriviByte("GEO.CFG", caso.byte);
        try {
            LetturaDati in("GEO.CFG", Origine::Utente);
            caso.leggi(in);
            ADD_FAILURE() << "accepted: " << caso.motivo;
        } catch (const ErroreFile& e) {
            EXPECT_EQ(e.motivo(), caso.motivo);
        }
    }
    // Nor does a text refused on saving fill its message.
    ScritturaDati scrittura("X.DAP");
    try {
        scrittura.record({lettere + "\""});
        ADD_FAILURE() << "a double quote written";
    } catch (const ErroreFile& e) {
        EXPECT_EQ(e.motivo(),
                  "IL TESTO \"" + inizioLettere + "\" CONTIENE LE VIRGOLETTE, CHE IL FILE NON PUÒ CONTENERE");
    }
}

}  // namespace
