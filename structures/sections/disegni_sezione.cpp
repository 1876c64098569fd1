#include "disegni_sezione.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

#include "estremi_ordinamento.h"
#include "formato_migliaia.h"
#include "lavagna.h"

namespace velto {

namespace {

constexpr double kAsseDiagramma = 23.5;

struct Punto {
    double x, y;
};

struct Tratto {
    Punto da, a;
};

// A dimension's name: its top-left corner at (x, y), or, when a pointer
// stroke leads to it, after the pointer's end (x, y).
struct Nome {
    double x, y;
    const char* testo;
    bool richiamato = false;
};

struct Schizzo {
    const char* tipo;
    std::vector<Punto> vertici;
    double xm, xh, xl;
    std::vector<Tratto> tratti;
    std::vector<Nome> nomi;
};

// The mark across a bottom flange starts at its lower face: below it stands
// the flange's name.
// clang-format off
const Schizzo kSchizzi[] = {
    {"RETTANGOLARE", {{1, 1}, {5, 1}, {5, 8}, {1, 8}}, 3.5, 6, 1.2, {},
     {{6.1, 4.7, "Altezza totale"}, {2.5, 0.8, "Base"}}},
    {"AT", {{4, 1}, {5, 1}, {5, 7}, {8, 7}, {8, 8}, {1, 8}, {1, 7}, {4, 7}}, 4.5, 12, 2.1,
     {{{3.8, 4}, {5.2, 4}}, {{6, 6.8}, {6, 8.2}}, {{6, 7.5}, {7, 6.5}}, {{4.5, 4}, {5.5, 4.8}}},
     {{12.2, 4.5, "Altezza totale"}, {1, 9.2, "Larghezza ala superiore"}, {5.5, 4.8, "Spessore anima", true},
      {7, 6.5, "Spessore ala superiore", true}}},
    {"ATROVESCIA", {{1, 1}, {8, 1}, {8, 2}, {5, 2}, {5, 8}, {4, 8}, {4, 2}, {1, 2}}, 4.5, 12, 2.1,
     {{{3.8, 4}, {5.2, 4}}, {{6.5, 1}, {6.5, 2.2}}, {{6.5, 1.5}, {7.5, 2.5}}, {{4.5, 4}, {5.5, 4.8}}},
     {{12.2, 4.5, "Altezza totale"}, {1.5, 0.9, "Larghezza ala inferiore"}, {5.5, 4.8, "Spessore anima", true},
      {7.5, 2.5, "Spessore ala inferiore", true}}},
    {"DOPPIAT", {{4, 1}, {7, 1}, {7, 2}, {6, 2}, {6, 7}, {10, 7}, {10, 8}, {1, 8}, {1, 7}, {5, 7}, {5, 2}, {4, 2}},
     5.5, 12, 2.1,
     {{{4.8, 4}, {6.2, 4}}, {{6.5, 1}, {6.5, 2.2}}, {{8, 6.8}, {8, 8.2}}, {{8, 7.5}, {9, 6.5}},
      {{6.5, 1.5}, {7.5, 2.5}}, {{5.5, 4}, {6.5, 4.8}}},
     {{12.2, 4.5, "Altezza totale"}, {2, 9.2, "Larghezza ala superiore"}, {3, 0.9, "Larghezza ala inferiore"},
      {6.5, 4.8, "Spessore anima", true}, {9, 6.5, "Spessore ala superiore", true},
      {7.5, 2.5, "Spessore ala inferiore", true}}},
};
// Half a unit apart at least: their names stand level with them, apart.
const double kLivelliStrati[] = {7.7, 7.2, 6.6, 6.0, 3.1, 2.4, 1.8, 1.3};
// clang-format on

// Half the width of the section at `livello`, in drawing units, by the rules
// of the compressed-zone hatch.
double MezzaLarghezza(const StatoSezioneT& stato, double livello, double yTop, bool positivo) {
    const auto& d = stato.Dati;
    const double s = stato.ScalaDisegno;
    const double B1 = d[1] / s, bw = d[2] / s, B2 = d[3] / s;
    const double facciaAlaSopra = yTop - d[5] / s;
    const double facciaAlaSotto = 1 + d[6] / s;
    double larghezza = B1;
    if (stato.TipoSezione == "AT")
        larghezza = livello <= facciaAlaSopra ? bw : B1;
    else if (stato.TipoSezione == "ATROVESCIA")
        larghezza = (positivo ? livello <= facciaAlaSotto : livello < facciaAlaSotto) ? B2 : bw;
    else if (stato.TipoSezione == "DOPPIAT")
        larghezza = livello > facciaAlaSopra                                            ? B1
                    : (positivo ? livello <= facciaAlaSotto : livello < facciaAlaSotto) ? B2
                                                                                        : bw;
    return larghezza / 2;
}

// A bar layer's area label: its bar's level and the level of the label's
// middle.
struct Strato {
    double livello;
    QString area;
    double posto = 0;
};

// Places the labels of `strati`, from the highest bar down, each as near its
// bar as it can, `passo` apart and within `basso` to `alto` (the middles).
// Where they cannot all fit they keep their order and spacing, and the
// highest rises above `alto`.
void Incolonna(std::span<Strato> strati, double basso, double alto, double passo) {
    std::sort(strati.begin(), strati.end(), [](const Strato& a, const Strato& b) { return a.livello > b.livello; });
    for (std::size_t i = 0; i < strati.size(); ++i)
        strati[i].posto = std::min(strati[i].livello, i == 0 ? alto : strati[i - 1].posto - passo);
    for (std::size_t i = strati.size(); i-- > 0;)
        strati[i].posto = std::max(strati[i].posto, i + 1 == strati.size() ? basso : strati[i + 1].posto + passo);
}

}  // namespace

void DisegnaSezione(const StatoSezioneT& stato, Lavagna& lavagna) {
    const auto schizzo = std::find_if(std::begin(kSchizzi), std::end(kSchizzi),
                                      [&](const Schizzo& s) { return stato.TipoSezione == s.tipo; });
    lavagna.Cls();
    if (schizzo == std::end(kSchizzi))
        return;
    lavagna.setDrawWidth(1);
    const auto& v = schizzo->vertici;
    for (std::size_t i = 0; i < v.size(); ++i)
        lavagna.Linea(v[i].x, v[i].y, v[(i + 1) % v.size()].x, v[(i + 1) % v.size()].y);
    lavagna.setDrawWidth(3);
    for (const double y : kLivelliStrati) lavagna.Linea(schizzo->xm - 0.2, y, schizzo->xm + 0.2, y);
    lavagna.setDrawWidth(1);
    for (const Tratto& t : schizzo->tratti) lavagna.Linea(t.da.x, t.da.y, t.a.x, t.a.y);
    lavagna.setFontSize(10);
    // The height's dimension stands clear of the names beside the section,
    // "Altezza totale" beside it.
    const double pixel = lavagna.DimensioniPixel().width();
    const auto altezza = [](const Nome& n) { return std::string_view(n.testo) == "Altezza totale"; };
    const auto sinistra = [&](const Nome& n) { return n.richiamato ? n.x + Lavagna::kStaccoRichiamo * pixel : n.x; };
    double xh = schizzo->xh;
    for (const Nome& n : schizzo->nomi)
        if (!altezza(n) && n.y < 8.5 && n.y > 1)
            xh = std::max(xh, sinistra(n) + lavagna.DimensioniTesto(n.testo).width() + 0.5);
    lavagna.Linea(xh, 1, xh, 8);
    lavagna.Punto(xh, 1);
    lavagna.Punto(xh, 8);
    for (const Nome& n : schizzo->nomi) {
        if (n.richiamato)
            lavagna.ScriviDopo(n.x, n.y, n.testo);
        else
            lavagna.Scrivi(altezza(n) ? xh + n.x - schizzo->xh : n.x, n.y, n.testo);
    }
    // Each layer's name level with its mark, ending a little before it.
    lavagna.setFontSize(6);
    const double mezzaRiga = lavagna.DimensioniTesto("strato 8").height() / 2;
    for (int i = 0; i < 8; ++i) {
        const QString nome = QString("strato %1").arg(i + 1);
        const double fine = schizzo->xm - 0.2 - (Lavagna::kStaccoRichiamo + 2) * pixel;
        lavagna.Scrivi(std::min(schizzo->xl, fine - lavagna.DimensioniTesto(nome).width()),
                       kLivelliStrati[i] + mezzaRiga, nome);
    }
    lavagna.setDrawWidth(1);
}

double ScalaPerSezione(double H, double Bmax) {
    const double s = H / 6;
    if (!(Bmax / s >= 15))
        return s;
    // The first whole step k with Bmax / (s + k) < 15, without stepping there:
    // the estimate is corrected by the exact test either way.
    double k = std::max(1.0, std::floor(Bmax / 15 - s) + 1);
    while (Bmax / (s + k) >= 15) k += 1;
    while (k > 1 && Bmax / (s + k - 1) < 15) k -= 1;
    return s + k;
}

void CalcolaScalaDisegno(StatoSezioneT& stato, Lavagna& lavagna) {
    const auto& d = stato.Dati;
    const double B1 = d[1], bw = d[2], B2 = d[3], H = d[4], s1 = d[5], s2 = d[6];
    const double s = ScalaPerSezione(H, std::max({B1, bw, B2}));
    stato.ScalaDisegno = s;
    std::vector<Punto> vertici;
    const double t = 1 + H / s;
    if (stato.TipoSezione == "RETTANGOLARE") {
        vertici = {{1, 1}, {1 + B1 / s, 1}, {1 + B1 / s, t}, {1, t}};
    } else if (stato.TipoSezione == "AT") {
        const double a = 1 + (B1 - bw) / (2 * s), b = a + bw / s, c = 1 + B1 / s, f = 1 + (H - s1) / s;
        vertici = {{a, 1}, {b, 1}, {b, f}, {c, f}, {c, t}, {1, t}, {1, f}, {a, f}};
    } else if (stato.TipoSezione == "ATROVESCIA") {
        const double c = 1 + B2 / s, e = c - (B2 - bw) / (2 * s), w = e - bw / s, f = 1 + s2 / s;
        vertici = {{1, 1}, {c, 1}, {c, f}, {e, f}, {e, t}, {w, t}, {w, f}, {1, f}};
    } else if (stato.TipoSezione == "DOPPIAT") {
        const double Bm = std::max(B1, B2);
        const double a = 1 + (Bm - B2) / (2 * s), b = a + B2 / s, e = b - (B2 - bw) / (2 * s);
        const double g = e + (B1 - bw) / (2 * s), h = g - B1 / s, w = h + (B1 - bw) / (2 * s);
        const double f = 1 + s2 / s, k = f + (H - s1 - s2) / s, tt = k + s1 / s;
        vertici = {{a, 1}, {b, 1}, {b, f}, {e, f}, {e, k}, {g, k}, {g, tt}, {h, tt}, {h, k}, {w, k}, {w, f}, {a, f}};
    }
    for (std::size_t i = 0; i < vertici.size(); ++i) {
        stato.VerticeX[i + 1] = vertici[i].x;
        stato.VerticeY[i + 1] = vertici[i].y;
    }
    DisegnaTensioni(stato, lavagna);
}

void DisegnaTensioni(StatoSezioneT& stato, Lavagna& lavagna) {
    const auto& d = stato.Dati;
    const auto& r = stato.Risultati;
    const double s = stato.ScalaDisegno, H = d[4], M = d[23];
    const double sigmaC = stato.TensAmmCls, sigmaS = stato.TensAmmAcciaio;
    const double yTop = 1 + H / s;
    const double yN = yTop - r[1] / s;
    const double xc = (stato.VerticeX[1] + stato.VerticeX[2]) / 2;
    const int vertici = std::clamp(stato.NumeroVertici, 0, 20);
    const bool positivo = M >= 0;

    lavagna.Cls();
    lavagna.setDrawWidth(1);
    lavagna.Linea(0.5, yN, 26, yN, kBlu);
    const double fontAsse = lavagna.FontSize();

    // Compressed zone: levels counted from the edge, so none drifts.
    lavagna.setDrawWidth(2);
    const double inizio = positivo ? yTop : yN;
    const double fine = positivo ? yN : 1;
    for (int k = 0;; ++k) {
        const double livello = inizio - 0.2 * k;
        if (livello < fine || k > 10000)
            break;
        const double mezza = MezzaLarghezza(stato, livello, yTop, positivo);
        lavagna.Linea(xc - mezza, livello, xc + mezza, livello, kVerde);
    }

    lavagna.setDrawWidth(1);
    for (int i = 1; i <= vertici; ++i) {
        const int j = i == vertici ? 1 : i + 1;
        lavagna.Linea(stato.VerticeX[i], stato.VerticeY[i], stato.VerticeX[j], stato.VerticeY[j]);
    }
    lavagna.Linea(kAsseDiagramma, 1, kAsseDiagramma, yTop);

    // Bars by depth, the areas moving with them.
    std::array<double, 8> profondita{}, aree{};
    for (int i = 0; i < 8; ++i) {
        aree[i] = d[7 + 2 * i];
        profondita[i] = d[8 + 2 * i];
    }
    OrdinaRapido(profondita, aree, 0, 7);
    lavagna.setDrawWidth(3);
    for (int i = 0; i < 8; ++i)
        if (aree[i] != 0)
            lavagna.Linea(xc - 0.2, yTop - profondita[i] / s, xc + 0.2, yTop - profondita[i] / s);
    // The areas stand in a column right of the outline, each level with its
    // bar where there is room and pushed apart where bars stand close, all
    // on their bar's side of the neutral axis; a leader runs from each bar
    // out of the outline, then to its area. The axis's name after them all.
    lavagna.setDrawWidth(1);
    lavagna.setFontSize(8);
    const QSizeF pixel = lavagna.DimensioniPixel();
    double xFuori = xc;
    for (int i = 1; i <= vertici; ++i) xFuori = std::max(xFuori, stato.VerticeX[i]);
    xFuori += 0.5;
    const double xColonna = xFuori + 1;
    std::vector<Strato> strati;
    for (int i = 0; i < 8; ++i)
        if (aree[i] != 0)
            strati.push_back(
                {yTop - profondita[i] / s, QString::fromStdString(FormatoSchema(aree[i], "####.00")) + " cmq."});
    const double riga = lavagna.DimensioniTesto("0").height();
    const double passo = riga + 2 * pixel.height();
    const double staccoAsse = riga / 2 + 2 * pixel.height();
    const auto sopra = std::partition(strati.begin(), strati.end(), [yN](const Strato& t) { return t.livello > yN; });
    Incolonna(std::span(strati.begin(), sopra), yN + staccoAsse, 10 - riga / 2, passo);
    Incolonna(std::span(sopra, strati.end()), riga / 2, yN - staccoAsse, passo);
    double xAsse = 13;
    for (const Strato& t : strati) {
        lavagna.Linea(xc, t.livello, xFuori, t.livello);
        lavagna.Linea(xFuori, t.livello, xColonna, t.posto);
        lavagna.ScriviDopo(xColonna, t.posto, t.area);
        xAsse = std::max(
            xAsse, xColonna + Lavagna::kStaccoRichiamo * pixel.width() + lavagna.DimensioniTesto(t.area).width() + 0.5);
    }
    lavagna.setFontSize(fontAsse);
    lavagna.Scrivi(xAsse, yN + std::max(0.8, lavagna.DimensioniTesto("asse neutro").height() + 2 * pixel.height()),
                   "asse neutro");
    lavagna.setFontSize(8);

    // The allowable stresses are drawn 4 (concrete) and 8 (steel) units long;
    // a stress beyond its allowable is red at that length. An allowable of 0
    // leaves no scale: a stress of 0 is drawn 0 long, any other is beyond it.
    const double kc = sigmaC / 4, ks = sigmaS / 8;
    const double livelloBordo = positivo ? yTop : 1;
    const double v = positivo ? r[2] : r[3];
    lavagna.setDrawWidth(2);
    const bool clsOltre = std::fabs(v) > sigmaC;
    stato.ColoreTensione = clsOltre ? kRosso : kNero;
    const double lunghezzaCls = clsOltre ? 4 : (kc > 0 ? std::fabs(v) / kc : 0);
    lavagna.Linea(kAsseDiagramma, livelloBordo, kAsseDiagramma + lunghezzaCls, livelloBordo, stato.ColoreTensione);
    lavagna.setDrawWidth(1);
    lavagna.LineaContinua(kAsseDiagramma, yN, kNero);
    lavagna.setFontSize(6);  // as the steel's, under either moment
    // Its figure from the axis, or left of it as far as a long one needs.
    const QString cls = QString::fromStdString(FormatoSchema(v, "####.0")) + " kg/cmq.";
    lavagna.Scrivi(lavagna.InizioDentro(kAsseDiagramma, cls), positivo ? yTop + 0.8 : 0.8, cls);

    // The largest tension: its label below its line (above it where the
    // neutral axis runs there), clear of the diagram's axis.
    lavagna.setDrawWidth(2);
    stato.ColoreTensione = std::fabs(r[12]) > sigmaS ? kRosso : kNero;
    for (int i = 1; i <= 8; ++i) {
        const double tensione = r[3 + i];
        if (tensione != r[12] || d[5 + 2 * i] == 0)
            continue;
        const double L = std::fabs(tensione) > sigmaS ? 8 : (ks > 0 ? std::fabs(tensione) / ks : 0);
        const double yd = yTop - d[6 + 2 * i] / s;
        lavagna.Linea(kAsseDiagramma, yd, kAsseDiagramma - L, yd, stato.ColoreTensione);
        const QString testo = QString::fromStdString(FormatoSchema(tensione, "####.0")) + " kg/cmq.";
        lavagna.setFontSize(6);
        const QSizeF dimensioni = lavagna.DimensioniTesto(testo);
        const double stacco = 3 * pixel.height();
        double cima = yd - stacco;
        if (cima >= yN && cima - dimensioni.height() <= yN)
            cima = yd + stacco + dimensioni.height();
        lavagna.Scrivi(std::min(kAsseDiagramma - L, kAsseDiagramma - 3 * pixel.width() - dimensioni.width()), cima,
                       testo);
    }
    lavagna.setDrawWidth(1);
}

}  // namespace velto
