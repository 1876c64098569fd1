/*
 * Designs a lattice-joist floor rib by trying bar sets in order. Azioni works out the loads, shear
 * and moments. Mezzeria steps through the midspan candidates until the T-section check passes,
 * then sizes the bottom bars. Appoggi picks the top bars at each support, growing the solid zones
 * when the rib section fails, then checks shear and runs the final checks. LunghezzeMonconi then
 * sizes the top bars. Each value goes out as a write to a numbered box, and a refusal stops the
 * run with its message.
 */
#include "solaio_traliccio.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "ancoraggi.h"
#include "aree_ferri.h"
#include "arrotonda_5.h"
#include "estremi_ordinamento.h"
#include "lunghezza_ferro.h"
#include "lunghezze_campata.h"
#include "materiali_solaio.h"
#include "numeri_e_stringhe.h"
#include "taglio.h"
#include "verifica_flessione_t.h"

namespace velto {

namespace {

// Solid zones grow in steps of 12.5 cm, at one support first for bending or at both together for
// shear.
constexpr double kPassoZone = 0.125;  // each lengthening of the solid zones, m
constexpr double kZonaMassima = 0.5;  // a zone this long is never checked
// Mezzeria tries bar sets 1 to 19 and VerificaAppoggio tries 1 to 14; when the last one fails, the
// run is refused.
constexpr int kCandidatiMezzeria = 19;
constexpr int kCandidatiMonconi = 14;

constexpr std::string_view kRiprova = "\n\n         VARIARE I DATI E RIPROVARE.           ";
constexpr std::string_view kNonPossibile = "NON È POSSIBILE VERIFICARE IL SOLAIO !\n\n";

// CoefficienteMomento gives 0 for a missing or non-numeric word. Here that becomes an exception,
// so no moment is ever divided by 0.
double Coefficiente(std::string_view testo) {
    const double n = CoefficienteMomento(testo);
    if (!(n > 0))
        throw std::invalid_argument("coefficiente del momento senza divisore: " + std::string(testo));
    return n;
}

enum class Appoggio { Sin, Dex };

// What VerificaAppoggio finds at one support and LunghezzeMonconi later reads: the candidate
// index, its total area, its two diameters and the stress from the solid check.
struct Monconi {
    int indice = 0;
    double armatura = 0;  // n x (short + long), cm2
    double diametroCorto = 0;
    double diametroLungo = 0;
    double asseNeutro = 0;       // of the last rib check, cm
    double tensioneAcciaio = 0;  // of the final solid check, cut
};

// One run of the design: the phases share the design values and the two
// arrays of the bending check.
class Progetto {
public:
    explicit Progetto(const DatiSolaioTraliccio& d) : d_(d) {}

    EsitoSolaioTraliccio Esegui();

private:
    bool Azioni();
    bool Mezzeria();
    bool Appoggi();
    bool VerificaAppoggio(Appoggio lato);
    bool VerificaTaglio();
    void VerificheFinali();
    void LunghezzeMonconi(Appoggio lato);

    void Rifiuta(std::string testo) {
        esito_.completato = false;
        esito_.messaggio = std::move(testo);
    }
    void ScriviRisultato(int i, double v) { esito_.scritture.push_back({Riquadro::dfRisultati, i, v}); }
    void ScriviLunghezza(int i, double v) { esito_.scritture.push_back({Riquadro::dfLunghezze, i, v}); }

    // The area of bar kind tipo (1 to 5) for candidate k, read from the list text d_.ferri[tipo -
    // 1]; kind 4 gives the long top bars and kind 5 the short ones.
    double Area(int tipo, int k) const { return AreaFerro(tipo, k, d_.ferri[tipo - 1]); }
    // kg x cm at the end of a solid zone x m long, at a support of moment m.
    double MomentoZona(double x, double m) const {
        // Example: x 0.25 m, q 300 kg/m, V 900 kg, m 600 kg x m: -60000 - 3 x 625 x 0.5 + 25 x 900
        // = -38437.5 kg x cm.
        return -100 * m - (q_ / 100) * (100 * x) * (100 * x) * 0.5 + 100 * x * V_;
    }
    double& Zona(Appoggio lato) { return lato == Appoggio::Sin ? zonaSin_ : zonaDex_; }
    double Momento(Appoggio lato) const { return lato == Appoggio::Sin ? momentoSin_ : momentoDex_; }
    Monconi& MonconiDi(Appoggio lato) { return lato == Appoggio::Sin ? sin_ : dex_; }
    double Tau(double zona, double asseNeutro) const {
        // The shear at the end of the zone, divided by bw times an arm made of the neutral axis
        // less 4 plus two thirds of the depth below that axis.
        return (V_ - q_ * zona / 2) / (bw_ * ((asseNeutro - 4) + 2 * (H_ - asseNeutro) / 3));
    }
    // The section at a support: solid (a rectangle b wide) or rib.
    void VerificaSezioneAppoggio(bool piena, double armaturaSuperiore, double momento);

