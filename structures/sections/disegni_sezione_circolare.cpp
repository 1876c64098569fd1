#include "disegni_sezione_circolare.h"

#include <algorithm>
#include <cmath>

#include "formato_migliaia.h"
#include "lavagna.h"

namespace velto {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kCentro = 5;
constexpr double kRaggio = 3.5;  // the outer radius at any scale
constexpr double kYTop = kCentro + kRaggio + 0.2;
constexpr double kYBot = kCentro - kRaggio + 0.2;
constexpr double kAsseDiagramma = 25.5;

// arccos of a ratio that rounding may push just past ±1.
double Arcocoseno(double rapporto) { return std::acos(std::clamp(rapporto, -1.0, 1.0)); }

// Horizontal chords of a circle of radius r whose top is at yCima, for the
// angles from the top da, da + passo, ... up to a; angles counted by steps so
// that none drifts.
void Corde(Lavagna& lavagna, double r, double yCima, double da, double a, double passo, QRgb colore) {
    for (int k = 0;; ++k) {
        const double phi = da + k * passo;
        if (phi > a)
            break;
        const double y = yCima - r * (1 - std::cos(phi));
        lavagna.Linea(kCentro - r * std::sin(phi), y, kCentro + r * std::sin(phi), y, colore);
    }
}

QString Area(double area) { return QString::fromStdString(FormatoSchema(area, "####.00")) + " cmq."; }
QString Tensione(double tensione) { return QString::fromStdString(FormatoSchema(tensione, "####.0")) + " kg/cmq."; }

// Length in the diagram of a stress whose allowable value is drawn `piena`
// long: beyond the allowable it is red at that length. An allowable of 0
// leaves no scale: a stress of 0 is drawn 0 long, any other is beyond it.
double Lunghezza(double tensione, double ammissibile, double piena, QRgb& colore) {
    const bool oltre = std::fabs(tensione) > ammissibile;
    colore = oltre ? kRosso : kNero;
    if (oltre)
        return piena;
    return ammissibile > 0 ? std::fabs(tensione) / (ammissibile / piena) : 0;
}

}  // namespace

void DisegnaSezione(const StatoSezioneCircolare& stato, Lavagna& lavagna) {
    lavagna.setBackColor(kBianco);
    lavagna.setDrawWidth(1);
    lavagna.Cerchio(kCentro, kCentro, 4);
    lavagna.ArcoConRaggi(kCentro, kCentro, 4, kPi, kPi + 0.001, kBlu);
    lavagna.Scrivi(1.75, 5.8, "Re");  // between the dotted circles
    lavagna.setDrawStyle(Lavagna::Stile::Punteggiata);
    lavagna.Cerchio(kCentro, kCentro, 3.5, kRosso);
    lavagna.Cerchio(kCentro, kCentro, 2.5, kRosso);
    lavagna.setDrawStyle(Lavagna::Stile::Continua);
    lavagna.ArcoConRaggi(kCentro, kCentro, 3.5, 0, 0.001, kRosso);
    lavagna.ArcoConRaggi(kCentro, kCentro, 2.5, 3 * kPi / 2, 3 * kPi / 2 + 0.001, kRosso);
    lavagna.Scrivi(6, 5, "R1");
    lavagna.Scrivi(4.1, 4.5, "R2");
    lavagna.setDrawWidth(3);
    lavagna.Linea(4.8, 8.7, 5.2, 8.7);
    lavagna.Linea(4.8, 1.2, 5.2, 1.2);
    lavagna.setDrawWidth(1);
    if (stato.TipoSezione == "ANULARE") {
        lavagna.Cerchio(kCentro, kCentro, 2);
        lavagna.ArcoConRaggi(kCentro, kCentro, 2, kPi / 2, kPi / 2 + 0.001, kBlu);
        lavagna.Scrivi(5.2, 6, "Ri");
    }
}

