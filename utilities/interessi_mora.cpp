/*
 * Reads the rate periods of TUS.CFG and computes late-payment interest over them. LeggiTUS reads a
 * count, then for each period a start date, an end date and a rate. It rejects any gap or overlap
 * between periods and any value out of range through LetturaDati::rifiuta, then sets the last
 * period's end to today. CalcolaInteressiMora finds the periods holding d1 and d2 and weighs each
 * period's rate by its days into an average rate. It applies that rate as simple or yearly
 * compound interest and formats the rate and the interest for display.
 */
#include "interessi_mora.h"

#include <cmath>
#include <optional>

#include "data_odierna.h"
#include "errore_calcolo.h"
#include "file_dati.h"
#include "formato_migliaia.h"
#include "tabelle_esempio.h"

namespace velto {

namespace {

using std::chrono::sys_days;

// The largest period count LeggiTUS accepts in the file's first entry.
constexpr int kMassimoPeriodi = 100;

// A whole number of one or more digits at `pos`, up to `separatore` or the end.
std::optional<int> Numero(const std::string& testo, std::size_t& pos, std::size_t massimoCifre) {
    // pos is advanced past the digits read and stops after massimoCifre digits. For example, with
    // two digits "123" gives 12 and leaves pos on '3'. With no digits pos is unchanged. At most
    // four digits are read, so valore cannot overflow an int.
    const std::size_t inizio = pos;
    int valore = 0;
    while (pos < testo.size() && testo[pos] >= '0' && testo[pos] <= '9' && pos - inizio < massimoCifre)
        valore = valore * 10 + (testo[pos++] - '0');
    if (pos == inizio)
        return std::nullopt;
    return valore;
}

// day/month/year with "/", "-" or "." between them (the same one twice); a
// two-digit year 30 to 99 is 19xx, 00 to 29 20xx.
std::optional<sys_days> DataGMA(const std::string& testo) {
    std::size_t pos = 0;
    const auto giorno = Numero(testo, pos, 2);
    if (!giorno || pos >= testo.size())
        return std::nullopt;
    // The character after the day fixes the separator, which the month must be followed by as
    // well. For example, "5-3-07" reads as 5 March 2007, while "5/3-07" is rejected.
    const char separatore = testo[pos];
    if (separatore != '/' && separatore != '-' && separatore != '.')
        return std::nullopt;
    const auto mese = Numero(testo, ++pos, 2);
    if (!mese || pos >= testo.size() || testo[pos] != separatore)
        return std::nullopt;
    const std::size_t inizioAnno = ++pos;
    auto anno = Numero(testo, pos, 4);
    const std::size_t cifreAnno = pos - inizioAnno;
    // Trailing text and years of one or three digits are refused.
    if (!anno || pos != testo.size() || (cifreAnno != 2 && cifreAnno != 4))
        return std::nullopt;
    if (cifreAnno == 2)
        *anno += *anno >= 30 ? 1900 : 2000;
    const std::chrono::year_month_day data{std::chrono::year(*anno), std::chrono::month(static_cast<unsigned>(*mese)),
                                           std::chrono::day(static_cast<unsigned>(*giorno))};
    // data.ok() refuses days that do not exist, such as 31/02.
    if (!data.ok())
        return std::nullopt;
    return sys_days(data);
}

sys_days DataDelFile(const LetturaDati& file, const std::string& testo) {
    const auto data = DataGMA(testo);
    // rifiuta must not return here, or *data would read an empty optional.
    if (!data)
        file.rifiuta("DATA NON NELLA FORMA GIORNO/MESE/ANNO");
    return *data;
}

sys_days LeggiData(LetturaDati& file) { return DataDelFile(file, file.testo()); }

// A start date the pickers can show. The end dates follow: each period ends
// the day before the next starts, and the last ends today.
sys_days LeggiInizio(LetturaDati& file) {
    // The text is read once so the error message can quote it.
    const std::string testo = file.testo();
    const sys_days inizio = DataDelFile(file, testo);
    if (inizio < kPrimaDataTUS || inizio > kUltimaDataTUS)
        file.rifiuta("VALE \"" + testo + "\", FUORI DALLE DATE AMMESSE (DAL 01/01/1900 AL 31/12/2099)");
    return inizio;
}

}  // namespace

sys_days OggiGiorni() {
    const Data oggi = Oggi();
    return sys_days(std::chrono::year_month_day{std::chrono::year(oggi.anno),
                                                std::chrono::month(static_cast<unsigned>(oggi.mese)),
                                                std::chrono::day(static_cast<unsigned>(oggi.giorno))});
}

std::vector<PeriodoTUS> LeggiTUS(const std::filesystem::path& file, sys_days oggi) {
    LetturaDati dati(file, Origine::Utente);
    // The first entry is the period count, 1 to 100. Its position is kept so that fineTabella can
    // check that no period follows the n read.
    const int n = dati.intero(1, kMassimoPeriodi);
    const LetturaDati::Posizione conteggio = dati.posizioneVoce();
    dati.commento();
    std::vector<PeriodoTUS> periodi;
    for (int i = 0; i < n; ++i) {
        PeriodoTUS periodo;
        periodo.inizio = LeggiInizio(dati);
        // Each period must start the day after the previous one ends. For example, an end of
        // 31/12/2000 requires the next start to be 01/01/2001.
        if (i > 0 && periodo.inizio != periodi.back().fine + std::chrono::days(1))
            dati.rifiuta("IL PERIODO NON INIZIA IL GIORNO DOPO LA FINE DEL PRECEDENTE");
        periodo.fine = LeggiData(dati);
        if (periodo.fine < periodo.inizio)
            dati.rifiuta("IL PERIODO FINISCE PRIMA DI INIZIARE");
        periodo.tasso = dati.reale(0, kTassoMassimo);
        dati.commento();
        periodi.push_back(periodo);
    }
    dati.fineTabella(conteggio, n);
    // n is at least 1, so back() exists. The file's own last end date must still not be before its
    // start, because it is checked before being replaced.
    periodi.back().fine = oggi;
    SegnalaSeEsempio(dati, UsoTabella::Inserimento);  // read as the window opens
    return periodi;
}

InteressiMora CalcolaInteressiMora(const std::vector<PeriodoTUS>& periodi, sys_days d1, sys_days d2, double onorario,
                                   bool composto) {
    const std::size_t n = periodi.size();
    std::size_t ps = 0;
    while (ps + 1 < n && periodi[ps + 1].inizio <= d1) ++ps;
    std::size_t pe = ps;
    while (pe + 1 < n && d2 > periodi[pe].fine) ++pe;

    InteressiMora r;
    double somma = 0;
    if (ps == pe) {
        // Within one period the days are d2 - d1. For example, 01/01 to 11/01 gives 10 days.
        r.giorni = (d2 - d1).count();
        somma = static_cast<double>(r.giorni) * periodi[ps].tasso;
    } else {
        for (std::size_t i = ps; i <= pe; ++i) {
            const sys_days da = i == ps ? d1 : periodi[i].inizio;
            // Each period up to the end one counts its last day as well.
            const long t = i == pe ? (d2 - da).count() : (periodi[i].fine - da).count() + 1;
            r.giorni += t;
            somma += static_cast<double>(t) * periodi[i].tasso;
        }
    }
    // Equal dates: no day to weigh, the period's own rate and no interest.
    r.tassoMedio = r.giorni == 0 ? periodi[ps].tasso : somma / static_cast<double>(r.giorni);
    // Years count 365 days each, whatever leap days the span holds.
    const double anni = static_cast<double>(r.giorni) / 365;
    // Compounding applies only beyond 365 days, so up to one year both kinds give the same figure.
    // For example, 10 000 at 5 % for 730 days gives 10 000 × (1.05² - 1) = 1 025 compound, against
    // 1 000 simple.
    if (composto && r.giorni > 365)
        r.interessi = onorario * (std::pow(1 + r.tassoMedio / 100, anni) - 1);
    else
        r.interessi = onorario * r.tassoMedio / 100 * static_cast<double>(r.giorni) / 365;
    if (!std::isfinite(r.interessi))
        throw ErroreCalcolo("GLI INTERESSI DI MORA SUPERANO OGNI IMPORTO CHE IL PROGRAMMA PUÒ SCRIVERE");
    // Both texts are formatted here, so the window and its width calculation show the same
    // strings.
    r.testoTasso = FormatoSchema(r.tassoMedio, "##0.000000000");
    r.testoInteressi = FormatoSchema(r.interessi, "###,###,###,###,###");
    return r;
}

}  // namespace velto
