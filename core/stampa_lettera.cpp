/*
 * Builds the covering letter line by line in a local Documento from the professional's data, the
 * letter settings and the case header, then saves it as OUT_LET.DOC. All reading happens before
 * the first line, and a missing header returns early, so a failure leaves any older letter as it
 * was. Three local helpers shape the text: upper case, dropping the last UTF-8 character, and
 * trimming trailing blanks.
 */
#include "stampa_lettera.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "data_odierna.h"
#include "documento.h"
#include "file_dati.h"
#include "lettera_dag.h"
#include "numeri_e_stringhe.h"
#include "scrivi_professionista.h"

namespace velto {

namespace {

// Upper case of ASCII and of the accented Latin-1 letters.
std::string Maiuscolo(std::string_view testo) {
    std::string out(testo);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            const auto d = static_cast<unsigned char>(out[i + 1]);
            // In UTF-8, 0xC3 leads the letters à to þ as 0xA0 to 0xBE; subtracting 0x20 gives À to
            // Þ, while 0xB7, the division sign, is left alone.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7)
                out[i + 1] = static_cast<char>(d - 0x20);
            // The second byte is skipped so it is never taken for a lead byte.
            ++i;
        }
    }
    return out;
}

// The text without its last character (UTF-8).
std::string SenzaUltimo(std::string testo) {
    while (!testo.empty()) {
        const auto c = static_cast<unsigned char>(testo.back());
        testo.pop_back();
        // Continuation bytes (10xxxxxx) are dropped until the character's lead byte goes too.
        if ((c & 0xC0) != 0x80)
            break;
    }
    return testo;
}

std::string SenzaBlankFinali(std::string testo) {
    while (!testo.empty() && testo.back() == ' ') testo.pop_back();
    return testo;
}

}  // namespace

EsitoLettera STAMPALETTERA() {
    const DatiProfessionista u = LeggiDatiProfessionista();
    const DatiLettera lettera = LeggiLettera();
    const std::string fileIntestazione = FileIntestazioneLettera(lettera);
    if (!std::filesystem::exists(fileIntestazione))
        return EsitoLettera::MancaIntestazione;
    LetturaDati file(fileIntestazione, Origine::Programma);
    const std::string committente = file.testo();
    const std::string oggetto = file.testo();
    // Only the first three texts are read; the notes that the heading prints are not used here.
    const std::string documenti = file.testo();

    const std::string firma = TitoloProfessionista(u) + u[0];
    Documento doc;
    doc.riga();
    doc.riga();
    doc.riga(firma);
    doc.riga(u[1]);
    doc.riga(u[2] + " " + u[3] + " (" + u[4] + ")");
    doc.riga("Tel. : " + u[5] + "  - Fax : " + u[6]);
    doc.riga("E-mail : " + u[7]);
    doc.riga("C.F. : " + u[8] + "  - Part. IVA : " + u[9]);
    doc.riga();
    doc.riga();
    // The plural of the profession: "Ingegnere" loses its last letter and takes "I", giving
    // "INGEGNERI".
    doc.riga(30, "AL PRESIDENTE DELL'ORDINE DEGLI " + Maiuscolo(SenzaUltimo(ProfessioneStampata(u))) + "I");
    doc.riga(30, "      della PROVINCIA di " + lettera.Ordine);
    doc.riga();
    doc.riga();
    doc.riga(4, "Il sottoscritto " + firma + " ,");
    doc.riga("iscritto presso codesto Albo al numero " + u[11] + ",");
    doc.riga("chiede la liquidazione dell'allegata parcella relativa alla prestazione");
    doc.riga("professionale riguardante :");
    doc.riga(oggetto);
    if (!documenti.empty()) {
        doc.riga(documenti);
        doc.riga();
    }
    doc.riga("ed espletata per conto di ");
    doc.riga(committente);
    doc.riga();
    // Only the exact "SI" prints the reference to an earlier fee; anything else counts as none.
    if (lettera.Riferimento == "SI") {
        doc.riga("La presente parcella ha riferimento con altra parcella già liquidata");
        doc.riga("e precisamente la n. " + lettera.Numero + " del " + lettera.Data + ".");
    } else {
        doc.riga("La presente parcella non ha riferimento con altra parcella già liquidata.");
    }
    doc.riga();
    if (lettera.Stato == "Libero")
        doc.riga("Il sottoscritto dichiara di essere libero professionista.");
    else if (lettera.Stato == "Docente")
        doc.riga("Il sottoscritto dichiara di essere docente.");
    else
        doc.riga("Il sottoscritto dichiara di essere dipendente.");
    if (!lettera.Documenti.empty()) {
        doc.riga("Allega i seguenti documenti :");
        doc.riga();
        doc.riga(lettera.Documenti);
    }
    doc.riga();
    doc.riga(2, "Distinti saluti.");
    doc.riga();
    doc.riga();
    if (!u[3].empty())
        doc.riga(SenzaBlankFinali(u[3]) + ", li " + DataOdierna());
    // The name ends at column 57, "IL PROFESSIONISTA" centred above it.
    const int n = static_cast<int>(ContaCaratteri(firma));
    // For a signature of 20 characters, the title starts at column 1 + 58 - 20 = 39 and the name
    // at 38.
    doc.riga(static_cast<int>(Int((n - 18) / 2.0)) + 58 - n, "IL PROFESSIONISTA");
    doc.riga(58 - n, firma);
    doc.salva(kFileOutLettera);
    return EsitoLettera::Completa;
}

}  // namespace velto