void DisegnaTensioni(StatoSezioneCircolare& stato, Lavagna& lavagna) {
    const auto& r = stato.Risultati;
    const double De = stato.DiametroEsterno, R = De / 2, Ri = stato.DiametroInterno / 2;
    const double s = De / 7;
    stato.ScalaDisegno = s;
    const double x = r[1], yN = kYTop - x / s;
    const double r1 = stato.DiametroAnello1 / (2 * s), r2 = stato.DiametroAnello2 / (2 * s);
    const double ri = stato.DiametroInterno / (2 * s);
    const bool positivo = stato.MomentoFlettente >= 0;
    const bool anulare = stato.TipoSezione == "ANULARE";

    lavagna.Cls();
    lavagna.setDrawWidth(1);
    // Compressed zone; under a negative moment its chords are placed from
    // 8.5, as the program has always drawn them.
    const double theta = Arcocoseno(1 - x / R);
    if (positivo)
        Corde(lavagna, kRaggio, kYTop, 0, theta, 0.1, kVerde);
    else
        Corde(lavagna, kRaggio, 8.5, theta, kPi, 0.1, kVerde);

    // The hole, where it lies in the compressed zone, white on any background.
    if (anulare && Ri > 0) {
        const double y0 = positivo ? kYTop : 8.5;
        const double cimaForo = y0 - (kRaggio - ri);
        const double c = Arcocoseno((R - x) / Ri);
        if (positivo && x > R + Ri)
            Corde(lavagna, ri, cimaForo, 0, kPi, 0.001, kBianco);
        else if (positivo && x > R - Ri)
            Corde(lavagna, ri, cimaForo, 0, c, 0.001, kBianco);
        else if (!positivo && x < R - Ri)
            Corde(lavagna, ri, cimaForo, 0, kPi, 0.001, kBianco);
        else if (!positivo && x < R + Ri)
            Corde(lavagna, ri, cimaForo, c, kPi, 0.001, kBianco);
    }

    lavagna.Cerchio(kCentro, kCentro, kRaggio);
    lavagna.Linea(4.8, kCentro, 5.2, kCentro);
    lavagna.Linea(kCentro, 5.2, kCentro, 4.8);
    if (anulare)
        lavagna.Cerchio(kCentro, kCentro, ri);

    lavagna.Linea(0.5, yN, 26, yN, kBlu);
    lavagna.Scrivi(26.5, yN + 0.5, "asse neutro");
    lavagna.Linea(kAsseDiagramma, kYBot, kAsseDiagramma, kYTop, kNero);

    lavagna.setDrawStyle(Lavagna::Stile::Punteggiata);
    if (stato.AreaAnello1 != 0)
        lavagna.Cerchio(kCentro, kCentro, r1, kBlu);
    if (stato.AreaAnello2 != 0)
        lavagna.Cerchio(kCentro, kCentro, r2, kBlu);
    lavagna.setDrawStyle(Lavagna::Stile::Continua);
    // Each area after the end of its leader.
    if (stato.AreaAnello1 != 0) {
        lavagna.Linea(kCentro + r1, kCentro, kCentro + r1 + 5.2, kCentro);
        lavagna.ScriviDopo(kCentro + r1 + 5.2, kCentro, Area(stato.AreaAnello1));
    }
    if (stato.AreaAnello2 != 0) {
        lavagna.Linea(kCentro + r2, kCentro, 10.2, 3);
        lavagna.ScriviDopo(10.2, 3, Area(stato.AreaAnello2));
    }

    // Group 2 is placed from 8.3, 0.4 below where group 1 would stand.
    const double y1 = kYTop - stato.DistanzaConcentrata1 / s;
    const double y2 = 8.3 - stato.DistanzaConcentrata2 / s;
    lavagna.setDrawWidth(3);
    if (stato.AreaConcentrata1 != 0)
        lavagna.Linea(4.8, y1, 5.2, y1);
    if (stato.AreaConcentrata2 != 0)
        lavagna.Linea(4.8, y2, 5.2, y2);
    lavagna.setDrawWidth(1);
    if (stato.AreaConcentrata1 != 0) {
        lavagna.Linea(kCentro, y1, 6, y1 + 1);
        lavagna.ScriviDopo(6, y1 + 1, Area(stato.AreaConcentrata1));
    }
    if (stato.AreaConcentrata2 != 0) {
        lavagna.Linea(kCentro, y2, 7, y2 - 0.7);
        lavagna.ScriviDopo(7, y2 - 0.7, Area(stato.AreaConcentrata2));
    }

    // Concrete at the compressed edge, then back to the axis.
    lavagna.setDrawWidth(2);
    const double livello = positivo ? kYTop : kYBot;
    const double v = positivo ? r[2] : r[3];
    const double lunghezzaCls = Lunghezza(v, stato.TensAmmCls, 4, stato.ColoreTensione);
    lavagna.Linea(kAsseDiagramma, livello, kAsseDiagramma + lunghezzaCls, livello, stato.ColoreTensione);
    lavagna.setDrawWidth(1);
    lavagna.LineaContinua(kAsseDiagramma, yN, kNero);
    // Its figure from the axis, or left of it as far as a long one needs.
    lavagna.Scrivi(lavagna.InizioDentro(kAsseDiagramma, Tensione(v)), positivo ? kYTop + 0.8 : kYBot - 0.1,
                   Tensione(v));

    // The largest steel tension at the depth of the bar that carries it.
    lavagna.setDrawWidth(2);
    const double w = r[10];
    const double lunghezzaAcciaio = Lunghezza(w, stato.TensAmmAcciaio, 8, stato.ColoreTensione);
    double profondita = 0;
    switch (static_cast<int>(r[12])) {
    case 1:
    case 2: profondita = positivo ? R + stato.DiametroAnello1 / 2 : R - stato.DiametroAnello1 / 2; break;
    case 3:
    case 4: profondita = positivo ? R + stato.DiametroAnello2 / 2 : R - stato.DiametroAnello2 / 2; break;
    case 5: profondita = positivo ? stato.DistanzaConcentrata1 : stato.DistanzaConcentrata2; break;
    case 6: profondita = positivo ? stato.DistanzaConcentrata2 : stato.DistanzaConcentrata1; break;
    default: break;
    }
    const double yd = kYTop - profondita / s;
    lavagna.Linea(kAsseDiagramma, yd, kAsseDiagramma - lunghezzaAcciaio, yd, stato.ColoreTensione);
    // Its label ends before the diagram's axis.
    const double larghezza = lavagna.DimensioniTesto(Tensione(w)).width();
    lavagna.Scrivi(
        std::min(kAsseDiagramma - lunghezzaAcciaio, kAsseDiagramma - 3 * lavagna.DimensioniPixel().width() - larghezza),
        positivo ? yd - 0.2 : yd + 0.8, Tensione(w));
    lavagna.setDrawWidth(1);
}

}  // namespace velto
