#pragma once
// The drawings of the circular-section check on a Lavagna: the sketch of a
// circle or an annulus with its radii named, and after a calculation the
// section to scale with its compressed zone, neutral axis, bar rings, the two
// concentrated groups and the stress diagram. They read the window's state
// (StatoSezioneCircolare) and write only its drawing members.
//
//   DisegnaSezione(stato, lavagna);   // a type chosen: fixed sketch
//   DisegnaTensioni(stato, lavagna);  // after status 0 and a moment not 0
// The surface comes with its user scale (x 0 to 30, y 0 to 10 upwards), its
// point size and, for the result, its background colour and solid lines; the
// drawings change its content, pen width and line style only (the sketch
// also sets the background to white).
#include <QRgb>
#include <QString>
#include <array>

namespace velto {

class Lavagna;

// The members of frmVER_FLESS_C1 that its calculation fills and its drawings
// read; the last two belong to the drawings.
struct StatoSezioneCircolare {
    QString TipoSezione;  // "CIRCOLARE", "ANULARE" or empty before a choice
    double TensAmmCls = 0, TensAmmAcciaio = 0;
    double DiametroEsterno = 0, DiametroInterno = 0;
    double AreaAnello1 = 0, AreaAnello2 = 0, DiametroAnello1 = 0, DiametroAnello2 = 0;
    double AreaConcentrata1 = 0, AreaConcentrata2 = 0, DistanzaConcentrata1 = 0, DistanzaConcentrata2 = 0;
    double MomentoFlettente = 0;    // kg·cm
    std::array<double, 12> Dati{};  // layout of VerificaFlessioneSezioneCircolare
    std::array<double, 13> Risultati{};

    double ScalaDisegno = 0;  // cm of section per drawing unit
    QRgb ColoreTensione = 0;
};

void DisegnaSezione(const StatoSezioneCircolare& stato, Lavagna& lavagna);
void DisegnaTensioni(StatoSezioneCircolare& stato, Lavagna& lavagna);

}  // namespace velto
