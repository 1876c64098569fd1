// Design fee of a row with its partial-assignment surcharge (art. 18), and
// the fees of the row's variant reports at 0,75 of the design fee.
#include <vector>

#include "elenco_prestazioni.h"
#include "parcella_lotti.h"
#include "stato_parcella_pdl.h"
#include "testi_allineati.h"
#include "velto_gen.h"

namespace velto {

namespace {

// One part of an amount, charged at percentage 1 or 2 of the row.
struct Parte {
    double importo;
    int perc;
    std::string testo;
};

// The design amount of a row in a lotto whose design base is above the
// limit. A row of at least the limit takes the limit at the first percentage
// and the rest at the second. A smaller row is split on the design amounts
// of the lotto's earlier rows, so that its parts add up to its amount and
// none of them is negative.
std::vector<Parte> PartiScaglione(const StatoParcellaPDL& s, double importo) {
    const double L = s.limite;
    if (importo >= L)
        return {{L, 1, {}}, {importo - L, 2, {}}};
    const double gia = s.SommaProgettoLotto;
    if (gia >= L)
        return {{importo, 2, {}}};
    if (gia + importo > L)
        return {{L - gia, 1, {}}, {importo - (L - gia), 2, {}}};
    return {{importo, 1, {}}};
}

}  // namespace

void PassoProgetto(StatoParcellaPDL& s) {
    RigaPDL& riga = s.Riga();
    if (!(riga.ImportoLavori > 0))
        return;
    s.MaggiorazioneProgetto = 0;
    s.ImportoProgettoRiga = riga.ImportoLavori + riga.ImportoEspropri + s.basi[s.Lotto].EccedenzaDirezione;

    s.doc.riga(riga.TipoPrestazioneRiga == "T"
                   ? std::string("PROGETTAZIONE :  prestazioni complete")
                   : "PROGETTAZIONE :  prestazioni " + ElencoPrestazioniPDL(riga.PrestazioniRiga, "PROGETTO"));
    const std::string S = TestoAliquota(s.SommaAliquoteProgetto);

    std::vector<Parte> parti;
    if (s.CasoScaglione == 1 || s.CasoScaglione == 3) {
        parti = PartiScaglione(s, s.ImportoProgettoRiga);
        for (Parte& parte : parti) parte.testo = TestoImporto(s, parte.importo);
        if (parti.size() == 2)
            PareggiaLunghezza(parti[0].testo, parti[1].testo);
    } else {
        const std::string testo = TestoImporto(s, s.ImportoProgettoRiga);
        parti = {{s.ImportoProgettoRiga, 1, testo}};
    }
    s.SommaProgettoLotto += s.ImportoProgettoRiga;

    s.OnorarioProgetto = 0;
    for (const Parte& parte : parti) {
        double onorario =
            s.Taglia(parte.importo * s.PercProgetto[parte.perc] * s.SommaAliquoteProgetto / 100 * s.CoeffCompensi);
        VoceImporto(
            s, " " + S + " x " + s.TestoPercProgetto[parte.perc] + " x " + parte.testo + s.TestoCoeffCompensi + " =",
            onorario);
        s.OnorarioProgetto += onorario;
    }

    if (s.caso.IncaricoParziale != "SI")
        return;
    s.doc.riga("INCARICO PARZIALE ( art. 18 )");
    const bool conCompensi = Gen.CompensiSuMaggiorazione != "NO";
    for (const Parte& parte : parti) {
        double maggiorazione = 0.25 * s.SommaAliquoteProgetto * s.PercProgetto[parte.perc] * parte.importo / 100;
        if (conCompensi)
            maggiorazione *= s.CoeffCompensi;
        maggiorazione = s.Taglia(maggiorazione);
        VoceImporto(s,
                    " 0,25 x " + S + " x " + s.TestoPercProgetto[parte.perc] + " x " + parte.testo +
                        (conCompensi ? s.TestoCoeffCompensi : std::string()) + " =",
                    maggiorazione);
        s.MaggiorazioneProgetto += maggiorazione;
    }
}

void PassoPerizie(StatoParcellaPDL& s) {
    s.OnorarioPerizie = 0;
    RigaPDL& riga = s.Riga();
    const double L = s.limite;
    for (int p = 1; p <= riga.NumeroPerizie; ++p) {
        const PeriziaPDL& perizia = riga.Perizie[p];
        double onorarioSuppletivi = 0;
        double onorarioVariati = 0;
        s.doc.riga(perizia.PeriziaTipo.starts_with("1") ? "PERIZIA DI VARIANTE" : "PERIZIA DI ASSESTAMENTO");
        const double suppletivi = perizia.PeriziaLavSup + perizia.PeriziaEspropri;
        const double variati = perizia.PeriziaLavVar;
        const double importoPerizia = suppletivi + variati;

        // Design services named on the varied works, counted per letter.
        std::array<int, 6> scelte{1, 1, 1, 1, 1, 1};
        if (perizia.PeriziaTipoPrestazione == "P") {
            scelte.fill(0);
            const std::string& lettere = perizia.PeriziaPrestazioni;
            for (std::size_t i = 0; i < lettere.size(); i += 2) {
                if (lettere[i] >= 'a' && lettere[i] <= 'f')
                    ++scelte[lettere[i] - 'a'];
            }
        }

        const bool scaglione = importoPerizia > L && s.T > 4;
        std::array<double, 3> perc{};
        std::array<std::string, 3> testoPerc;
        if (scaglione) {
            PercentualeRiga(s, kSogliaLire, perc[1], testoPerc[1]);
            PercentualeRiga(s, InLire(s, importoPerizia), perc[2], testoPerc[2]);
        } else {
            PercentualeRiga(s, InLire(s, importoPerizia), perc[1], testoPerc[1]);
        }

        const auto linea = [&](double importo, int i, double aliquote, const std::string& S) {
            const std::string A = TestoImporto(s, importo);
            double onorario = s.Taglia(0.75 * importo * perc[i] * aliquote / 100 * s.CoeffCompensi);
            VoceImporto(s, " 0,75 x " + S + " x " + testoPerc[i] + " x " + A + s.TestoCoeffCompensi + " =", onorario);
            return onorario;
        };

        if (suppletivi != 0) {
            // The supplementary works always count as complete services.
            double C = 0;
            for (int i = 0; i < 6; ++i) C += s.AliquoteTabBRiga[i];
            double mostrato = C;
            const std::string S = TestoAliquota(mostrato);
            s.doc.riga(2, "per lavori suppletivi : prestazioni complete");
            if (!scaglione || suppletivi <= L) {
                onorarioSuppletivi = linea(suppletivi, 1, C, S);
            } else {
                onorarioSuppletivi = linea(L, 1, C, S);
                onorarioSuppletivi += linea(suppletivi - L, 2, C, S);
            }
        }

        if (variati != 0) {
            double W = 0;
            for (int i = 0; i < 6; ++i) W += s.AliquoteTabBRiga[i] * scelte[i];
            const std::string S = TestoAliquota(W);
            s.doc.riga(2,
                       "per lavori variati : prestazioni " +
                           (perizia.PeriziaPrestazioni.empty() ? std::string("complete") : perizia.PeriziaPrestazioni));
            if (!scaglione) {
                onorarioVariati = linea(variati, 1, W, S);
            } else if (suppletivi > L) {
                onorarioVariati = linea(variati, 2, W, S);
            } else {
                const double sotto = L - suppletivi;  // room left below the limit
                onorarioVariati = linea(sotto, 1, W, S);
                onorarioVariati += linea(variati - sotto, 2, W, S);
            }
        }
        s.OnorarioPerizie += onorarioSuppletivi + onorarioVariati;
    }
}

}  // namespace velto
