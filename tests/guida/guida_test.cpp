// The help of the AIUTO menu as the build leaves it for the working folder:
// each page the menu names opens in the program's help window under the
// menu's caption, every link of its contents list lands on an anchor of the
// page and none leaves it; the window's own buttons page back and close it;
// each technical note the menu names is a whole PDF of at least one page;
// the pages give the figures the program computes with, quote the program's
// own texts and name no product; the IND.CFG line the manual shows reads.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "cartella_temporanea.h"
#include "decreti.h"
#include "esempi_distribuiti.h"
#include "figlio.h"
#include "frmGEN_Main.h"
#include "letterali_stringa.h"
#include "lire_euro.h"
#include "modale.h"
#include "pensione_inarcassa.h"
#include "registro_messaggi.h"
#include "rivalutazione_istat.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace {

namespace fs = std::filesystem;
using velto::Gen;
using velto::test::Figlio;

const fs::path kAiuto = VELTO_AIUTO;
const fs::path kSorgenti = VELTO_SORGENTI;

// The working folder as the start command leaves it.
void CollocaAiuto() {
    for (const fs::directory_entry& file : fs::directory_iterator(kAiuto))
        fs::copy_file(file.path(), file.path().filename());
}

QTextBrowser* PaginaMostrata() {
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->isVisible())
            if (auto* pagina = finestra->findChild<QTextBrowser*>("Pagina"))
                return pagina;
    return nullptr;
}

struct Collegamenti {
    QStringList ancore;
    QStringList destinazioni;
};

Collegamenti CollegamentiDi(const QTextDocument& documento) {
    Collegamenti c;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next())
        for (auto parte = blocco.begin(); !parte.atEnd(); ++parte) {
            const QTextCharFormat formato = parte.fragment().charFormat();
            c.ancore += formato.anchorNames();
            if (!formato.anchorHref().isEmpty())
                c.destinazioni += formato.anchorHref();
        }
    return c;
}

// The middle of the first fragment of `pagina` that links to `destinazione`,
// in the coordinates of the page's viewport (where a user clicks it).
QPoint PuntoDelCollegamento(QTextBrowser& pagina, const QString& destinazione) {
    const QTextDocument& documento = *pagina.document();
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next())
        for (auto parte = blocco.begin(); !parte.atEnd(); ++parte)
            if (parte.fragment().charFormat().anchorHref() == destinazione) {
                QTextCursor cursore(pagina.document());
                cursore.setPosition(parte.fragment().position() + parte.fragment().length() / 2);
                return pagina.cursorRect(cursore).center();
            }
    ADD_FAILURE() << "no link to " << destinazione.toStdString();
    return {};
}

QString Testo(const fs::path& pagina) {
    QFile file(QString::fromStdString(pagina.string()));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << pagina;
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(file.readAll()));
    return documento.toPlainText().simplified();
}

std::string Numero(double valore, std::int16_t decimali) {
    std::string testo;
    velto::FormattaNumero(valore, testo, decimali);
    return testo;
}

TEST(Guida, OgniPaginaDelMenuSiApreConIlSuoIndice) {
    velto::test::CartellaTemporanea cartella;
    CollocaAiuto();
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main principale;
    struct Pagina {
        const char* voce;
        const char* file;
    };
    for (const Pagina p : {Pagina{"INFORMA_Avvertenze", "avvertenze.html"}, Pagina{"INFORMA_Norme", "NORME.html"},
                           Pagina{"Informa_INAR", "inarcassa.html"}, Pagina{"INFORMA_MANUALE", "manuale.html"}}) {
        SCOPED_TRACE(p.file);
        QAction* voce = Figlio<QAction>(principale, p.voce);
        voce->trigger();
        EXPECT_TRUE(registro.messaggi.empty()) << registro.messaggi.front().testo.toStdString();
        QTextBrowser* pagina = PaginaMostrata();
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->source().fileName().toStdString(), p.file);
        EXPECT_EQ(pagina->window()->windowTitle().toStdString(), voce->text().toStdString());

        const QTextDocument& documento = *pagina->document();
        EXPECT_FALSE(documento.toPlainText().contains(QChar::ReplacementCharacter));
        const Collegamenti c = CollegamentiDi(documento);
        EXPECT_GE(c.destinazioni.size(), 4);  // a contents list
        for (const QString& destinazione : c.destinazioni) {
            ASSERT_TRUE(destinazione.startsWith('#')) << destinazione.toStdString();
            EXPECT_TRUE(c.ancore.contains(destinazione.mid(1))) << destinazione.toStdString();
        }
        // Plain rich text: nothing the help window would fetch or run.
        const std::string html = velto::test::LeggiByte(p.file);
        for (const char* vietato : {"<script", "<img", "://", "src="})
            EXPECT_EQ(html.find(vietato), std::string::npos) << vietato;
    }
}

