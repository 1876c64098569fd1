#!/usr/bin/env bash
# The built program on a real X display (Xvfb), as a user starts it:
# 1. 1024 x 768, empty folder: the splash closes at a key press, the main
#    window stays, REDDITI.PER and UTENTE.DAG hold their first contents;
#    then the start command's placing step puts the help in the folder and
#    AIUTO, NOTE OPERATIVE opens its page in the help window.
# 2. 1023 x 768, empty folder: the refusal is shown, Enter ends the
#    program, nothing is written.
# 3. Two copies on one folder: the second says so and ends at Enter, every
#    file of the folder as it was; a copy on another folder starts beside
#    the first; the first, killed, leaves its claim on the folder behind, and
#    the next copy started there takes it over.
# Every wait is bounded; the displays are chosen free by Xvfb itself.
#   avvio_xvfb.sh <veltoprog> <colloca.sh> <build folder>
set -u
programma=$1
colloca=$2
costruzione=$3
tmp=$(mktemp -d)
pid_x=""
pid_p=""   # the copy of the program started last
copie=()   # every copy started on the display

pulisci() {
    for p in "${copie[@]}"; do
        kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
    done
    [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null && wait "$pid_x" 2>/dev/null
    copie=()
    pid_p=""
    pid_x=""
}
trap 'pulisci; rm -rf "$tmp"' EXIT

fallito() {
    echo "FALLITO: $*" >&2
    exit 1
}

# attendi <secondi> <comando...>: retries the command every 0.2 s.
attendi() {
    local limite=$(( $1 * 5 ))
    shift
    for (( i = 0; i < limite; i++ )); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.2
    done
    return 1
}

# avvia_x <larghezza>x<altezza>: a new Xvfb; sets DISPLAY.
avvia_x() {
    : > "$tmp/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
    pid_x=$!
    attendi 20 test -s "$tmp/display" || fallito "Xvfb $1 non parte"
    export DISPLAY=":$(head -n 1 "$tmp/display")"
}

finestra() { xdotool search --onlyvisible --name "$1"; }
conta_principali() { [ "$(finestra '^VELTO 2002' | wc -l)" -eq "$1" ]; }
# The program's windows on screen (the splash has no title to search by).
finestre() { xdotool search --onlyvisible --classname veltoprog 2>/dev/null | sort; }
conta_finestre() { [ "$(finestre | wc -l)" -eq "$1" ]; }

avvia_programma() {
    mkdir -p "$tmp/$1"
    (cd "$tmp/$1" && exec env HOME="$tmp" QT_QPA_PLATFORM=xcb "$programma") >>"$tmp/$1.log" 2>&1 &
    pid_p=$!
    copie+=("$pid_p")
}

# The names, sizes, times and contents of a folder's files.
stato() { (cd "$1" && find . -printf '%P %s %T@\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort); }

# Enter on the refusal ATTENZIONE: the program that shows it ends, with no failure.
chiudi_rifiuto() {
    premi "$(finestra '^ATTENZIONE$' | head -n 1)" Return
    attendi 10 bash -c "! kill -0 $pid_p" || fallito "il programma non termina dopo il rifiuto"
    wait "$pid_p"
    esito=$?
    [ "$esito" -eq 0 ] || fallito "uscita $esito"
}

premi() { xdotool windowfocus --sync "$1" key "$2"; }

command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fallito "servono Xvfb e xdotool"

# --- 1. first start on 1024 x 768 ---
avvia_x 1024x768
avvia_programma primo
attendi 30 finestra '^VELTO 2002' || fallito "la finestra principale non compare"
principale=$(finestra '^VELTO 2002' | head -n 1)
attendi 30 conta_finestre 2 || fallito "la presentazione non compare"
presentazione=$(finestre | grep -vx "$principale")
premi "$presentazione" a
attendi 10 conta_finestre 1 || fallito "la presentazione non si chiude"
sleep 0.5
kill -0 "$pid_p" 2>/dev/null || fallito "il programma si è chiuso"
finestra '^VELTO 2002' >/dev/null || fallito "manca la finestra principale"
[ "$(finestre)" = "$principale" ] || fallito "altre finestre aperte: la presentazione o i programmi"

cd "$tmp/primo" || fallito "cartella"
# The claim on the folder is there as long as the program works.
[ "$(ls -A | LC_ALL=C sort | tr '\n' ' ')" = ".veltoprog.lock REDDITI.PER UTENTE.DAG " ] ||
    fallito "file nella cartella: $(ls -A)"
printf '"01/01/1940","01/01/1979","M",0\r\n' > "$tmp/redditi"
for i in $(seq 17); do printf '0\r\n'; done >> "$tmp/redditi"
for i in $(seq 10); do printf '""\r\n'; done > "$tmp/utente"
printf '"","","","Ingegnere"\r\n' >> "$tmp/utente"
cmp REDDITI.PER "$tmp/redditi" || fallito "REDDITI.PER"
cmp UTENTE.DAG "$tmp/utente" || fallito "UTENTE.DAG"
bash "$colloca" "$tmp/primo" "$costruzione" || fallito "colloca.sh"
# The menus have no shortcut keys: a click opens FILE, the leftmost menu;
# Left goes round to AIUTO, the rightmost, whose first item is chosen.
xdotool mousemove --window "$principale" 15 10 click 1
attendi 10 conta_finestre 2 || fallito "il menu FILE non si apre"
xdotool key Left
sleep 0.5
xdotool key Return
attendi 30 finestra '^NOTE OPERATIVE$' || fallito "la pagina NOTE OPERATIVE non si apre"
cd "$tmp"
pulisci

# --- 2. a screen one pixel too narrow ---
avvia_x 1023x768
avvia_programma secondo
attendi 30 finestra '^ATTENZIONE$' || fallito "il rifiuto non compare"
chiudi_rifiuto
[ -z "$(ls -A "$tmp/secondo")" ] || fallito "file scritti: $(ls -A "$tmp/secondo")"
pulisci

# --- 3. two copies on one folder ---
avvia_x 1024x768
avvia_programma terzo
prima=$pid_p
attendi 30 conta_principali 1 || fallito "la prima copia non parte"
attendi 30 conta_finestre 2 || fallito "la presentazione della prima copia non compare"
attendi 10 test -s "$tmp/terzo/UTENTE.DAG" || fallito "la prima copia non scrive UTENTE.DAG"
cartella_prima=$(stato "$tmp/terzo")
avvia_programma terzo
attendi 30 finestra '^ATTENZIONE$' || fallito "la seconda copia nella stessa cartella non avvisa"
chiudi_rifiuto
[ "$(stato "$tmp/terzo")" = "$cartella_prima" ] || fallito "la seconda copia ha cambiato la cartella"
kill -0 "$prima" 2>/dev/null || fallito "la prima copia si è chiusa"
conta_principali 1 || fallito "una seconda finestra principale"

avvia_programma quarto
attendi 30 conta_principali 2 || fallito "la copia in un'altra cartella non parte"
attendi 10 test -s "$tmp/quarto/UTENTE.DAG" || fallito "la copia in un'altra cartella non scrive UTENTE.DAG"
finestra '^ATTENZIONE$' >/dev/null && fallito "la copia in un'altra cartella avvisa"

kill -KILL "$prima"
wait "$prima" 2>/dev/null
attendi 10 conta_principali 1 || fallito "la prima copia non termina"
[ "$(head -n 1 "$tmp/terzo/.veltoprog.lock")" = "$prima" ] || fallito "la presa della copia uccisa non resta"
avvia_programma terzo
attendi 30 conta_principali 2 || fallito "la presa della copia uccisa non è ripresa"
finestra '^ATTENZIONE$' >/dev/null && fallito "la copia dopo quella uccisa avvisa"
[ "$(head -n 1 "$tmp/terzo/.veltoprog.lock")" = "$pid_p" ] || fallito "la presa non è della nuova copia"
echo "ok"
