// The notes file: what the user wrote comes back whole, in any RTF.
#include "rtf.h"

#include <gtest/gtest.h>

namespace {

// `testo` with the first `da` in it replaced by `a`.
std::string Con(std::string testo, const std::string& da, const std::string& a) {
    return testo.replace(testo.find(da), da.size(), a);
}

// Each text goes through TestoInRtf and back through RtfInTesto and must come back byte for byte.
// The cases cover an empty text, blank lines at both ends, the RTF specials (braces, backslash,
// tab), characters outside Windows-1252 and a control character.
TEST(Rtf, IlTestoTornaUgualeDopoScritturaELettura) {
    const char* const testi[] = {
        "",
        "una riga",
        "prima\nseconda",
        "\n\nvuote prima e dopo\n\n",
        "Perché È già più € 1.000,00 – “virgolette”",
        "parentesi {graffe} e \\barra\\ e\ttab",
        "fuori dalla code page: 汉字 Ω 😀 ŝ",
        "controllo \x01 e fine?",
    };
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        const std::string rtf = velto::TestoInRtf(testo);
        EXPECT_EQ(rtf.find_first_of("\x80\xff"), std::string::npos) << "RTF is 7-bit";
        EXPECT_EQ(velto::RtfInTesto(rtf), testo);
    }
}

// The notes window rewrites a file only when that loses nothing: one it
// wrote itself, or one that is not RTF at all. Any RTF holding more is left
// to the word processor.
TEST(Rtf, SenzaFormattazioneSoloPerIlMemoDellaFinestra) {
    const char* const testi[] = {
        "", "una riga", "prima\n\nterza\n", "€ 1.000 – “già” {graffe}\ttab", "😀 汉字", "controllo \x01 e fine?"};
    for (const char* testo : testi) {
        SCOPED_TRACE(testo);
        EXPECT_TRUE(velto::SenzaFormattazione(velto::TestoInRtf(testo)));
    }
    // The window's own file for "appunti". Each Con case below changes one thing in it (the font,
    // the size, a picture), and that change alone has to make it count as formatted.
    const std::string scritto = velto::TestoInRtf("appunti");
    // The same header TestoInRtf writes, so the bold and table cases differ from the window's file
    // only in their body.
    const std::string inizio = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n";
    struct Caso {
        const char* nome;
        std::string byte;
        bool semplice;
    };
    // Plain text and an empty file count as simple because they are not RTF. The LF case has the
    // window's layout but bare LF line ends, and it is still refused.
    const Caso casi[] = {
        {"testo semplice", "appunti\r\nseconda riga", true},
        {"file vuoto", "", true},
        {"grassetto", inizio + "\\viewkind4\\uc1\\pard\\f0\\fs17 \\b appunti\\b0\\par\r\n}\r\n", false},
        {"altro carattere", Con(scritto, "MS Sans Serif", "Arial"), false},
        {"altra dimensione", Con(scritto, "\\fs17", "\\fs24"), false},
        {"tabella",
         inizio + "\\viewkind4\\uc1\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\\pard\\par\r\n}\r\n",
         false},
        {"righe finite da LF",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\n"
         "\\viewkind4\\uc1\\pard\\f0\\fs17 appunti\\par\n}\n",
         false},
        {"un'immagine", Con(scritto, "appunti", "appunti{\\pict\\pngblip 89504e47}"), false},
    };
    for (const Caso& caso : casi) {
        EXPECT_EQ(velto::SenzaFormattazione(caso.byte), caso.semplice) << caso.nome;
    }
}

// The two CR LF after the colon give its \par plus an empty \par. The last line has no break, yet
// still gets its \par.
TEST(Rtf, ByteDelMemoNuovo) {
    // Paragraphs are \par, accented letters and the Euro sign are
    // Windows-1252 bytes (Ó = D3, € = 80), the last paragraph is closed.
    EXPECT_EQ(velto::TestoInRtf("NON ESISTE UN FILE MEMO :\r\n\r\nLO SI PUÓ CREARE € ADESSO"),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 MS Sans Serif;}}\r\n"
              "\\viewkind4\\uc1\\pard\\f0\\fs17 NON ESISTE UN FILE MEMO :\\par\r\n\\par\r\n"
              "LO SI PU\\'d3 CREARE \\'80 ADESSO\\par\r\n}\r\n");
}

TEST(Rtf, LeggeIlTestoDiUnFileDiUnWordProcessor) {
    struct Caso {
        const char* nome;
        std::string rtf;
        std::string testo;
    };
    const Caso casi[] = {
        {"wordpad",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
         "{\\f1\\fnil Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
         "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\f0\\fs20 Parcella \\b n.\\b0  12"
         "\\par\r\n\\cf1 Citt\\'e0 di \\i Forl\\'ec\\i0\\par\r\n}\r\n",
         "Parcella n. 12\nCittà di Forlì"},
        {"unicode con ripiego di due caratteri", "{\\rtf1{\\uc2 costo \\u8364\\'80\\'80 100 \\u-3913?? fine}\\par}",
         "costo € 100 \xef\x82\xb7 fine"},
        {"coppia di surrogati", "{\\rtf1 \\u-10179?\\u-8704?\\par}", "😀"},
        {"destinazioni ignorate e simboli",
         "{\\rtf1{\\info{\\title Titolo}}{\\*\\unknown nascosto}{\\pict\\bin2 {}}a\\~b\\_c\\-d\\emdash "
         "e\\line f\\tab g\\par}",
         "a\xc2\xa0"
         "b-cd—e\nf\tg"},
        {"file non RTF", "riga uno\r\nriga \xe8 due\rtre\n", "riga uno\nriga è due\ntre\n"},
        {"file non RTF in UTF-8", "\xef\xbb\xbfriga \xc3\xa8 due\n\xe2\x82\xac 5\n", "riga è due\n€ 5\n"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(velto::RtfInTesto(caso.rtf), caso.testo);
    }
}

TEST(Rtf, UnFileRovinatoNonFermaLaLettura) {
    // Unbalanced braces, cut escapes, huge parameters: no crash, the text kept.
    EXPECT_EQ(velto::RtfInTesto("{\\rtf1 testo {\\b grassetto"), "testo grassetto");
    // Braces that close past the outermost group end the document, so "dopo" is dropped.
    EXPECT_EQ(velto::RtfInTesto("{\\rtf1 a}}} dopo"), "a");
    EXPECT_EQ(velto::RtfInTesto("{\\rtf1 x\\'"), "x");
    EXPECT_EQ(velto::RtfInTesto("{\\rtf1 y\\bin99999999999"), "y");
    // Only the "z" before the out-of-range code point is checked.
    EXPECT_EQ(velto::RtfInTesto("{\\rtf1 z\\u99999999999?").substr(0, 1), "z");
}

}  // namespace
