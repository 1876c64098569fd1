#include "stampa_solaio_traliccio.h"

#include <cstddef>

#include "cp1252.h"
#include "formato_migliaia.h"
#include "numeri_e_stringhe.h"
#include "oltre_ammissibile.h"
#include "testi_allineati.h"

namespace velto {

namespace {

// `quanti` characters of `testo` from character `da` (from 0), or fewer
// where the text ends first.
std::string Parte(std::string_view testo, std::size_t da, std::size_t quanti) {
    const auto inizio = [&testo](std::size_t carattere) {
        std::size_t i = 0;
        for (std::size_t n = 0; i < testo.size(); ++i)
            if ((static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80 && n++ == carattere)
                break;
        return i;
    };
    const std::size_t a = inizio(da);
    return std::string(testo.substr(a, inizio(da + quanti) - a));
}

// `testo` ending in column `fine`.
void Allineato(Documento& d, int fine, const std::string& testo) {
    d.scrivi(fine + 1 - static_cast<int>(ContaCaratteri(testo)), testo);
}

void Carichi(Documento& d, const SolaioTraliccioStampato& s) {
    d.riga("== CARICHI RIPARTITI SUL SOLAIO ==");
    for (std::size_t i = 0; i < s.carichi.size(); ++i)
        if (s.carichi[i] != 0) {
            d.scrivi(Parte(s.righeCarichi[i], 0, 12));
            Allineato(d, 39, FormatoSchema(s.carichi[i], "###0"));
            d.riga(42, "Kg/mq");
        }
}

// A moment line: the row's caption, its coefficient from column 24.
void Momento(Documento& d, const SolaioTraliccioStampato& s, int riga, std::size_t taglio,
             const std::string& coefficiente) {
    d.scrivi(Parte(s.righeRisultati[riga - 1], 0, taglio));
    d.scrivi(24, TogliSpazi(coefficiente));
    Allineato(d, 39, FormatoSchema(s.risultati[riga - 1], "###0.00"));
    d.riga(42, "Kg x ml");
}

void Sollecitazioni(Documento& d, const SolaioTraliccioStampato& s) {
    d.riga("== SOLLECITAZIONI TRAVETTI ==");
    d.scrivi(Parte(s.righeRisultati[0], 0, 10));
    Allineato(d, 39, FormatoSchema(s.risultati[0], "###0.00"));
    d.riga(42, "Kg");
    Momento(d, s, 2, 20, s.coefficienteSin);
    Momento(d, s, 4, 16, s.coefficienteMezzeria);
    Momento(d, s, 3, 20, s.coefficienteDex);
}

// The stress of row `riga` (5 to 15) beside its allowable value, marked
// when it exceeds it (the design does not check the rib sections again
// after it lengthens the solid zones): " >" after the figure, a blank before
// its unit, and the verdict on a line of its own, under the allowable value
// and its unit. The stress ends in column 32, so that one of eight
// characters (99999,99) still stands a blank after the 23 characters of the
// longest row text, and a longer one starts a line of its own; the
// allowable value (up to seven characters, 2600,00) ends in 59, its unit in
// 66. With the verdict on it the line would need 81 columns, one more than
// the word processor's page.
void Tensione(Documento& d, const SolaioTraliccioStampato& s, int riga, const std::string& didascalia) {
    const bool oltre = OltreAmmissibile(s.risultati[riga - 1], s.ammessi[riga - 5]);
    d.scrivi(didascalia);
    const std::string cifra = FormatoSchema(s.risultati[riga - 1], "###0.00");
    const int inizio = 33 - static_cast<int>(ContaCaratteri(cifra));
    d.colonna(inizio - 1);  // a new line when the row text reaches it: a blank before the figure
    d.scrivi(inizio, cifra);
    if (oltre)
        d.scrivi(kSegnoOltre);
    d.scrivi(36, "Kg/cmq");
    d.scrivi(43, "Ammessa : ");
    Allineato(d, 59, FormatoSchema(s.ammessi[riga - 5], "###0.00"));
    d.scrivi(61, "Kg/cmq");
    d.fineRiga();
    if (oltre) {
        Allineato(d, 66, std::string(kNonVerificata.substr(1)));
        d.fineRiga();
    }
}

void Tensioni(Documento& d, const SolaioTraliccioStampato& s) {
    d.riga("== TENSIONI ==");
    Tensione(d, s, 5, Parte(s.righeRisultati[4], 0, 20));
    // The rows at the supports and at midspan drop their caption's prefix.
    const auto sezione = [&](const char* titolo, int prima, int ultima, std::size_t taglio) {
        d.riga(titolo);
        for (int riga = prima; riga <= ultima; ++riga)
            Tensione(d, s, riga, Parte(s.righeRisultati[riga - 1], 16, taglio));
    };
    sezione("IN CORRISPONDENZA DELL'INCASTRO SIN", 6, 9, 23);
    sezione("IN CORRISPONDENZA DELL'INCASTRO DEX", 10, 13, 23);
    sezione("IN CORRISPONDENZA DELLA MEZZERIA", 14, 15, 22);
}

void Armature(Documento& d, const SolaioTraliccioStampato& s) {
    d.riga("== ARMATURE ==");
    // The part inside the support of the stubs of rows 19 to 22.
    const double incastri[] = {s.IncastroCortoSin, s.IncastroLungoSin, s.IncastroCortoDex, s.IncastroLungoDex};
    for (int riga = 16; riga <= 22; ++riga) {
        if (s.risultati[riga - 1] == 0)
            continue;
        const double lunghezza = s.lunghezze[riga - 16];
        d.scrivi(s.righeRisultati[riga - 1]);
        d.scrivi(34, "Ø = ");
        Allineato(d, 39, FormatoSchema(s.risultati[riga - 1], "###0"));
        d.scrivi(42, "Lun.: " + FormatoSchema(lunghezza, "#0.00"));
        d.scrivi(54, "ml");
        if (riga >= 19) {
            const double incastro = incastri[riga - 19];
            d.scrivi(57, "[cm " + FormatoSchema(incastro * 100, "###0") + "inc.-" +
                             FormatoSchema((lunghezza - incastro) * 100, "###0") + "camp.]");
        }
        d.fineRiga();
    }
}

void ZonePiene(Documento& d, const SolaioTraliccioStampato& s) {
    if (s.risultati[22] == 0 && s.risultati[23] == 0)
        return;
    d.riga("== ZONE PIENE ==");
    for (std::size_t i = 22; i < 24; ++i)
        if (s.risultati[i] != 0) {
            d.scrivi(s.righeRisultati[i]);
            d.scrivi(35, NumeroStampato(s.risultati[i] * 100));
            d.riga("  cm");
        }
}

}  // namespace

std::vector<std::string> TitoloSolaioTraliccio() {
    // The lines below the title start in column 2.
    const auto colonna2 = [](std::string_view testo) { return " " + std::string(testo); };
    const std::string trattini = colonna2(std::string(73, '-'));
    return {" VERIFICA SICUREZZA SOLAIO A TRAVETTI TRALICCIATI E LATERIZI",
            "",
            trattini,
            colonna2("              CALCOLO STATICO AD USO ESCLUSIVO DEL"),
            colonna2("                PROGETTISTA E/O DIRETTORE DEI LAVORI"),
            trattini};
}

void StampaSolaioTraliccio(Documento& d, const SolaioTraliccioStampato& s, int numero) {
    d.riga();
    d.riga("Solaio n. :" + NumeroStampato(numero));
    d.riga(s.schema == Nervatura::MonoTRAVE ? "Tipo   : MONOTRAVE " : "Tipo   : BITRAVE ");
    d.riga("Luce netta                            :  " + FormatoSchema(s.luce, "###0.00") + " ml");
    d.riga("Altezza solettina                     :  " + s.solettina + "    cm");
    d.riga("Classe cls                            :  " + s.classe + " Kg/cmq");
    d.riga("Tipo di acciaio                       :  " + s.acciaio);
    d.riga("Tipo di laterizio                     :  " + s.tavellone);
    d.riga("Ferri inferiori traliccio             :  2 Ø 5");
    Carichi(d, s);
    Sollecitazioni(d, s);
    Tensioni(d, s);
    Armature(d, s);
    ZonePiene(d, s);
    if (s.schema != Nervatura::MonoTRAVE) {
        d.riga("ATTENZIONE");
        d.riga("Si ricorda che le armature riportate si riferiscono al singolo travetto.");
    }
    if (s.luce > 5.0) {
        d.riga("ATTENZIONE");
        d.riga("   Come da Norme, è bene prevedere un travetto di ripartizione in mezzeria, ");
        d.riga("perpendicolare alla tessitura del solaio, armato con 4 Ø 12 e staffe Ø 6/15 cm.");
    }
    d.riga(std::string(75, '='));
}

}  // namespace velto
