#!/usr/bin/env bash
# The placing step of the start command (scripts/colloca.sh), run against a
# fresh folder: it creates the folder and places every example configuration
# file and every help file of the build, byte for byte; a file the user
# already has there, or a link in its place, is never written, also when the
# step runs again.
#   colloca_test.sh <colloca.sh> <build folder>
set -u
colloca=$1
costruzione=$2
radice=$(cd "$(dirname "$colloca")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
lavoro=$tmp/lavoro/veltoprog

fallito() {
    echo "FALLITO: $*" >&2
    exit 1
}

aiuto=(avvertenze.html manuale.html NORME.html inarcassa.html BALCONI.PDF SOLAIATRALICCIO.PDF)
for f in "${aiuto[@]}"; do
    [ -s "$costruzione/aiuto/$f" ] || fallito "la compilazione non ha prodotto aiuto/$f"
done

# The user's own files, before the first placing.
mkdir -p "$lavoro"
printf 'mie tariffe\r\n' > "$lavoro/CAC.CFG"
printf 'mia pagina' > "$lavoro/manuale.html"
ln -s "$tmp/altrove" "$lavoro/NORME.html"

for volta in prima seconda; do
    bash "$colloca" "$lavoro" "$costruzione" || fallito "colloca.sh ($volta volta)"
    [ "$(cat "$lavoro/CAC.CFG")" = "$(printf 'mie tariffe\r\n')" ] || fallito "CAC.CFG dell'utente sovrascritto"
    [ "$(cat "$lavoro/manuale.html")" = "mia pagina" ] || fallito "manuale.html dell'utente sovrascritto"
    [ -L "$lavoro/NORME.html" ] && [ ! -e "$tmp/altrove" ] || fallito "scritto attraverso il collegamento NORME.html"
    for cfg in "$radice"/config/*.CFG; do
        nome=$(basename "$cfg")
        [ "$nome" = CAC.CFG ] && continue
        cmp -s "$cfg" "$lavoro/$nome" || fallito "$nome non collocato"
    done
    for f in "${aiuto[@]}"; do
        [ "$f" = manuale.html ] || [ "$f" = NORME.html ] && continue
        cmp -s "$costruzione/aiuto/$f" "$lavoro/$f" || fallito "$f non collocato"
    done
done

# A folder that does not exist yet is created.
bash "$colloca" "$tmp/nuova" "$costruzione" || fallito "colloca.sh in una cartella nuova"
for f in "${aiuto[@]}"; do
    cmp -s "$costruzione/aiuto/$f" "$tmp/nuova/$f" || fallito "$f non collocato nella cartella nuova"
done
echo ok
