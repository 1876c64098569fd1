#pragma once
// The start-up's own clock, read by hand when measuring: with the
// environment variable VELTO_TRACCIA_AVVIO set, each step writes on stderr
// the milliseconds since main() began, the last one when the main window's
// first frame is out; VELTO_TRACCIA_AVVIO=esci also ends the program there,
// so that a profiler sees the start-up alone. Unset, it does nothing.
//
//   TracciaAvvio traccia;
//   traccia.Tappa("moduli");
//   traccia.PrimoQuadro(finestra);   // after the first show
class QWidget;

namespace velto {

class TracciaAvvio {
public:
    TracciaAvvio();
    void Tappa(const char* nome) const;
    void PrimoQuadro(QWidget& finestra) const;

private:
    long long inizio_ = 0;  // milliseconds of the monotonic clock
    bool attiva_ = false;
    bool esci_ = false;
};

}  // namespace velto
