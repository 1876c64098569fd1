#pragma once
// The program's one message box. Titles and texts are shown exactly as given
// (blanks and line feeds included); the buttons say "OK", "Annulla", "Sì" and
// "No", whatever translations the machine has. Tests install a responder
// that records every box and answers it instead of the user.
#include <QString>
#include <functional>

namespace velto {

enum class Icona { Nessuna, Critica, Domanda, Esclamativa, Informazione };
enum class Pulsanti { OK, OKAnnulla, SiNo, SiNoAnnulla };
enum class Risposta { OK, Annulla, Si, No };

struct MessaggioMostrato {
    QString testo;
    QString titolo;  // empty: the box has no title of its own
    Icona icona;
    Pulsanti pulsanti;
};

// Shows a modal message box and returns the button pressed. With no title of
// its own the box carries the program's name, as the platform does.
Risposta Messaggio(const QString& testo, Pulsanti pulsanti = Pulsanti::OK, Icona icona = Icona::Nessuna,
                   const QString& titolo = QString());

// The program's warning box, titled "  ATTENZIONE !! ": the exclamation icon
// and O.K. unless told otherwise.
Risposta Attenzione(const QString& testo, Icona icona = Icona::Esclamativa, Pulsanti pulsanti = Pulsanti::OK);

// Test hook: every box goes to `risponditore` instead of the screen. An empty
// function restores the real boxes.
using Risponditore = std::function<Risposta(const MessaggioMostrato&)>;
void ImpostaRisponditore(Risponditore risponditore);

}  // namespace velto
