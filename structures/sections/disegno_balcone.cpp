/*
 * Draws one of three fixed balcony schemes that are held as data. A Schema holds two lists. Its
 * Elementi are polylines at a pen width plus symbols, drawn black at 8 points. Its Nomi are labels
 * drawn blue at 10 points, each with its leader strokes. SchemaDelTipo builds the three schemes
 * once from shared pieces such as the wall breaks, the slab front and the common dimensions.
 * DisegnaBalcone clears the surface, draws every element and then every name, and sends each
 * polyline through Traccia.
 */
#include "disegno_balcone.h"

#include <vector>

#include "lavagna.h"

namespace velto {

namespace {

struct Punto {
    double x, y;
};

// A polyline at a pen width; a rectangle is its closed outline.
struct Tratto {
    // Pen width handed to setDrawWidth. Traccia reads punti[0] and punti[1] unconditionally, so
    // every Tratto must have at least two points.
    int larghezza;
    std::vector<Punto> punti;
};

struct Testo {
    double x, y;
    // A string literal; the schemes keep only the pointer.
    const char* testo;
};

// An element of a scheme: its strokes, then its symbol.
struct Elemento {
    std::vector<Tratto> tratti;
    std::vector<Testo> testi;
};

struct Nome {
    Testo testo;
    // Leader strokes drawn after the label, from the label towards the part it names.
    std::vector<Tratto> richiami;
};

struct Schema {
    std::vector<Elemento> elementi;
    std::vector<Nome> nomi;
};

// Five points, with the first repeated last so the outline closes. Rettangolo(2, 1, 6.5, 13, 7) is
// the slab front from x 1 to 13 and y 6.5 to 7.
Tratto Rettangolo(int larghezza, double x1, double y1, double x2, double y2) {
    return {larghezza, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}};
}

Tratto Segmento(int larghezza, double x1, double y1, double x2, double y2) { return {larghezza, {{x1, y1}, {x2, y2}}}; }

// Ticks across a horizontal dimension line, from y1 to y2 at each x.
std::vector<Tratto> TacchePerX(std::vector<double> xs, double y1, double y2) {
    std::vector<Tratto> tacche;
    for (double x : xs) tacche.push_back(Segmento(1, x, y1, x, y2));
    return tacche;
}

// Ticks across a vertical dimension line, from x1 to x2 at each y.
std::vector<Tratto> TacchePerY(std::vector<double> ys, double x1, double x2) {
    std::vector<Tratto> tacche;
    for (double y : ys) tacche.push_back(Segmento(1, x1, y, x2, y));
    return tacche;
}

// The dimension line goes first among the strokes, followed by the ticks. tacche is taken by
// value, so inserting at its front changes only this copy.
Elemento Quota(Tratto linea, std::vector<Tratto> tacche, std::vector<Testo> testi) {
    tacche.insert(tacche.begin(), linea);
    return {tacche, testi};
}

// The strokes that two or three kinds share.
const Elemento kRotture = {{{1, {{16, 9}, {17, 9}, {17.4, 8.8}, {17.8, 9.8}, {18.4, 9}, {20, 9}}},
                            {1, {{16, 1}, {17, 1}, {17.4, 0.5}, {17.8, 1.4}, {18.4, 1}, {20, 1}}}},
                           {}};
const Elemento kLastraFronte = {{Rettangolo(2, 1, 6.5, 13, 7)}, {}};
// Ticks at 1, 4.5, 9.5 and 13 split the 12 units along the wall into Ls, L and Ls. It is shared by
// the corbel and beam schemes.
const Elemento kLunghezzeLungoIlMuro = Quota(Segmento(1, 1, 2.15, 13, 2.15), TacchePerX({1, 4.5, 9.5, 13}, 2, 2.3),
                                             {{2.6, 2.1, "Ls"}, {6.6, 2.1, "L"}, {10.9, 2.1, "Ls"}});
const Elemento kSpessoreLastra =
    Quota(Segmento(1, 14, 7, 14, 6.5), TacchePerY({7, 6.5}, 13.9, 14.1), {{14.2, 7.1, "S"}});
// There is only one tick, at x 18. The other end lies on the wall face at x 20, which Muro draws
// through y 2 because every yBasso used is 4 or more.
const Elemento kPresa = Quota(Segmento(1, 18, 2, 20, 2), {Segmento(1, 18, 1.8, 18, 2.2)}, {{18.5, 1.9, "Pm"}});
// Starts at the wall face x 20, so, like kPresa, it needs a tick only at its outer end, x 26.
const Elemento kAggetto = Quota(Segmento(1, 20, 2, 26, 2), {Segmento(1, 26, 1.8, 26, 2.2)}, {{22.5, 1.9, "Lm"}});
const Elemento kSportoLastra =
    Quota(Segmento(1, 20, 8.25, 28, 8.25), {Segmento(1, 28, 8.1, 28, 8.5)}, {{24.1, 9.1, "La"}});

// The left face at x 16 runs the full height from 9 to 1. The right face at x 20 is broken between
// yAlto and yBasso where the slab or support enters the wall. Muro(7, 6) leaves the 1-unit gap of
// the plain slab.
Elemento Muro(double yAlto, double yBasso) {
    return {{Segmento(2, 16, 9, 16, 1), Segmento(2, 20, 9, 20, yAlto), Segmento(2, 20, yBasso, 20, 1)}, {}};
}

Elemento Putrella(double x) {
    return {{Segmento(5, x, 6.4, x + 1, 6.4), Segmento(5, x, 5.1, x + 1, 5.1), Segmento(5, x + 0.5, 6.4, x + 0.5, 5.1)},
            {}};
}

const Nome kMuro = {{17.1, 8.6, "Muro"}, {}};
const Nome kLastraDavanti = {{2, 8.8, "Lastra"}, {Segmento(1, 2.5, 8, 3.5, 6.8)}};
const Nome kLastraSezione = {{21.1, 9.6, "Lastra"}, {Segmento(1, 21.5, 8.8, 22, 6.8)}};

// The label sits below and to the right of the section, with a leader up to 22, 5.1 under the
// slab.
Nome Sostegno(const char* nome) { return {{25, 3.8, nome}, {Segmento(1, 24.8, 3.5, 22, 5.1)}}; }

// The three schemes are function-local statics, built on the first call and reused afterwards.
// Kind 1 gives the plain slab, kind 2 the corbels, and any other value the beams; DisegnaBalcone
// rejects kinds outside 1 to 3 before calling this.
const Schema& SchemaDelTipo(int tipo) {
    // In section the slab runs from x 18 inside the wall to x 26. It is Hi thick at the wall face
    // (y 7 down to 6) and thinner, He, at its outer edge.
    static const Schema lastra = {
        {
            kLastraFronte,
            {{{2, {{1, 6}, {13, 6}, {13, 6.5}}}, Segmento(2, 1, 6, 1, 6.5)}, {}},
            Quota(Segmento(1, 13.6, 7, 13.6, 6.5), TacchePerY({7, 6.5}, 13.5, 13.7), {{13.8, 7.1, "He"}}),
            Quota(Segmento(1, 15, 7, 15, 6), TacchePerY({7, 6}, 14.9, 15.1), {{15.2, 7.1, "Hi"}}),
            Quota(Segmento(1, 1, 5, 13, 5), TacchePerX({1, 13}, 4.8, 5.2), {{7, 4.8, "B"}}),
            Muro(7, 6),
            {{{2, {{18, 7}, {26, 7}, {26, 6.6}, {20, 6}, {18, 6}, {18, 7}}}}, {}},
            kRotture,
            Quota(Segmento(1, 17, 7, 17, 6), TacchePerY({7, 6}, 16.8, 17.2), {{16.2, 6.9, "Hi"}}),
            Quota(Segmento(1, 27, 7, 27, 6.5), TacchePerY({7, 6.5}, 26.8, 27.2), {{27.4, 7.1, "He"}}),
            Quota(Segmento(1, 18, 5, 20, 5), {Segmento(1, 18, 4.8, 18, 5.2)}, {{18.5, 4.9, "Pm"}}),
            Quota(Segmento(1, 20, 8, 26, 8), {Segmento(1, 26, 7.8, 26, 8.2)}, {{22.1, 7.9, "La"}}),
        },
        {kMuro, kLastraDavanti, kLastraSezione}};
    // The two corbels hang under the front of the slab from y 6.5 to 4. In section the corbel
    // tapers from the wall to x 26, with the slab on top of it from x 20 to 28.
    static const Schema mensole = {
        {
            kLastraFronte,
            {{Rettangolo(2, 4, 4, 5, 6.5), Rettangolo(2, 9, 4, 10, 6.5)}, {}},
            {{Segmento(1, 4, 5, 5, 5), Segmento(1, 9, 5, 10, 5)}, {}},
            kLunghezzeLungoIlMuro,
            {{Segmento(1, 4, 3, 5, 3), Segmento(1, 9, 3, 10, 3), Segmento(1, 4, 2.8, 4, 3.2),
              Segmento(1, 5, 2.8, 5, 3.2), Segmento(1, 9, 2.8, 9, 3.2), Segmento(1, 10, 2.8, 10, 3.2)},
             {{4.5, 3.85, "B"}, {9.5, 3.85, "B"}}},
            kSpessoreLastra,
            Muro(6.5, 4),
            {{{2, {{18, 6.5}, {26, 6.5}, {26, 5}, {20, 4}, {18, 4}, {18, 6.5}}}}, {}},
            {{{2, {{20, 6.5}, {20, 7}, {28, 7}, {28, 6.5}, {26, 6.5}}}}, {}},
            kRotture,
            Quota(Segmento(1, 17, 6.5, 17, 4), TacchePerY({6.5, 4}, 16.8, 17.2), {{16.2, 5.1, "Hi"}}),
            Quota(Segmento(1, 27, 6.5, 27, 5), TacchePerY({6.5, 5}, 26.8, 27.2), {{27.2, 6.1, "He"}}),
            kPresa,
            kAggetto,
            kSportoLastra,
        },
        {kMuro,
         kLastraDavanti,
         {{6, 5.8, "Mensole"}, {Segmento(1, 6.9, 5, 4.5, 4.5), Segmento(1, 6.9, 5, 9.5, 4.5)}},
         kLastraSezione,
         Sostegno("Mensola")}};
    // In section the beam flanges run from x 18 in the wall to x 26, under the slab that reaches x
    // 28.
    static const Schema putrelle = {{
                                        kLastraFronte,
                                        Putrella(4),
                                        Putrella(9),
                                        kLunghezzeLungoIlMuro,
                                        kSpessoreLastra,
                                        Muro(6.5, 5),
                                        kRotture,
                                        {{Rettangolo(2, 20, 6.5, 28, 7)}, {}},
                                        {{Segmento(5, 18, 6.4, 26, 6.4), Segmento(5, 18, 5.1, 26, 5.1)}, {}},
                                        {{Segmento(1, 18, 5.1, 18, 6.4), Segmento(1, 26, 5.1, 26, 6.4)}, {}},
                                        kPresa,
                                        kAggetto,
                                        kSportoLastra,
                                    },
                                    {kMuro, kLastraDavanti, kLastraSezione, Sostegno("Putrella")}};
    return tipo == 1 ? lastra : tipo == 2 ? mensole : putrelle;
}

// Each stroke sets its own width. The first segment is drawn with Linea; every later point is
// joined with LineaContinua from the end of the previous line, so the points must come in drawing
// order.
void Traccia(const Tratto& tratto, Lavagna& lavagna) {
    lavagna.setDrawWidth(tratto.larghezza);
    lavagna.Linea(tratto.punti[0].x, tratto.punti[0].y, tratto.punti[1].x, tratto.punti[1].y);
    for (size_t i = 2; i < tratto.punti.size(); ++i) lavagna.LineaContinua(tratto.punti[i].x, tratto.punti[i].y);
}

}  // namespace