    const DatiSolaioTraliccio& d_;
    EsitoSolaioTraliccio esito_;
    std::array<double, kVociDatiSezioneT> dati_{};
    std::array<double, kVociRisultatiSezioneT> risultati_{};

    int n_ = 1;
    double b_ = 0, bw_ = 0, s_ = 0, H_ = 0;
    double sigmaS_ = 0, tauB_ = 0, sigmaC_ = 0;
    double nMezzeria_ = 0;
    double q_ = 0, V_ = 0, momentoSin_ = 0, momentoDex_ = 0, momentoMezzeria_ = 0;
    int k_ = 0;
    double armaturaInferiore_ = 0, armaturaAggiuntiva_ = 0;  // at the supports
    double zonaSin_ = 0, zonaDex_ = 0;
    Monconi sin_, dex_;
};

EsitoSolaioTraliccio Progetto::Esegui() {
    // When kinds 4 and 5 both read "0", there is no top bar to choose.
    if (d_.ferri[3] == "0" && d_.ferri[4] == "0") {
        Rifiuta(std::string(kNonPossibile) + "   MANCANO I MONCONI SUPERIORI.\n\n   VARIARE I DATI E RIPROVARE.");
        return esito_;
    }
    esito_.completato = true;
    if (Azioni() && Mezzeria() && Appoggi()) {
        LunghezzeMonconi(Appoggio::Sin);
        LunghezzeMonconi(Appoggio::Dex);
        // The zones are cut to three decimals only after LunghezzeMonconi, which reads them uncut.
        zonaSin_ = Taglia(zonaSin_, 3);
        zonaDex_ = Taglia(zonaDex_, 3);
        ScriviRisultato(23, zonaSin_);
        ScriviRisultato(24, zonaDex_);
        esito_.armature.luce = d_.luce;
        // Copies the diameters written to boxes 16 to 22 and every length write into armature.
        for (const ScritturaRisultato& s : esito_.scritture) {
            if (s.riquadro == Riquadro::dfRisultati && s.indice >= 16 && s.indice <= 22)
                esito_.armature.diametri[s.indice - 16] = s.valore;
            else if (s.riquadro == Riquadro::dfLunghezze)
                esito_.armature.lunghezze[s.indice - 1] = s.valore;
        }
    }
    return esito_;
}

bool Progetto::Azioni() {
    n_ = NumeroTravetti(d_.schema);
    const bool mono = d_.schema == Nervatura::MonoTRAVE;
    b_ = mono ? 50 : 62;
    bw_ = mono ? 12 : 24;
    s_ = Val(d_.solettina);
    H_ = AltezzaBlocco(d_.tavellone) + s_;
    sigmaS_ = TensioneAmmAcciaio(d_.acciaio);
    const DatiCls cls = CaratteristicheCls(d_.classe);
    // tauB is 3 TauC0 for steel above 1600 kg/cm2 and 1.5 TauC0 otherwise: class 250 with Fe B 38
    // k gives 3 x 5.33 = 15.99.
    tauB_ = cls.TauC0 * (sigmaS_ > 1600 ? 3.0 : 1.5);
    sigmaC_ = s_ <= 4.0 ? cls.SigmaCRidotta : cls.SigmaC09;
    q_ = (d_.carichi[0] + d_.carichi[1] + d_.carichi[2]) * (b_ / 100);
    // The zero-moment point of the top bars would be 0/0.
    if (q_ == 0) {
        Rifiuta(std::string(kNonPossibile) + "   I CARICHI RIPARTITI SONO NULLI.\n\n   VARIARE I DATI E RIPROVARE.");
        return false;
    }
    // Checked before any box is written.
    const double nSin = Coefficiente(d_.coefficienteSin);
    const double nDex = Coefficiente(d_.coefficienteDex);
    nMezzeria_ = Coefficiente(d_.coefficienteMezzeria);
    // The computing span is 1.05 L. Example: L 4 m, q 300 kg/m gives V = 4.2 x 150 = 630 kg and,
    // at n 16, M = 17.64 x 300 / 16 = 330.75 kg x m.
    const double lc = 1.05 * d_.luce;
    V_ = Taglia(lc * (q_ * 0.5), 2);
    ScriviRisultato(1, V_);
    momentoSin_ = Taglia(lc * lc * q_ / nSin, 2);
    ScriviRisultato(2, momentoSin_);
    momentoDex_ = Taglia(lc * lc * q_ / nDex, 2);
    ScriviRisultato(3, momentoDex_);
    momentoMezzeria_ = Taglia(lc * lc * q_ / nMezzeria_, 2);
    ScriviRisultato(4, momentoMezzeria_);
    return true;
}

bool Progetto::Mezzeria() {
    const double T = n_ * kAreaTraliccio;
    for (k_ = 1;; ++k_) {
        // Inputs as filled here: 1 the flange width, 2 and 3 the web, 4 the height, 5 the slab, 19
        // and 20 the kind-3 area at H - 5, 21 and 22 kinds 1 and 2 plus the lattice at H - 2, and
        // 23 the moment in kg x cm.
        dati_.fill(0);
        dati_[1] = b_;
        dati_[2] = bw_;
        dati_[3] = bw_;
        dati_[4] = H_;
        dati_[5] = s_;
        dati_[19] = n_ * Area(3, k_);
        dati_[20] = H_ - 5;
        dati_[21] = n_ * Area(1, k_) + T + n_ * Area(2, k_);
        dati_[22] = H_ - 2;
        dati_[23] = momentoMezzeria_ * 100;
        VerificaFlessioneSezioneT(dati_, risultati_);
        // A candidate passes when neither risultati_[2] exceeds sigmaC nor risultati_[12] exceeds
        // sigmaS.
        const bool cls = std::abs(risultati_[2]) > sigmaC_;
        if (!cls && !(risultati_[12] > sigmaS_))
            break;
        if (k_ == kCandidatiMezzeria) {
            Rifiuta(std::string(kNonPossibile) +
                    (cls ? "IN MEZZERIA LE TENSIONI DEL CLS SONO SUPERIORI A QUELLE AMMISSIBILI."
                         : "IN MEZZERIA LE TENSIONI DELL'ACCIAIO SONO SUPERIORI A QUELLE AMMISSIBILI.") +
                    std::string(kRiprova));
            return false;
        }
    }
    ScriviRisultato(15, Taglia(std::abs(risultati_[2]), 2));
    ScriviRisultato(14, Taglia(risultati_[12], 2));
    const double A1 = Area(1, k_), A2 = Area(2, k_), A3 = Area(3, k_);
    const double f1 = DiametroDaArea(A1), f2 = DiametroDaArea(A2), f3 = DiametroDaArea(A3);
    ScriviRisultato(16, f1);
    ScriviRisultato(17, f2);
    ScriviRisultato(18, f3);

    const double L = d_.luce;
    const double lc = 1.05 * L;
    // The steel area the support shear needs at the allowable stress, used in the cut test of
    // LunghezzeFerriCampata.
    const double areaTaglio = V_ / sigmaS_;
    // Coefficient 10 and lc 4.2 give sqrt(17.64 x 0.8) = 3.76 m.
    const double lunghezzaMomentoPositivo = std::pow(lc * lc * 8 / nMezzeria_, 0.5);
    // Kind 1 goes in with the lattice as the bars that run on; the cut kinds are kind 2 at 2 cm
    // and kind 3 at 5 cm, with the midspan steel stress just found.
    const LunghezzeFerri tagliati = LunghezzaFerro(tauB_, H_, 2.0, 5.0, T + n_ * A1, n_ * A2, n_ * A3, risultati_[12],
                                                   lunghezzaMomentoPositivo, d_.schema);
    const double C2 = Taglia(tagliati.l1, 2);
    const double C3 = Taglia(tagliati.l2, 2);
    const std::array<double, 3> l =
        LunghezzeFerriCampata({n_, {A1, A2, A3}, {f1, f2, f3}}, L, V_, tauB_, areaTaglio, C2, C3);
    for (int i = 0; i < 3; ++i) ScriviLunghezza(i + 1, l[i]);

    // Half of what the whole 25 cm steps leave of the span.
    zonaSin_ = (L - Int(L / 0.25) * 0.25) / 2;
    zonaSin_ = Taglia(zonaSin_, -3);
    zonaDex_ = zonaSin_;
    // Only the bars that run past the span reach the supports.
    armaturaInferiore_ = T + (l[0] > L ? n_ * A1 : 0) + (l[1] > L ? n_ * A2 : 0);
    armaturaAggiuntiva_ = l[2] > L ? n_ * A3 : 0;
    return true;
}

void Progetto::VerificaSezioneAppoggio(bool piena, double armaturaSuperiore, double momento) {
    dati_.fill(0);
    dati_[1] = b_;
    dati_[2] = piena ? b_ : bw_;
    dati_[3] = piena ? b_ : bw_;
    dati_[4] = H_;
    dati_[5] = piena ? 0 : s_;
    dati_[7] = armaturaSuperiore;
    // The top bars sit at 4 cm; the bottom bars are the ones Mezzeria left reaching the supports.
    dati_[8] = 4;
    dati_[19] = armaturaAggiuntiva_;
    dati_[20] = H_ - 5;
    dati_[21] = armaturaInferiore_;
    dati_[22] = H_ - 2;
    dati_[23] = momento;
    VerificaFlessioneSezioneT(dati_, risultati_);
}

bool Progetto::VerificaAppoggio(Appoggio lato) {
    const bool sinistra = lato == Appoggio::Sin;
    const std::string nome = sinistra ? "SINISTRA" : "DESTRA";
    Monconi& m = MonconiDi(lato);
    for (;;) {
        // The rib section is checked at the end of the current zone, so this moment is worked out
        // again after every lengthening.
        const double momentoZona = MomentoZona(Zona(lato), Momento(lato));
        double sc1 = 0, ss1 = 0;
        for (int k = 1; k <= kCandidatiMonconi; ++k) {
            const double armatura = n_ * Area(5, k) + n_ * Area(4, k);
            // The solid check takes the support moment itself, made negative and in kg x cm; the
            // rib check takes the moment at the end of the zone.
            VerificaSezioneAppoggio(true, armatura, -100 * Momento(lato));
            sc1 = std::abs(risultati_[3]);
            ss1 = risultati_[12];
            VerificaSezioneAppoggio(false, armatura, momentoZona);
            const double sc2 = std::abs(risultati_[3]);
            const double ss2 = risultati_[12];
            // The neutral axis kept is the one from the rib check of the last candidate tried;
            // VerificaTaglio reads it.
            m.asseNeutro = risultati_[1];
            if (sc1 <= sigmaC_ && ss1 <= sigmaS_ && sc2 <= sigmaC_ && ss2 <= sigmaS_) {
                m.indice = k;
                m.armatura = armatura;
                m.diametroCorto = DiametroDaArea(Area(5, k));
                m.diametroLungo = DiametroDaArea(Area(4, k));
                ScriviRisultato(sinistra ? 19 : 21, m.diametroCorto);
                ScriviRisultato(sinistra ? 20 : 22, m.diametroLungo);
                return true;
            }
        }
        // After the last candidate, a failed solid check stops the run, because that check does
        // not depend on the zones; only a rib failure goes on to grow them.
        if (sc1 > sigmaC_ || ss1 > sigmaS_) {
            Rifiuta("ALL'APPOGGIO DI " + nome + " LE TENSIONI NORMALI " + (sc1 > sigmaC_ ? "DEL CLS" : "DELL'ACCIAIO") +
                    " SONO SUPERIORI A QUELLE AMMISSIBILI." + std::string(kRiprova));
            return false;
        }
        // The rib section failed: both zones grow, this support's first.
        Zona(lato) += kPassoZone;
        Zona(sinistra ? Appoggio::Dex : Appoggio::Sin) += kPassoZone;
        // The zones start below 0.125 m and grow by 0.125 m each round, so a few rounds reach 0.5
        // m and end the loop.
        if (zonaSin_ >= kZonaMassima || zonaDex_ >= kZonaMassima) {
            Rifiuta("LUNGHEZZA ECCESSIVA DELLE ZONE PIENE PER RESISTENZA AI MOMENTI" + std::string(kRiprova));
            return false;
        }
    }
}

bool Progetto::VerificaTaglio() {
    // tau keeps the larger of the two supports' stresses; that value is compared with TauC0 and
    // written.
    double tau = Tau(zonaSin_, sin_.asseNeutro);
    double tauDex = Tau(zonaDex_, dex_.asseNeutro);
    if (tauDex > tau)
        Scambia(tau, tauDex);
    while (tau > CaratteristicheCls(d_.classe).TauC0) {
        zonaSin_ += kPassoZone;
        zonaDex_ += kPassoZone;
        if (zonaSin_ >= kZonaMassima || zonaDex_ >= kZonaMassima) {
            Rifiuta("LUNGHEZZA ECCESSIVA DELLE ZONE PIENE PER RESISTENZA AL TAGLIO" + std::string(kRiprova));
            return false;
        }
        tau = Tau(zonaSin_, sin_.asseNeutro);
        tauDex = Tau(zonaDex_, dex_.asseNeutro);
        if (tauDex > tau)
            Scambia(tau, tauDex);
    }
    tau = Taglia(tau, 2);
    ScriviRisultato(5, tau);
    return true;
}

void Progetto::VerificheFinali() {
    // Boxes 6 to 13 hold, for each support, the solid check and then the rib check, each with the
    // steel stress first and the concrete stress second.
    int riga = 6;
    for (const Appoggio lato : {Appoggio::Sin, Appoggio::Dex}) {
        Monconi& m = MonconiDi(lato);
        for (const bool piena : {true, false}) {
            VerificaSezioneAppoggio(piena, m.armatura,
                                    piena ? -100 * Momento(lato) : MomentoZona(Zona(lato), Momento(lato)));
            risultati_[12] = Taglia(risultati_[12], -2);
            risultati_[3] = Taglia(risultati_[3], -2);
            // The solid section's steel stress is the one LunghezzeMonconi anchors the top bars
            // with.
            if (piena)
                m.tensioneAcciaio = risultati_[12];
            ScriviRisultato(riga++, risultati_[12]);
            ScriviRisultato(riga++, std::abs(risultati_[3]));
        }
    }
}

bool Progetto::Appoggi() {
    // The right support is checked with zones that the left one may already have grown.
    if (!VerificaAppoggio(Appoggio::Sin) || !VerificaAppoggio(Appoggio::Dex) || !VerificaTaglio())
        return false;
    VerificheFinali();
    return true;
}

void Progetto::LunghezzeMonconi(Appoggio lato) {
    const bool sinistra = lato == Appoggio::Sin;
    const Monconi& m = MonconiDi(lato);
    const double M = Momento(lato);
    const double tauIncastro = tauB_ * 0.5;
    double incastroCorto = 0, incastroLungo = 0, lungo = 0, corto = 0;
    // Distance from the support where a moment M is used up, rounded up to 5 cm.
    const auto Distanza = [&](double momento) { return (V_ - std::sqrt(V_ * V_ - 2 * q_ * momento)) / q_; };
    const double a = ArrotondaA5(Distanza(M), 2, 1);
    const double fc = m.diametroCorto, fl = m.diametroLungo;
    if (fl != 0) {
        incastroLungo = AncoraggioIncastro(fl, m.tensioneAcciaio, tauIncastro);
        // The long bar runs to the rounded zero-moment point, plus its anchorage into the fixing,
        // plus Prolungamento for its diameter.
        lungo = a + incastroLungo + Prolungamento(fl);
    }
    if (fc != 0 && fl != 0) {
        const double areaLungo = Area(4, m.indice), areaCorto = Area(5, m.indice);
        // The moment in kg x m the long bars carry at an arm of 0.8 H. The short bars stop where
        // the remaining moment falls to it; when the long bars alone carry M, the distance comes
        // out negative and the zone length is used.
        const double momentoLunghi = 0.01 * (0.8 * H_) * n_ * areaLungo * sigmaS_;
        double c = Distanza(M - momentoLunghi);
        if (c < 0)
            c = Zona(lato);
        c = ArrotondaA5(c, 2, 1);
        const double e =
            ArrotondaA5(0.001 * n_ * fc * areaLungo * sigmaS_ / (2 * tauB_ * n_ * (areaCorto + areaLungo)), 2, 1);
        incastroCorto = AncoraggioIncastro(fc, m.tensioneAcciaio, tauIncastro);
        corto = c + incastroCorto + e;
    } else if (fc != 0) {
        incastroCorto = AncoraggioIncastro(fc, m.tensioneAcciaio, tauIncastro);
        corto = a + incastroCorto + Prolungamento(fc);
    }
    // Lengths 4 and 5 are the left short and long bars, 6 and 7 the right ones; an absent kind
    // writes 0.
    lungo = Taglia(lungo, 2);
    ScriviLunghezza(sinistra ? 5 : 7, lungo);
    corto = Taglia(corto, 2);
    ScriviLunghezza(sinistra ? 4 : 6, corto);
    (sinistra ? esito_.IncastroCortoSin : esito_.IncastroCortoDex) = incastroCorto;
    (sinistra ? esito_.IncastroLungoSin : esito_.IncastroLungoDex) = incastroLungo;
}

}  // namespace

EsitoSolaioTraliccio CalcolaSolaioTraliccio(const DatiSolaioTraliccio& dati) { return Progetto(dati).Esegui(); }

}  // namespace velto
