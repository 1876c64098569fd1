#pragma once
// The drawings of the flanged-section check on a Lavagna: the sketch of the
// chosen shape, and after a calculation the section to scale with its neutral
// axis, compressed zone, bars and stress diagram. They read the window's
// state (StatoSezioneT) and write only its drawing members.
//
//   DisegnaSezione(stato, lavagna);      // a shape chosen: fixed sketch
//   CalcolaScalaDisegno(stato, lavagna); // after status 0: scale, outline,
//                                        // then DisegnaTensioni
// The surface comes with its user scale (x 0 to 30, y 0 to 10 upwards), its
// background colour and solid lines; the drawings change its content, pen
// width and point size only.
#include <QRgb>
#include <QString>
#include <array>

namespace velto {

class Lavagna;

// The members of frmVER_FLESS_T1 that its calculation fills and its drawings
// read; the last four belong to the drawings.
struct StatoSezioneT {
    QString TipoSezione;  // "RETTANGOLARE", "AT", "ATROVESCIA", "DOPPIAT"
    int NumeroVertici = 0;
    std::array<double, 31> Dati{};  // layout of VerificaFlessioneSezioneT
    std::array<double, 31> Risultati{};
    double TensAmmAcciaio = 0;
    double TensAmmCls = 0;
    double TensMaxTrazione = 0;
    double TensMaxCompressione = 0;

    double ScalaDisegno = 0;                        // cm of section per drawing unit
    std::array<double, 21> VerticeX{}, VerticeY{};  // outline, from 1
    QRgb ColoreTensione = 0;
};

void DisegnaSezione(const StatoSezioneT& stato, Lavagna& lavagna);
void CalcolaScalaDisegno(StatoSezioneT& stato, Lavagna& lavagna);
void DisegnaTensioni(StatoSezioneT& stato, Lavagna& lavagna);

// cm per drawing unit for height H and widest part Bmax: H/6, raised by whole
// centimetres until Bmax/s < 15.
double ScalaPerSezione(double H, double Bmax);

}  // namespace velto
