/*
 * Layout helpers shared by the statements. Banner centres a title in "=" runs, and ColonnaImporto
 * builds the money column text. The fee-line writers put the label first and the amount at column
 * 56, or after one blank when the label is too long. StampaAllineataVirgola positions a number by
 * its decimal comma.
 */
#include "stampa_voci.h"

#include "cp1252.h"
#include "testi_allineati.h"
#include "testo_numero.h"
#include "velto_gen.h"

namespace velto {

namespace {

constexpr int kColonnaImporti = 56;
constexpr std::size_t kVoceLunga = 54;
constexpr std::size_t kCalcoloLungo = 44;

}  // namespace

std::string Banner(std::string_view titolo) {
    // Example: "RIEPILOGO" has 9 characters, giving 61 "=": 30 on the left and 31 on the right,
    // for 72 in all. A title of 70 characters or more gets no "=" at all.
    const int uguali = 70 - static_cast<int>(ContaCaratteri(titolo));
    const int sinistra = uguali > 0 ? uguali / 2 : 0;
    const int destra = uguali > 0 ? uguali - sinistra : 0;
    return std::string(sinistra, '=') + " " + std::string(titolo) + " " + std::string(destra, '=');
}

std::string ColonnaImporto(std::string_view testo, std::string_view tipo) {
    return ColonnaImporto(testo, tipo, Gen.InLire());
}

std::string ColonnaImporto(std::string_view testo, std::string_view tipo, bool inLire) {
    const std::size_t larghezza = tipo == "LAVORI" ? 16 : tipo == "ONORARI" ? 14 : 0;
    const std::size_t lunghezza = ContaCaratteri(testo);
    // When the text is as wide as its column or wider, no blanks are added and nothing is cut.
    const std::size_t blank = lunghezza < larghezza ? larghezza - lunghezza : 0;
    return std::string(inLire ? "L. " : "€") + std::string(blank, ' ') + std::string(testo);
}

void StampaVoceImporto(DocumentoParcella& canale, std::string& voce, double& importo) {
    // For an all-blank label, every character counts as a leading blank.
    const std::size_t primo = voce.find_first_not_of(' ');
    const std::size_t iniziali = primo == std::string::npos ? voce.size() : primo;
    std::string testo;
    FormattaNumero(importo, testo, Gen.InLire() ? 0 : -2);
    // A long label keeps its indentation and loses its inner blanks. It is measured again below,
    // since it may still be 54 or longer.
    if (ContaCaratteri(voce) >= kVoceLunga)
        voce = voce.substr(0, iniziali) + TogliSpazi(voce.substr(iniziali));
    canale.scrivi(voce);
    if (ContaCaratteri(voce) < kVoceLunga)
        canale.colonna(kColonnaImporti);
    else
        canale.scrivi(" ");
    canale.riga(ColonnaImporto(testo, "ONORARI"));
}

void StampaVoceCalcolo(DocumentoParcella& canale, const std::string& voce, double& importo) {
    std::string testo;
    FormattaNumero(importo, testo, Gen.InLire() ? 0 : -2);
    canale.scrivi(voce);
    if (ContaCaratteri(voce) < kCalcoloLungo)
        canale.colonna(kColonnaImporti);
    else
        canale.scrivi(" ");
    canale.riga(ColonnaImporto(testo, "ONORARI"));
}

void StampaAllineataVirgola(std::string_view testo, int colonna, bool continuaRiga) {
    DocumentoParcella& documento = Gen.CanaleDocumento;
    if (!continuaRiga && documento.lunghezzaRiga() > 0)
        documento.fineRiga();
    const auto virgola = testo.find(',');
    // Example: "1.234,56" at column 40 has five characters before the comma, so it starts at 35.
    // "123" starts at 37 and ends at 39.
    const int inizio = virgola == std::string_view::npos
                           ? colonna - static_cast<int>(ContaCaratteri(testo))
                           : colonna - static_cast<int>(ContaCaratteri(testo.substr(0, virgola)));
    documento.riga(inizio, testo);
}

}  // namespace velto
