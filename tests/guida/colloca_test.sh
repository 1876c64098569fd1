#!/usr/bin/env bash
# The placing step of the start command (scripts/colloca.sh), run against a
# fresh folder: it creates the folder and places every example configuration
# file and every help file of the build, byte for byte. A configuration file
# the user already has there, or a link in its place, is never written; a
# help page or note that differs from the build's is replaced by a new file
# renamed into place (never written in place, never through a link), one
# that is equal stays the same file; cases and statements are not touched,
# and no temporary file is left, also when the step runs again. A page that
# differs in a single byte is replaced, whatever the folder's name.
#   colloca_test.sh <colloca.sh> <build folder>
set -u
colloca=$1
costruzione=$2
radice=$(cd "$(dirname "$colloca")/.." && pwd)
tmp=$(mktemp -d)
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
lavoro=$tmp/lavoro/veltoprog

fallito() {
    echo "FALLITO: $*" >&2
    exit 1
}

aiuto=(avvertenze.html manuale.html NORME.html inarcassa.html BALCONI.PDF SOLAIATRALICCIO.PDF)
for f in "${aiuto[@]}"; do
    [ -s "$costruzione/aiuto/$f" ] || fallito "la compilazione non ha prodotto aiuto/$f"
done

# The user's own files before the placing: tables, a case and its statement,
# the pages of an older build (one also known by a second name, one only
# read), a link in place of a page and of a table, and a page already equal.
mkdir -p "$lavoro"
printf 'mie tariffe\r\n' > "$lavoro/CAC.CFG"
ln -s "$tmp/altrove.cfg" "$lavoro/TUS.CFG"
printf 'caso\r\n' > "$lavoro/INP_PDL.DAP"
printf 'parcella\r\n' > "$lavoro/OUT_PDL.DOC"
printf 'pagina vecchia' > "$lavoro/manuale.html"
ln "$lavoro/manuale.html" "$tmp/manuale_vecchio"
printf 'nota vecchia' > "$lavoro/BALCONI.PDF"
chmod a-w "$lavoro/BALCONI.PDF"
ln -s "$tmp/altrove.html" "$lavoro/NORME.html"
cp "$costruzione/aiuto/inarcassa.html" "$lavoro/inarcassa.html"
uguale=$(stat -c %i "$lavoro/inarcassa.html")

for volta in prima seconda; do
    bash "$colloca" "$lavoro" "$costruzione" || fallito "colloca.sh ($volta volta)"
    [ "$(cat "$lavoro/CAC.CFG")" = "$(printf 'mie tariffe\r\n')" ] || fallito "CAC.CFG dell'utente sovrascritto"
    [ -L "$lavoro/TUS.CFG" ] && [ ! -e "$tmp/altrove.cfg" ] || fallito "TUS.CFG dell'utente toccato"
    [ "$(cat "$lavoro/INP_PDL.DAP")" = "$(printf 'caso\r\n')" ] || fallito "caso toccato"
    [ "$(cat "$lavoro/OUT_PDL.DOC")" = "$(printf 'parcella\r\n')" ] || fallito "parcella toccata"
    for cfg in "$radice"/config/*.CFG; do
        nome=$(basename "$cfg")
        [ "$nome" = CAC.CFG ] || [ "$nome" = TUS.CFG ] && continue
        cmp -s "$cfg" "$lavoro/$nome" || fallito "$nome non collocato"
    done
    for f in "${aiuto[@]}"; do
        [ -f "$lavoro/$f" ] && [ ! -L "$lavoro/$f" ] || fallito "$f non è un file"
        cmp -s "$costruzione/aiuto/$f" "$lavoro/$f" || fallito "$f non aggiornato ($volta volta)"
    done
    [ ! -e "$tmp/altrove.html" ] || fallito "scritto attraverso il collegamento NORME.html"
    [ "$(cat "$tmp/manuale_vecchio")" = "pagina vecchia" ] || fallito "manuale.html riscritto sul posto"
    [ "$(stat -c %i "$lavoro/inarcassa.html")" = "$uguale" ] || fallito "inarcassa.html uguale sostituito"
    nomi=$(cd "$lavoro" && ls -A | sort)
    attesi=$( (cd "$radice/config" && ls -- *.CFG; printf '%s\n' "${aiuto[@]}" INP_PDL.DAP OUT_PDL.DOC) | sort)
    [ "$nomi" = "$attesi" ] || fallito "file inattesi nella cartella: $(comm -3 <(echo "$nomi") <(echo "$attesi"))"
done

# A page of a newer build replaces the placed one at the next start.
nuova=$tmp/costruzione_nuova
mkdir -p "$nuova/aiuto"
cp "$costruzione"/aiuto/* "$nuova/aiuto/"
printf '<html><body>nuova</body></html>' > "$nuova/aiuto/avvertenze.html"
bash "$colloca" "$lavoro" "$nuova" || fallito "colloca.sh con una compilazione nuova"
cmp -s "$nuova/aiuto/avvertenze.html" "$lavoro/avvertenze.html" || fallito "avvertenze.html nuova non collocata"

# A page changed in one byte, its size the same, is placed anew; the others,
# equal, stay the same files, also in a folder whose name holds a blank, a
# backslash and a line break.
strano="$tmp/cartella con \\ e"$'\n'"a capo"
bash "$colloca" "$strano" "$costruzione" || fallito "colloca.sh in una cartella dal nome strano"
for cartella in "$lavoro" "$strano"; do
    printf 'X' | dd of="$cartella/manuale.html" bs=1 seek=10 conv=notrunc status=none
    prima=$(stat -c %i "$cartella/NORME.html" "$cartella/BALCONI.PDF")
    bash "$colloca" "$cartella" "$costruzione" || fallito "colloca.sh dopo un byte cambiato"
    cmp -s "$costruzione/aiuto/manuale.html" "$cartella/manuale.html" || fallito "manuale.html cambiato non sostituito"
    [ "$(stat -c %i "$cartella/NORME.html" "$cartella/BALCONI.PDF")" = "$prima" ] || fallito "pagine uguali sostituite"
done

# A folder in the name of a page is left alone, with a word on stderr; the
# other files are still placed.
mkdir -p "$tmp/cartella/manuale.html"
bash "$colloca" "$tmp/cartella" "$costruzione" 2> "$tmp/errori" || fallito "colloca.sh con una cartella manuale.html"
[ -d "$tmp/cartella/manuale.html" ] && [ -z "$(ls -A "$tmp/cartella/manuale.html")" ] || fallito "cartella manuale.html toccata"
grep -q "manuale.html" "$tmp/errori" || fallito "nessun avviso per la cartella manuale.html"
cmp -s "$costruzione/aiuto/NORME.html" "$tmp/cartella/NORME.html" || fallito "NORME.html non collocato accanto alla cartella"

# A folder that does not exist yet is created.
bash "$colloca" "$tmp/nuova" "$costruzione" || fallito "colloca.sh in una cartella nuova"
for f in "${aiuto[@]}"; do
    cmp -s "$costruzione/aiuto/$f" "$tmp/nuova/$f" || fallito "$f non collocato nella cartella nuova"
done
echo ok