// "Indietro" and "Chiudi" under the page: a link followed with the mouse is
// undone by "Indietro" (Alt+Left too), which the page the menu opened keeps
// disabled, also when the menu opens another page in the open window;
// "Chiudi" closes the window, and the menu opens it again on its first page.
TEST(Guida, IndietroEChiudiSonoPulsantiDellaFinestra) {
    velto::test::CartellaTemporanea cartella;
    CollocaAiuto();
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main principale;
    Figlio<QAction>(principale, "INFORMA_Avvertenze")->trigger();
    QTextBrowser* pagina = PaginaMostrata();
    ASSERT_NE(pagina, nullptr);
    QWidget* finestra = pagina->window();
    auto* indietro = Figlio<QPushButton>(finestra, "cmdIndietro");
    auto* chiudi = Figlio<QPushButton>(finestra, "cmdChiudi");
    EXPECT_EQ(indietro->text().toStdString(), "Indietro");
    EXPECT_EQ(chiudi->text().toStdString(), "Chiudi");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra));
    velto::test::AttendiAttiva(*finestra);
    EXPECT_TRUE(indietro->isVisible());
    EXPECT_TRUE(chiudi->isVisible());
    EXPECT_FALSE(indietro->isEnabled());
    EXPECT_TRUE(chiudi->isEnabled());
    const QUrl prima = pagina->source();

    const auto segui = [&](const char* destinazione) {
        QTest::mouseClick(pagina->viewport(), Qt::LeftButton, {}, PuntoDelCollegamento(*pagina, destinazione));
        EXPECT_EQ(pagina->source().fragment().toStdString(), QString(destinazione).mid(1).toStdString());
        EXPECT_GT(pagina->verticalScrollBar()->value(), 0);  // the chapter is in view
        EXPECT_TRUE(indietro->isEnabled());
    };
    const auto alPrimo = [&] {
        EXPECT_EQ(pagina->source(), prima);
        EXPECT_EQ(pagina->verticalScrollBar()->value(), 0);
        EXPECT_FALSE(indietro->isEnabled());
    };
    segui("#file");
    QTest::mouseClick(indietro, Qt::LeftButton);
    alPrimo();
    segui("#danni");
    QTest::keyClick(pagina, Qt::Key_Left, Qt::AltModifier);
    alPrimo();

    // The menu opens another page in the open window: no way back to the first.
    segui("#file");
    Figlio<QAction>(principale, "INFORMA_Norme")->trigger();
    EXPECT_EQ(pagina->source().fileName().toStdString(), "NORME.html");
    EXPECT_FALSE(indietro->isEnabled());
    EXPECT_EQ(finestra->windowTitle().toStdString(), "NORME TARIFFARIE");

    QTest::mouseClick(chiudi, Qt::LeftButton);
    EXPECT_FALSE(finestra->isVisible());
    EXPECT_EQ(PaginaMostrata(), nullptr);
    Figlio<QAction>(principale, "INFORMA_Avvertenze")->trigger();
    pagina = PaginaMostrata();
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->source().fileName().toStdString(), "avvertenze.html");
    EXPECT_FALSE(Figlio<QPushButton>(pagina->window(), "cmdIndietro")->isEnabled());
    // Esc closes it as before.
    velto::test::AttendiAttiva(*pagina->window());
    QTest::keyClick(pagina, Qt::Key_Escape);
    EXPECT_EQ(PaginaMostrata(), nullptr);
    EXPECT_TRUE(registro.messaggi.empty());
}

TEST(Guida, OgniNotaDelMenuEUnPdfCompleto) {
    velto::test::RegistroMessaggi registro;
    velto::frmGEN_Main principale;
    Gen.PercorsoLettorePDF = "/bin/sh";
    for (const char* voce : {"INFORMA_BALCONI", "INFORMA_SOLAIT"}) {
        SCOPED_TRACE(voce);
        registro.avvii.clear();
        Figlio<QAction>(principale, voce)->trigger();
        ASSERT_EQ(registro.avvii.size(), 1u);
        ASSERT_EQ(registro.avvii[0].argomenti.size(), 1);
        const fs::path nota = kAiuto / registro.avvii[0].argomenti[0].toStdString();
        const std::string pdf = velto::test::LeggiByte(nota);
        ASSERT_FALSE(pdf.empty()) << nota;
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
        int pagine = 0;
        for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
            if (pdf.compare(i, 12, "/Type /Pages") != 0)
                ++pagine;
        EXPECT_GE(pagine, 1);
    }
}

