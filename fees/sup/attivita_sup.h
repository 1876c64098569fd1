#pragma once
// The six services of the procedure-support fee (the homogeneous activities
// of Tabella B6), their aliquots, the service flags of a case and the
// economic-incentive percentage. The data window shows the captions and the
// statement prints them from here.
#include <array>
#include <cstdint>
#include <string>

namespace velto {

inline constexpr int ServiziSUP = 6;

struct ServizioSUP {
    const char* didascalia;
    const char* suggerimento;
    int aliquota;  // percent
};

// By service 1 to 6 at index 0 to 5.
// clang-format off
inline constexpr std::array<ServizioSUP, ServiziSUP> kServiziSUP = {{
    {"Pre progetto e fattibilità intervento", "Art. 8 commi a,b,c ( D.P.R. 554/99)", 30},
    {"Supervisione, coordinamento e verifica alla progettazione", "Art. 8 commi e,f,o, p  ( D.P.R. 554/99)", 15},
    {"Supervisione alla Direzione Lavori", "Art. 8 commi l,r,t,v,y,z  ( D.P.R. 554/99)", 10},
    {"Supervisione alla Sicurezza", "Art. 8 commi n,u  ( D.P.R. 554/99)", 5},
    {"Funzioni Amministrative", "Art. 8 commi d,g,h,i,m,q,s,w  ( D.P.R. 554/99)", 10},
    {"Validazione Progetto", "Artt. 46,47  ( D.P.R. 554/99)", 30},
}};
// clang-format on

// Service flags: six characters, character i "1" when service i + 1 is
// performed, "0" when it is not.
inline const std::string kNessunServizioSUP = "000000";
bool FlagServiziValidi(const std::string& flag);
// Whether service `indice` (0 to 5) counts in `flag`.
bool ServizioSvolto(const std::string& flag, int indice);

// Sums of the aliquots of the services that count: all six, the design
// services (1, 2, 6) and the works-direction services (3, 4, 5).
double AliquotaTotaleSUP(const std::string& flag);
double AliquotaProgettazioneSUP(const std::string& flag);
double AliquotaDirezioneLavoriSUP(const std::string& flag);

// The percentage of economic incentive for the works amount `importo` (Euro)
// and the complexity option 1 to 4: the size aliquot of the amount's band
// (each band includes its upper bound) plus the complexity aliquot, 1.5 for
// option 4 whatever the amount; another option adds nothing.
double IncentivoSUP(double importo, std::int16_t opzione);

}  // namespace velto
