/*
 * Holds the tariff's nine classes of works as a fixed table: for each class, its description and
 * its lettered category texts in order. Lookups take a class number from 1 to 9 and a category
 * index from 0. Every lookup checks its bounds and returns 0 or an empty view outside them, so
 * callers may pass any integer without the table being indexed out of range. The returned views
 * point into string literals held by a namespace-scope array, so they stay valid for the whole
 * run.
 */
#include "classi_tariffa.h"

#include <array>
#include <vector>

namespace velto {

namespace {

// One row of the table: a class with its categories. Classes 5 and 8 have an empty vector, which
// makes NumeroCategorie return 0 for them.
struct Classe {
    std::string_view testo;
    // Ordered by letter: index 0 is the "a" text, index 1 the "b" text, and so on.
    std::vector<std::string_view> categorie;
};

// Texts exactly as the tariff dialog has always shown them, spelling included.
const std::array<Classe, 9> kClassi = {{
    {"1 - COSTRUZIONI RURALI , INDUSTRIALI , CIVILI , ARTISTICHE E DECORATIVE.",
     {
         "a - Costruzioni  informate a grande semplicità, fabbricati rurali, magazzini , edifici industriali semplici e senza particolari esigenze tecniche, capannoni, baracche , edifici provvisori senza importanza e simili. Solai in  cemento armato o solettoni in laterizi per case di abitazione appoggiate su murature ordinarie per portate normali fino a 5 metri.",
         "b - Edifici industriali di importanza costruttiva corrente. Edifici rurali di importanza speciale. Scuole, piccoli ospedali, case popolari prigioni, macelli,cimiteri,mercati, stazioni e simili qualora siano di media importanza, organismi costruttivi in metallo.",
         "c - Edifici di cui alla lettera b) quando siano di importanza maggiore, scuole importanti ed istituti superiori, bagni e costruzioni di carattere  sportivo, edifici di abitazione civile e di commercio, villini semplici e simili.",
         "d - Palazzi e case signorili , ville e villini signorili, giardini, palazzi pubblici importanti, teatri, cinema, chiese, banche,alberghi, edifici provvisori di carattere decorativo , serre ornamentali, ed in genere tutti gli edifici di  rilevante importanza tecnica ed architettonica. Costruzioni industriali con caratteristiche speciali e di peculiare importanza tecnica. Restauri artistici e piani regolatori parziali.",
         "e - Costruzioni di carattere prettamente artistico e monumentale. Chioschi ,padiglioni, fontane, altari, monumenti commemorativi, costruzioni funerarie. Decorazione esterna o interna ed arredamento di edifici  e di ambienti. Disegno di mobili, opere artistiche in metallo, in vetro, ecc.",
         "f - Strutture o parti di strutture complesse in cemento armato.",
         "g - Strutture o parti di strutture in  cemento armato  richiedente speciale studio tecnico, ivi comprese le strutture antisismiche.",
     }},
    {"2 - IMPIANTI INDUSTRIALI COMPLETI e cioè macchinario , apparecchi,  servizi generali ed annessi, necessari allo svolgimento dell'industria  e  compresi i  fabbricati , quando  questi siano  parte  integrante del macchinario e dei dispositivi industriali.",
     {
         "a - Impianti per le industrie molitorie, cartarie ,alimentari, delle fibre tessili naturali, del legno del cuoio e simili.",
         "b - Impianti dell'industria chimica inorganica, della preparazione e distillazione  dei combustibili, impianti siderurgici, officine meccaniche , cantieri navali , fabbriche di cemento, calce, laterizi, vetrerie e ceramiche, impianti per l'industria della fermentazione, chimico alimentari , tintorie.",
         "c - Impianti  dell'industria chimica  organica , della piccola industria chimica speciale, impianti di metallurgia ( esclusi  quelli relativi al ferro ), impianti per la preparazione ed il trattamento dei minerali per la sistemazione e coltivazione di cave e miniere.",
     }},
    {"3 - IMPIANTI DI SERVIZI GENERALI interni a stabilimenti industriali od a costruzioni o gruppi di costruzioni civili, e cioè macchinario, apparecchi ed annessi non strettamente legati al diagramma tecnico e non facenti parti di opere complessivamente considerate nelle precedenti classi.",
     {
         "a - Impianti  per la produzione e distribuzione del vapore, dell'energia elettrica e della forza motrice, per l'approvvigionamento, la preparazione e la distribuzione di acqua  nell'interno di edifici o per scopi industriali, impianti sanitari, impianti di fognatura domestica od industriale ed opere relative al trattamento delle acque di rifiuto.",
         "b - Impianti per la produzione e la  distribuzione del freddo , dell' aria compressa, del vuoto impianti di riscaldamento, di inumidimento e ventilazione , trasporti meccanici.",
         "c - Impianti di illuminazione, telefoni, segnalazioni, controlli, ecc.",
     }},
    {"4 - IMPIANTI ELETTRICI.",
     {
         "a - Impianti termoelettrici , impianti dell'elettrochimica e della elettrometallurgia.",
         "b - Centrali idroelettriche, stazioni di trasformazione e di  conversione,impianti di trazione elettrica.",
         "c - Impianti di  linee e reti  per trasmissione e distribuzione di energia elettrica, telegrafia, telefonia, radiotelegrafia e radiotelefonia.",
     }},
    {"5 - MACCHINE ISOLATE E LORO PARTI.", {}},
    {"6 - FERROVIE E STRADE.",
     {
         "a - Strade ordinarie , linee tramviarie e strade ferrate in pianura e collina, escluse le opere d'arte di importanza da compensarsi a parte.",
         "b - Strade ordinarie, linee tramviarie e ferrovie di montagna o comunque con  particolari difficoltà di studio, escluse le opere d'arte di importanza e le stazioni di tipi speciali, da compensarsi a parte. Impianti teleferici e funicolari.",
     }},
    {"7 - BONIFICHE, IRRIGAZIONI, IMPIANTI IDRAULICI per  produzione  di energia elettrica e per forza motrice, OPERE PORTUALI E DI NAVIGAZIONE INTERNA SISTEMAZIONE  DI CORSI  D'ACQUA E DI BACINI MONTANI , opere analoghe , escluse le opere d'arte di importanza da computarsi a parte.",
     {
         "a - Bonifiche ed irrigazioni e deflusso naturale , sistemazione  di corsi d'acqua e di bacini montani.",
         "b - Bonifiche ed irrigazioni con sollevamento meccanico di acqua( esclusi i macchinari). Derivazioni di acqua per forza motrice, e produzione di energia elettrica.\"",
         "c - Opere di navigazione interna e portuali.",
     }},
    {"8 - IMPIANTI PER PROVVISTA , CONDOTTA , DISTRIBUZIONE D'ACQUA -  FOGNATURE URBANE.", {}},
    {"9 - PONTI , MANUFATTI ISOLATI, STRUTTURE SPECIALI.",
     {
         "a - Ponti di muratura o di legname, costruzioni ed edifici per opere idrauliche, strutture in legno o metallo di tipo ordinario.",
         "b - Dighe, conche. elevatori.  Ponti di ferro.  Opere  metalliche  di tipo speciale di notevole importanza costruttiva e richiedenti calcolazioni particolari.",
         "c - Gallerie, opere sotterranee e subacquee, fondazioni speciali.",
     }},
}};

}  // namespace

// Class numbers start at 1 and the array at 0. Class 6 reads kClassi[5] and returns 2. Class 0 or
// 10 returns 0 without touching the array.
int NumeroCategorie(int classe) {
    // The cast from size_t to int cannot overflow: the largest vector, class 1, holds 7 texts.
    return classe >= 1 && classe <= 9 ? static_cast<int>(kClassi[classe - 1].categorie.size()) : 0;
}

// The same mapping from 1-based class to 0-based row; outside 1 to 9 the result is a
// default-constructed, empty view.
std::string_view TestoClasse(int classe) {
    return classe >= 1 && classe <= 9 ? kClassi[classe - 1].testo : std::string_view();
}

// The bound comes from NumeroCategorie, which also covers a bad class. For class 12 it gives 0, so
// every categoria fails the test and the array is never indexed. For class 1, categoria 6 is the
// "g" text and categoria 7 returns empty.
std::string_view TestoCategoria(int classe, int categoria) {
    if (categoria < 0 || categoria >= NumeroCategorie(classe))
        return {};
    // This line is reached only with classe in 1 to 9 and categoria below that class's count, so
    // both indexes are in range.
    return kClassi[classe - 1].categorie[categoria];
}

}  // namespace velto