// The pages state the figures of the program's own tables.
TEST(Guida, LePagineRiportanoLeCifreDelProgramma) {
    const QString norme = Testo(kAiuto / "NORME.html");
    const QString avvertenze = Testo(kAiuto / "avvertenze.html");
    const QString cambio = QString::fromStdString(Numero(velto::kLirePerEuro, -2));
    EXPECT_TRUE(norme.contains("1 Euro = " + cambio + " Lire"));
    EXPECT_TRUE(avvertenze.contains("1 Euro = " + cambio + " Lire"));
    // One row per period: number, decree with its validity, raising factor.
    for (int periodo = 1; periodo <= 5; ++periodo) {
        const std::string codice = std::to_string(periodo);
        const QString decreto = QString::fromStdString(velto::DecretoConValidita(codice)).simplified();
        const QString fattore = QString::fromStdString(Numero(velto::FattoreDecreto(periodo, 1.2), 6));
        const QString riga = QString("%1 %2 %3").arg(periodo).arg(decreto, fattore);
        EXPECT_TRUE(norme.contains(riga)) << riga.toStdString();
    }
    const QString decreto2001 = QString::fromStdString(velto::NomeDecreto("6")).trimmed();
    EXPECT_TRUE(norme.contains("6 " + decreto2001)) << decreto2001.toStdString();
    // Above 5,000,000,000 Lire the last raise is left out.
    const QString oltre = QString::fromStdString(Numero(velto::FattoreDecreto(5, 1), 6));
    EXPECT_TRUE(norme.contains("il periodo 5 usa il fattore " + oltre)) << oltre.toStdString();

    const QString inarcassa = Testo(kAiuto / "inarcassa.html");
    const QString minima = QString::fromStdString(Numero(velto::kPensioneMinima, 0));
    EXPECT_TRUE(inarcassa.contains("non supera " + minima + " Lire")) << minima.toStdString();
}

// The line of IND.CFG that the manual gives as an example, put in the place
// of its year in the shipped file, is read as the page says: after its
// label, the base year, then January to December.
TEST(Guida, LaRigaDiIndCfgDelManualeSiLegge) {
    velto::test::CartellaTemporanea cartella;
    velto::test::RegistroMessaggi registro;  // the notice of the other lines' example values
    static const QRegularExpression esempio("\"1993\",1992(,[0-9.]+){12}");
    const QRegularExpressionMatch riga = esempio.match(Testo(kAiuto / "manuale.html"));
    ASSERT_TRUE(riga.hasMatch());
    const QStringList indici = riga.captured(0).split(',');
    std::string file = velto::test::LeggiByte(velto::test::CartellaEsempi() / "IND.CFG");
    const std::size_t a_capo = file.find("\r\n\"1993");
    ASSERT_NE(a_capo, std::string::npos);
    const std::size_t inizio = a_capo + 2;
    file.replace(inizio, file.find("\r\n", inizio) - inizio, riga.captured(0).toStdString());
    velto::test::ScriviByte("IND.CFG", file);
    double perc = 0;
    velto::PercentualeRivalutazione(1993, 1, 1993, 12, perc);
    EXPECT_DOUBLE_EQ(perc, (indici[13].toDouble() / indici[2].toDouble() - 1) * 100);
    EXPECT_DOUBLE_EQ(perc, (106.7 / 102.8 - 1) * 100);
}

// Every text the program's sources write (the folders the program is built
// from), taken where it is written rather than from the built program, whose
// optimiser may build short texts into instructions: each text with its
// whitespace runs as one blank and without the '&' of the shortcuts, a
// placeholder the program fills in (%1) a break in the text, as the gap
// between two pieces of a text built from pieces.
QString TestiDelProgramma() {
    static const QRegularExpression segnaposto("%L?\\d{1,2}");
    QStringList testi;
    for (const QString& cartella : QString(VELTO_CARTELLE_PROGRAMMA).split(','))
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(kSorgenti / cartella.toStdString()))
            if (file.path().extension() == ".cpp" || file.path().extension() == ".h")
                for (const std::string& testo : velto::test::LetteraliStringa(velto::test::LeggiByte(file.path())))
                    testi << QString::fromStdString(testo).replace(segnaposto, QChar(1)).simplified().remove('&');
    return testi.join(QChar(1));
}

