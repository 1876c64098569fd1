#include "disegni_solaio.h"

#include <algorithm>
#include <array>

#include "formato_migliaia.h"
#include "lavagna.h"
#include "numeri_e_stringhe.h"
#include "solaio_traliccio.h"

namespace velto {

namespace {

constexpr double kCentro = 500;  // middle of the span, which runs 150 to 850
constexpr double kScalaLuce = 700;

struct Testo {
    double x, y;
    const char* testo;
};

struct Tratto {
    double x1, y1, x2, y2;
};

void Prepara(Lavagna& lavagna) {
    lavagna.setDimensioniTwips(8500, 3500);
    lavagna.Scala(0, 500, 1400, 0);
    lavagna.setBackColor(kBianco);
    lavagna.setForeColor(kNero);
    // The window's font is 8 points: every drawing starts from it.
    lavagna.setFontSize(8);
}

void Scrivi(Lavagna& lavagna, const Testo& t) { lavagna.Scrivi(t.x, t.y, QString::fromUtf8(t.testo)); }

// The supports, the slab, the span's dimension and the dashed reference lines.
// The dimension's texts stand in a break of its line, in the middle of the
// span: below it there is no room for a line of text above the bars' own.
void DisegnaProspetto(Lavagna& lavagna, const QString& quota) {
    // clang-format off
    static constexpr Tratto kFacce[] = {
        {100, 400, 100, 480}, {900, 400, 900, 480}, {150, 400, 150, 420}, {850, 400, 850, 420},
        {150, 460, 150, 480}, {850, 460, 850, 480}, {150, 420, 850, 420}, {150, 460, 850, 460},
    };
    // clang-format on
    lavagna.setDrawWidth(2);
    for (const Tratto& t : kFacce) lavagna.Linea(t.x1, t.y1, t.x2, t.y2);
    lavagna.setDrawWidth(1);
    lavagna.setDrawStyle(Lavagna::Stile::Continua);
    const QSizeF testo = lavagna.DimensioniTesto(quota);
    const double stacco = Lavagna::kStaccoRichiamo * lavagna.DimensioniPixel().width();
    const double inizio = kCentro - testo.width() / 2;
    lavagna.Linea(150, 400, inizio - stacco, 400);
    lavagna.Linea(inizio + testo.width() + stacco, 400, 850, 400);
    lavagna.Scrivi(inizio, 400 + testo.height() / 2, quota);
    lavagna.setDrawStyle(Lavagna::Stile::Tratteggiata);
    for (const double x : {150.0, 100.0, 850.0, 900.0}) lavagna.Linea(x, 400, x, 30);
}

QString Diametro(double diametro) {
    return QString::fromUtf8("∅ = ") + QString::fromStdString(NumeroStampato(diametro));
}

QString Lunghezza(double metri) { return "(" + QString::fromStdString(FormatoSchema(metri, "###0.00")) + " ml)"; }

QString Centimetri(double metri) { return QString::fromStdString(FormatoSchema(metri * 100, "###0")); }

// Over the bar at `y`, a bar's diameter at `x` and its length at
// `xLunghezza`, or a little after the diameter where the font makes that one
// wider; 30 units over the bar, or higher where the font's lines are taller.
// Both stay left of the right support's reference line.
void ScriviFerro(Lavagna& lavagna, double x, double xLunghezza, double y, double diametro, double metri) {
    constexpr double kStacco = 10;
    const QString testo = Diametro(diametro);
    const QString lunghezza = Lunghezza(metri);
    const double sopra = y + std::max(30.0, lavagna.DimensioniTesto(lunghezza).height() + 4);
    const double larghezza = lavagna.DimensioniTesto(lunghezza).width();
    double dopo = std::max(xLunghezza, x + lavagna.DimensioniTesto(testo).width() + kStacco);
    const double oltre = dopo + larghezza - (850 - Lavagna::kStaccoRichiamo * lavagna.DimensioniPixel().width());
    if (oltre > 0) {
        x -= oltre;
        dopo -= oltre;
    }
    lavagna.Scrivi(x, sopra, testo);
    lavagna.Scrivi(dopo, sopra, lunghezza);
}

// A figure of a moncone's length hanging just below the bar at `y`.
void ScriviCentimetri(Lavagna& lavagna, double x, double y, const QString& cifre) {
    lavagna.Scrivi(x, y - lavagna.DimensioniPixel().height(), cifre);
}

}  // namespace

QString DisegnaSchemaInput(Lavagna& lavagna) {
    Prepara(lavagna);
    DisegnaProspetto(lavagna, "Luce netta");
    const double stacco = Lavagna::kStaccoRichiamo * lavagna.DimensioniPixel().width();
    const double riga = lavagna.DimensioniTesto("Aggiuntivo").height();
    // Left of each name its x, or where it ends (true): the monconi's names
    // stand between the reference lines of their supports.
    struct Nome {
        double x, y;
        const char* testo;
        bool finoA;
    };
    // clang-format off
    static constexpr Tratto kFerri[] = {
        {125, 50, 875, 50}, {325, 125, 675, 125}, {225, 200, 775, 200}, {125, 275, 425, 275},
        {575, 275, 875, 275}, {125, 350, 325, 350}, {675, 350, 875, 350},
    };
    const Nome nomiFerri[] = {
        {400, 50, "Integrativo n° 1", false}, {400, 125, "Integrativo n° 2", false}, {400, 200, "Aggiuntivo", false},
        {150 + stacco, 275, "Moncone lungo SIN", false}, {850 - stacco, 275, "Moncone lungo DEX", true},
        {150 + stacco, 350, "Moncone corto SIN", false}, {850 - stacco, 350, "Moncone corto DEX", true},
    };
    struct Tondino { double x, y, raggio; };
    static constexpr Tondino kTondini[] = {
        {1100, 115, 4}, {1200, 115, 4}, {1150, 250, 6}, {1120, 115, 8}, {1180, 115, 8}, {1150, 150, 8},
    };
    // clang-format on
    // Still dashed from the reference lines: at width 2 the bars are solid.
    lavagna.setDrawWidth(2);
    for (int i = 0; i < 7; ++i) {
        const Nome& n = nomiFerri[i];
        const QString nome = QString::fromUtf8(n.testo);
        lavagna.Linea(kFerri[i].x1, kFerri[i].y1, kFerri[i].x2, kFerri[i].y2);
        lavagna.Scrivi(n.finoA ? n.x - lavagna.DimensioniTesto(nome).width() : n.x, n.y, nome);
    }
    // The joist's section: its base, the lattice's and the added bars.
    lavagna.setDrawWidth(1);
    lavagna.setDrawStyle(Lavagna::Stile::Continua);
    lavagna.Linea(1050, 100, 1250, 100);
    lavagna.LineaContinua(1250, 130);
    lavagna.LineaContinua(1050, 130);
    lavagna.LineaContinua(1050, 100);
    lavagna.setFillStyle(Lavagna::Riempimento::Pieno);
    for (const Tondino& t : kTondini) lavagna.Cerchio(t.x, t.y, t.raggio);
    lavagna.setFillStyle(Lavagna::Riempimento::Trasparente);
    lavagna.setDrawWidth(2);
    lavagna.Linea(1100, 115, 1147, 250);
    lavagna.Linea(1198, 115, 1153, 250);
    // The names of the added bars after their leaders: the site bar's two
    // lines either side of its leader's end, the integrative bars' below
    // theirs, one to each side so that they stand apart.
    lavagna.setDrawWidth(1);
    lavagna.Linea(1150, 150, 1200, 200);
    Scrivi(lavagna, {1200 + stacco, 200 + riga, "Aggiuntivo"});
    Scrivi(lavagna, {1200 + stacco, 200, "di cantiere"});
    const QString primo = QString::fromUtf8("Integrativo n° 1");
    lavagna.Linea(1120, 115, 1120, 80);
    lavagna.Scrivi(1120 + 2 * stacco - lavagna.DimensioniTesto(primo).width(), 80 - stacco, primo);
    lavagna.Linea(1180, 115, 1180, 80);
    Scrivi(lavagna, {1180 - 2 * stacco, 80 - stacco, "Integrativo n° 2"});
    Scrivi(lavagna, {1000, 400, "Ferri inferiori Traliccio"});
    Scrivi(lavagna, {1100, 370, "2 ∅ 5"});
    return "SCHEMA DI INPUT DATI";
}

QString DisegnaArmature(const EsitoSolaioTraliccio* progetto, Lavagna& lavagna) {
    if (progetto == nullptr || !progetto->completato || !(progetto->armature.luce > 0))
        return DisegnaSchemaInput(lavagna);
    const ArmatureSolaio& armature = progetto->armature;
    Prepara(lavagna);
    DisegnaProspetto(lavagna, "Luce netta " + Lunghezza(armature.luce));
    lavagna.setDrawWidth(2);

    // clang-format off
    static constexpr Testo kInferiori[] = {
        {400, 50, "Integrativo n° 1"}, {400, 125, "Integrativo n° 2"}, {400, 200, "Aggiuntivo"},
    };
    // clang-format on
    for (int i = 0; i < 3; ++i) {
        if (armature.diametri[i] == 0)
            continue;
        const double y = kInferiori[i].y;
        const double meta = armature.lunghezze[i] / armature.luce * kScalaLuce / 2;
        lavagna.Linea(kCentro - meta, y, kCentro + meta, y);
        Scrivi(lavagna, kInferiori[i]);
        ScriviFerro(lavagna, 400, kCentro, y, armature.diametri[i], armature.lunghezze[i]);
    }

    // Rows 4 to 7: short left, short right, long left, long right, each with
    // its place in the design's bars (short and long at the left, then at the
    // right). The part over the support is drawn at a fixed length, only the
    // span part to scale.
    struct Moncone {
        int ferro;
        double y;
        bool sinistro;
        double incastro;
    };
    const std::array<Moncone, 4> monconi{{
        {3, 350, true, progetto->IncastroCortoSin},
        {5, 350, false, progetto->IncastroCortoDex},
        {4, 275, true, progetto->IncastroLungoSin},
        {6, 275, false, progetto->IncastroLungoDex},
    }};
    for (const Moncone& m : monconi) {
        const double diametro = armature.diametri[m.ferro];
        if (diametro == 0)
            continue;
        const double lunghezza = armature.lunghezze[m.ferro];
        const double campata = (lunghezza - m.incastro) / armature.luce * kScalaLuce;
        const double gancio = m.sinistro ? 110 : 895;
        if (m.sinistro)
            lavagna.Linea(110, m.y, 150 + campata, m.y);
        else
            lavagna.Linea(850 - campata, m.y, 895, m.y);
        lavagna.Linea(gancio, m.y - 10, gancio, m.y);
        // The part over the support on its wall, between the hook and the
        // reference line; the span part just inside the span.
        lavagna.setFontSize(6);
        const QString incastro = Centimetri(m.incastro);
        const QString campo = Centimetri(lunghezza - m.incastro);
        ScriviCentimetri(lavagna, (m.sinistro ? 130 : 872.5) - lavagna.DimensioniTesto(incastro).width() / 2, m.y,
                         incastro);
        const double stacco = Lavagna::kStaccoRichiamo * lavagna.DimensioniPixel().width();
        ScriviCentimetri(lavagna,
                         m.sinistro ? 170 : std::min(790.0, 850 - stacco - lavagna.DimensioniTesto(campo).width()), m.y,
                         campo);
        lavagna.setFontSize(8);
        ScriviFerro(lavagna, m.sinistro ? 160 : 625, m.sinistro ? 260 : 725, m.y, diametro, lunghezza);
    }
    return "DISEGNO ARMATURE";
}

}  // namespace velto