void DisegnaBalcone(int tipo, Lavagna& lavagna) {
    // An unknown kind returns before Cls, so the surface keeps its content and pen state.
    if (tipo < 1 || tipo > 3)
        return;
    const Schema& schema = SchemaDelTipo(tipo);
    lavagna.Cls();
    lavagna.setForeColor(kNero);
    lavagna.setFontSize(8);
    // Solid lines are set here because other drawings on the same surface leave it dotted.
    lavagna.setDrawStyle(Lavagna::Stile::Continua);
    for (const Elemento& elemento : schema.elementi) {
        for (const Tratto& tratto : elemento.tratti) Traccia(tratto, lavagna);
        for (const Testo& testo : elemento.testi) lavagna.Scrivi(testo.x, testo.y, testo.testo);
    }
    // The names come after all elements so they lie on top, blue and larger.
    lavagna.setForeColor(kBlu);
    lavagna.setFontSize(10);
    for (const Nome& nome : schema.nomi) {
        lavagna.Scrivi(nome.testo.x, nome.testo.y, nome.testo.testo);
        for (const Tratto& richiamo : nome.richiami) Traccia(richiamo, lavagna);
    }
    // The surface is left at 8 points, the size of the symbols.
    lavagna.setFontSize(8);
}

}  // namespace velto