struct Citazioni {
    int quante = 0;
    QStringList estranee;  // not texts of the program
};

// What a page quotes in capitals (a message, a caption, a title, a statement
// line) is what the program shows: each quotation, where "..." stands for a
// part the program fills in (a file name, a rate), is found in the
// program's texts, each part between two gaps within one text.
Citazioni CitazioniInMaiuscolo(const QString& testo, const QString& programma) {
    static const QRegularExpression citazione("\"([^\"]*)\"");
    static const QRegularExpression lacuna("\\.\\.\\.|\u2026|\\d+%");
    Citazioni esito;
    for (const QRegularExpressionMatch& m : citazione.globalMatch(testo)) {
        const QString citata = m.captured(1);
        EXPECT_LE(citata.size(), 120) << "a double quote without its pair before \"" << citata.left(60).toStdString()
                                      << "\"";
        const auto maiuscole = std::count_if(citata.begin(), citata.end(), [](QChar c) { return c.isUpper(); });
        if (maiuscole <= citata.size() / 3)
            continue;  // words of the page, not a text of the program
        ++esito.quante;
        const QStringList parti = QString(citata).remove('&').split(lacuna, Qt::SkipEmptyParts);
        if (!std::all_of(parti.begin(), parti.end(), [&](const QString& p) { return programma.contains(p.trimmed()); }))
            esito.estranee << citata;
    }
    return esito;
}

// The double quotes pair up from the start of a page, whatever their length:
// a short quotation (a mark, one letter) does not shift the pairs after it,
// and a lone double quote, which would, fails.
TEST(Guida, LePagineCitanoITestiDelProgramma) {
    const QString programma = TestiDelProgramma();
    ASSERT_GT(programma.size(), 50000);  // the sources were read
    int citate = 0;
    for (const char* file : {"avvertenze.html", "NORME.html", "inarcassa.html", "manuale.html"}) {
        SCOPED_TRACE(file);
        const QString testo = Testo(kAiuto / file);
        EXPECT_EQ(testo.count('"') % 2, 0) << "a double quote without its pair";
        const Citazioni c = CitazioniInMaiuscolo(testo, programma);
        citate += c.quante;
        for (const QString& estranea : c.estranee)
            ADD_FAILURE() << file << ": \"" << estranea.toStdString() << "\" is not a text of the program";
    }
    EXPECT_GT(citate, 100);
}

// The check above passes the messages the program builds from pieces and
// placeholders, however they are compiled, and fails a quotation the program
// does not show: a word changed, a text the program has only with a part
// filled in between, a text of no source of the program.
TEST(Guida, UnaCitazioneCheIlProgrammaNonMostraESegnalata) {
    const QString programma = TestiDelProgramma();
    const QStringList mostrate = {
        "IL DATO N. ... CONTIENE UN CARATTERE DI CONTROLLO (CODICE ...), CHE LA SUA CASELLA NON ACCETTA",
        "HA ... CARATTERI, PIÙ DEI ... CHE LA SUA CASELLA PUÒ CONTENERE",
        "I VALORI DEL FILE ... SONO QUELLI DI ESEMPIO FORNITI CON IL PROGRAMMA",
    };
    const QStringList estranee = {
        "HA ... CARATTERI, PIÙ DEI ... CHE LA SUA CASELLA PUÒ ACCETTARE",
        "IL DATO N. CONTIENE UN CARATTERE DI CONTROLLO",
        "I VALORI DEL FILE SONO QUELLI DI ESEMPIO",
        "IL CASO È STATO SALVATO SU UN DISCO VOLANTE",
    };
    QString pagina = "Un \"messaggio\" citato in minuscolo non è un testo del programma. ";
    for (const QString& citata : mostrate + estranee) pagina += "Il programma dice \"" + citata + "\". ";
    const Citazioni c = CitazioniInMaiuscolo(pagina, programma);
    EXPECT_EQ(c.quante, mostrate.size() + estranee.size());
    EXPECT_EQ(c.estranee, estranee);
}

// The help speaks of what the program does, never of a commercial product:
// a file's encoding is named CP1252, a program by what it is for.
TEST(Guida, LePagineNonNominanoProdotti) {
    for (const char* file : {"avvertenze.html", "NORME.html", "inarcassa.html", "manuale.html"}) {
        const QString testo = Testo(kAiuto / file);
        for (const char* marchio : {"Acrobat", "Adobe", "Microsoft", "Windows", "Word", "Excel", "Office"})
            EXPECT_FALSE(testo.contains(marchio, Qt::CaseInsensitive)) << file << ": " << marchio;
    }
}

}  // namespace
