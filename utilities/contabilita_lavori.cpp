/*
 * Keeps the lotti of a works-accounting fee, their list text and the Tab. E results text.
 * Inserisci stores each lotto at Lotti[n] and appends its lines to TestoLotti. Calcola passes the
 * stored lotti to the Lire or Euro fee routine and builds TestoRisultati. NumeroLotto is the next
 * number to insert while CalcoloEseguito is false, and the count of lotti once it is true.
 * LottiElencati reads it correctly in either state.
 */
#include "contabilita_lavori.h"

#include <algorithm>
#include <span>

#include "allinea_destra.h"
#include "numeri_e_stringhe.h"
#include "testi_parcella.h"
#include "testo_numero.h"
#include "tipi_lavori_edili.h"

namespace velto {

// Entry 0 is the non-building works, and the building types follow from entry 1, so the array
// leaves room for four of them.
std::array<std::string, 5> ContabilitaLavori::VociCoefficiente() {
    // The coefficient as the statements write it ("1,20").
    const auto voce = [](double coefficiente, const char* testo) {
        return TestoCoefficiente(coefficiente) + " - " + testo;
    };
    std::array<std::string, 5> voci;
    voci[0] = voce(kCoefficienteAltriLavori, "TUTTI I LAVORI ad eccezione dei lavori edili");
    for (std::size_t i = 0; i < kTipiLavoriEdili.size(); ++i)
        voci[i + 1] = voce(kTipiLavoriEdili[i].coefficiente, kTipiLavoriEdili[i].testo);
    return voci;
}

// With three lotti inserted, NumeroLotto is 4 before a calculation and Calcola has lowered it to 3
// after one, so both cases give 3. An empty list after a calculation has NumeroLotto back at 1,
// which is why the empty check returns 0.
int ContabilitaLavori::LottiElencati() const {
    if (!CalcoloEseguito)
        return NumeroLotto - 1;
    return TestoLotti.empty() ? 0 : NumeroLotto;
}

ContabilitaLavori::Inserimento ContabilitaLavori::Inserisci(std::string_view periodo, std::string_view coefficiente,
                                                            double importo, bool euro) {
    // n is the number this lotto takes and also its index in Lotti, whose element 0 is unused, so
    // n can be at most 20.
    const int n = LottiElencati() + 1;
    if (n > kMassimoLotti)
        return Inserimento::Limite;
    if (importo == 0)
        return Inserimento::ImportoNullo;
    // n was taken before the flag is cleared, so it counts on from the lotti already listed.
    if (CalcoloEseguito) {
        // Typed before the calculation, inserted after it: appended to the list.
        CalcoloEseguito = false;
        TestoRisultati.clear();
    }
    RecordMisure& lotto = Lotti[static_cast<std::size_t>(n)];
    lotto.Tariffa = static_cast<int>(Val(periodo));
    std::string numero(coefficiente.substr(0, 4));  // "1,20": the list's Italian form
    std::replace(numero.begin(), numero.end(), ',', '.');
    lotto.Coefficiente = Val(numero);
    FormattaNumero(importo, TestoImporto, euro ? -2 : 0);
    lotto.Importo = importo;
    // The list texts are plain ASCII: bytes are characters.
    TestoLotti += "\nLOTTO n° " + std::to_string(n) + "\nTariffa      : " + std::string(periodo.substr(0, 16)) +
                  "\nCoefficiente : " + std::string(coefficiente.substr(0, 4)) + "\nImporto      : " + TestoImporto;
    NumeroLotto = n + 1;
    return Inserimento::Inserito;
}

bool ContabilitaLavori::Riparti() {
    if (!CalcoloEseguito)
        return false;
    NumeroLotto = 1;
    TestoLotti.clear();
    TestoRisultati.clear();
    CalcoloEseguito = false;
    return true;
}

ContabilitaLavori::Calcolo ContabilitaLavori::Calcola(bool euro) {
    const int prima = NumeroLotto;
    TestoRisultati.clear();
    // When CalcoloEseguito is already true, NumeroLotto is already a count, so pressing CALCOLA
    // again does not lower it a second time.
    if (!CalcoloEseguito && NumeroLotto > 0)
        --NumeroLotto;
    CalcoloEseguito = true;
    // An empty list leaves CalcoloEseguito true but restores NumeroLotto, so LottiElencati reports
    // 0 and the next insertion is lotto 1.
    if (TestoLotti.empty()) {
        NumeroLotto = prima;
        return Calcolo::ListaVuota;
    }
    double totaleImporti = 0;
    double totaleOnorario = 0;
    std::string righe;
    const std::span<const RecordMisure> lotti(Lotti.data() + 1, static_cast<std::size_t>(NumeroLotto));
    if (euro)
        OnorarioMisureContabilita_E(lotti, totaleImporti, totaleOnorario, righe);
    else
        OnorarioMisureContabilita(lotti, totaleImporti, totaleOnorario, righe);
    const std::int16_t decimali = euro ? -2 : 0;
    TestoRisultati = std::string(27, ' ') + "LAVORI" + std::string(10, ' ') + "ONORARI" + righe + "\n" +
                     std::string(18, ' ') + "===============    ==============" + "\n" + std::string(9, ' ') +
                     "TOTALI  " + " " + AllineaADestra(TestoNumero(totaleImporti, decimali), 15) + "   " +
                     AllineaADestra(TestoNumero(totaleOnorario, decimali), 15);
    return Calcolo::Eseguito;
}

}  // namespace velto
