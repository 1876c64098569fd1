#pragma once
// The case files of a fee kind in its tests: their names as the menu's
// dispatch sets them, the header's bytes in Lire and in Euro, a case written
// back as an entry saves it, a file the reader must refuse, texts that must
// read back as written, the advances of a new case.
//
//   ImpostaParcella("XXX", true);                     // INP_XXX.DAP, INT_XXX.DAP
//   ScriviByte("INP_XXX.DAP", byte);
//   EXPECT_EQ(Riscritto(LeggiCasoXXX("INP_XXX.DAP"), RecordCasoXXX), byte);
//   Rifiutato("INP_XXX.DAP", rotto, LeggiCasoXXX);    // an error naming the file
//   TestiRiletti("INP_XXX.DAP", byte, LeggiCasoXXX, RecordCasoXXX);
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "cartella_temporanea.h"
#include "errore_file.h"
#include "file_dati.h"
#include "record_acconti.h"
#include "testi_ambigui.h"
#include "velto_gen.h"

namespace velto::test {

// The advances line of a new case.
inline const std::string kAccontiNuovi = "0,0,\"\",1\r\n";

// The four texts of a case header: client, subject, two notes.
using Testata = std::array<std::string, 4>;

// The header of a Lire case: one text a line.
inline std::string IntestazioneLire(const Testata& testi) {
    std::string byte;
    for (const std::string& testo : testi) byte += "\"" + testo + "\"\r\n";
    return byte;
}

// The header of a Euro case: the four texts on one line.
inline std::string IntestazioneEuro(const Testata& testi) {
    return "\"" + testi[0] + "\",\"" + testi[1] + "\",\"" + testi[2] + "\",\"" + testi[3] + "\"\r\n";
}

// Sets `Gen` as the dispatch does for fee code `codice`: the currency, the
// case file INP_<codice>.DAP and its header INT_<codice>.DAP (INP_<codice>_E.DAP
// and INT_<codice>_E.DAP in Euro). The rest of `Gen` stays as it is.
inline void ImpostaParcella(const std::string& codice, bool lire) {
    Gen.CodiceParcella = codice;
    Gen.ModoLire = lire ? -1 : 0;
    const std::string fine = lire ? ".DAP" : "_E.DAP";
    Gen.FileDati = "INP_" + codice + fine;
    Gen.NomeFileIntestazione = "INT_" + codice + fine;
}

// `testo` with its line `n` (from 1) replaced by `riga`.
inline std::string ConRiga(const std::string& testo, int n, const std::string& riga) {
    std::size_t inizio = 0;
    for (int i = 1; i < n && inizio != std::string::npos; ++i) {
        inizio = testo.find("\r\n", inizio);
        if (inizio != std::string::npos)
            inizio += 2;
    }
    const std::size_t fine = inizio == std::string::npos ? inizio : testo.find("\r\n", inizio);
    if (fine == std::string::npos) {
        ADD_FAILURE() << "no line " << n << " in " << testo;
        return testo;
    }
    return testo.substr(0, inizio) + riga + testo.substr(fine);
}

// `testo` with the first `da` in it replaced by `a`.
inline std::string Sostituito(std::string testo, const std::string& da, const std::string& a) {
    const std::size_t dove = testo.find(da);
    if (dove == std::string::npos) {
        ADD_FAILURE() << "no " << da << " in " << testo;
        return testo;
    }
    return testo.replace(dove, da.size(), a);
}

// The bytes of `caso` as an entry saves it: its records written by `record`,
// then its advances line.
template <class Caso>
std::string Riscritto(const Caso& caso, void (*record)(ScritturaDati&, const Caso&)) {
    ScritturaDati scrittura("RISCRITTO.DAP");
    record(scrittura, caso);
    ScriviRecordAcconti(scrittura, caso.Acconti);
    return scrittura.byte();
}

// `byte` written as `file` (none: no such file) is refused by `leggi` with an
// error naming the file; where `motivo` is given, the error's reason holds it.
inline void Rifiutato(const std::string& file, const std::optional<std::string>& byte,
                      const std::function<void(const std::filesystem::path&)>& leggi, const std::string& motivo = {}) {
    SCOPED_TRACE("file: " + byte.value_or("none"));
    std::filesystem::remove(file);
    if (byte)
        ScriviByte(file, *byte);
    try {
        leggi(file);
        ADD_FAILURE() << "read";
    } catch (const ErroreFile& errore) {
        EXPECT_EQ(errore.file(), file);
        EXPECT_NE(errore.motivo().find(motivo), std::string::npos) << errore.motivo();
    }
}
template <class Caso>
void Rifiutato(const std::string& file, const std::optional<std::string>& byte,
               Caso (*leggi)(const std::filesystem::path&), const std::string& motivo = {}) {
    const auto leggiCaso = [leggi](const std::filesystem::path& letto) { leggi(letto); };
    Rifiutato(file, byte, leggiCaso, motivo);
}

// The case of `byte`, saved as an entry saves it with each of kTestiAmbigui
// as the text of its advances line, reads back with that text, and is
// written back byte for byte: its reader takes the file as the Windows-1252
// it was written in.
template <class Caso>
void TestiRiletti(const std::string& file, const std::string& byte,
                  std::type_identity_t<Caso (*)(const std::filesystem::path&)> leggi,
                  void (*record)(ScritturaDati&, const Caso&)) {
    ScriviByte(file, byte);
    Caso caso = leggi(file);
    for (const std::string& testo : kTestiAmbigui) {
        SCOPED_TRACE(testo);
        caso.Acconti.TipoRiduzione = testo;
        ScritturaDati scrittura(file);
        record(scrittura, caso);
        ScriviRecordAcconti(scrittura, caso.Acconti);
        scrittura.salva();
        const Caso letto = leggi(file);
        EXPECT_EQ(letto.Acconti.TipoRiduzione, testo);
        EXPECT_EQ(Riscritto(letto, record), LeggiByte(file));
    }
}

// The advances a case read without its advances line has: a new case's.
inline void AccontiNuovi(const RecordAcconti& acconti) {
    EXPECT_EQ(acconti.PercRiduzione, 0);
    EXPECT_EQ(acconti.Acconti, 0);
    EXPECT_EQ(acconti.TipoRiduzione, "");
    EXPECT_EQ(acconti.BaseRiduzione, 1);
}

}  // namespace velto::test
