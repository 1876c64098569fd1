/*
 * Runs the condition-survey case entry. ApriInserimento is given a routine that loads the saved
 * case and returns its advances. The data window is then filled from the case, shown, and read
 * back into the case. Finally, ConcludiInserimento writes the case with RecordCasoSTC. The case is
 * held in one member that all three steps share, so they must run in this order.
 */
#include "input_dati_stc.h"

#include <QDate>
#include <cmath>
#include <string>

#include "caso_stc.h"
#include "errore_file.h"
#include "file_caso_stc.h"
#include "frmSTC_Dati.h"
#include "inserimento_parcella.h"
#include "selettore_data.h"
#include "velto_gen.h"
#include "wholefield.h"

namespace velto {

namespace {

// The quantities in the order of the window's boxes.
std::int32_t CasoSTC::*const kQuantita[frmSTC_Dati::Quantita] = {&CasoSTC::SuperficieIncarico, &CasoSTC::NumeroPartite,
                                                                 &CasoSTC::NumeroMappali, &CasoSTC::VolumeAbitazioni,
                                                                 &CasoSTC::SuperficieAgricola};

// Holds the case between loading, the window and writing. One object serves one entry.
class InputSTC {
public:
    bool Esegui();

private:
    RecordAcconti LeggiCasoSalvato();
    bool Dati();

    CasoSTC caso_;
};

bool InputSTC::Esegui() {
    // The case is reset first, so nothing from an earlier entry is carried into a new one.
    caso_ = CasoSTC{};
    // Because of the short-circuit, the window is never shown when ApriInserimento returns false.
    // In the same way, nothing is written when the window is not confirmed.
    if (!ApriInserimento([this] { return LeggiCasoSalvato(); }) || !Dati())
        return false;
    return ConcludiInserimento(caso_, RecordCasoSTC);
}

// The saved case the user changes. Its month must be one the date picker
// shows: a date moved to the nearer end would be written back unnoticed.
RecordAcconti InputSTC::LeggiCasoSalvato() {
    // A file that does not read throws ErroreFile here, before the date is checked.
    caso_ = LeggiCasoSTC(Gen.FileDati);
    // Day 1 is used because only the month of the service counts.
    const QDate data(caso_.AnnoPrestazione, caso_.MesePrestazione, 1);
    const QDate prima = frmSTC_Dati::PrimaData();
    const QDate ultima = frmSTC_Dati::UltimaData();
    // An impossible year or month makes the date invalid. A month past the range is also refused:
    // for example, month 4 of 2001 gives 1 April 2001, which is later than the last date on offer.
    if (!data.isValid() || data < prima || data > ultima) {
        // Each end of the range is written as month-year, for example 3-2001.
        const auto mese = [](int m, int a) { return std::to_string(m) + "-" + std::to_string(a); };
        throw ErroreFile(Gen.FileDati, "LA DATA DELLA PRESTAZIONE, " +
                                           mese(caso_.MesePrestazione, caso_.AnnoPrestazione) +
                                           ", NON È TRA QUELLE AMMESSE (DA " + mese(prima.month(), prima.year()) +
                                           " A " + mese(ultima.month(), ultima.year()) + ")");
    }
    // The advances are returned to ApriInserimento, and the rest of the case stays in caso_ for
    // Dati.
    return caso_.Acconti;
}

bool InputSTC::Dati() {
    auto& dati = Istanza<frmSTC_Dati>();
    // Box n is given the field that kQuantita lists at n-1, which is the same order as the
    // window's captions.
    for (int n = 1; n <= frmSTC_Dati::Quantita; ++n) dati.wholefield(n).setValore(caso_.*kQuantita[n - 1]);
    dati.DTPicker1().setValore(QDate(caso_.AnnoPrestazione, caso_.MesePrestazione, 1));
    // Setting the increase before display lets AllAttivazione tick the checkbox from it.
    dati.Maggiorazione(caso_.MaggiorazioneFronti);
    // When the entry is not confirmed, nothing from the window is copied into the case.
    if (!Confermata(dati))
        return false;
    // The boxes take whole numbers from 0 to 2,147,483,647.
    for (int n = 1; n <= frmSTC_Dati::Quantita; ++n)
        caso_.*kQuantita[n - 1] = static_cast<std::int32_t>(std::lround(dati.wholefield(n).Valore()));
    const QDate data = dati.DTPicker1().Valore();
    // These casts to 16 bits cannot lose anything, because the picker only offers years and months
    // within its fixed range.
    caso_.AnnoPrestazione = static_cast<std::int16_t>(data.year());
    caso_.MesePrestazione = static_cast<std::int16_t>(data.month());
    caso_.MaggiorazioneFronti = dati.Maggiorazione();
    // The window is unloaded only after every value has been copied out of its controls.
    dati.Scarica();
    return true;
}

}  // namespace

// The result of the entry is not needed here, since any saving is done inside Esegui.
void InputDatiSTC() {
    InputSTC input;
    input.Esegui();
}

}  // namespace velto
