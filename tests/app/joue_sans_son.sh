#!/usr/bin/env bash
# The real program, in an X display of its own on a machine without any sound output: a
# competition is analysed, its first deal opened in the deal analysis window, 3NT by South
# chosen, and West leads the three of diamonds, a card that gives a trick, with the sound on.
# The card must be judged and the program live on, then quit cleanly: a judgement sound never
# brings it down. The clicks are at the windows' design positions (a 1024 x 768 screen).
# Usage: joue_sans_son.sh PLIOSCOPE PLIOSCOPE-CLI EXAMPLES-FOLDER
set -euo pipefail
programme=$1
cli=$2
exemples=$3

if [ -z "${PLIO_AFFICHAGE_PROPRE:-}" ]; then
  exec env PLIO_AFFICHAGE_PROPRE=1 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
    bash "$0" "$@"
fi

dossier=$(mktemp -d)
pid=
termine() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$dossier"
}
trap termine EXIT
echoue() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$dossier/Plioscope/Files" "$dossier/Plioscope/Texte"
printf 'anglais\n' >"$dossier/Plioscope/Texte/langue.txt"
fichier="$dossier/Plioscope/Files/Club_Exemple_TPP.pbn"
cp "$exemples/Club_Exemple_TPP.pbn" "$fichier"
"$cli" analyse "$fichier" --jobs 2 >/dev/null

# No sound server to be found, nothing of the user's environment.
env -u XDG_RUNTIME_DIR -u PULSE_SERVER -u PLIOSCOPE_SITE_URL appdata="$dossier" \
  APPDATA="$dossier" PULSE_SERVER="unix:$dossier/aucun-son" HOME="$dossier" \
  PLIOSCOPE_SITE_URL="http://127.0.0.1:9/" QT_QPA_PLATFORM=xcb \
  "$programme" >"$dossier/sortie.txt" 2>&1 &
pid=$!

vivant() {
  kill -0 "$pid" 2>/dev/null || { cat "$dossier/sortie.txt" >&2; echoue "the program died: $1"; }
}
visible() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
attend() {
  for _ in $(seq 1 300); do
    vivant "waiting for \"$1\""
    [ -n "$(visible "$1")" ] && return 0
    sleep 0.2
  done
  echoue "no window \"$1\""
}
clique() {
  xdotool mousemove "$1" "$2" click "${3:-1}"
  sleep 0.3
}
blanc() {
  import -window root -crop "1x1+$1+$2" txt:- | grep -q 'srgb(255,255,255)\|white'
}

attend "Plioscope"
sleep 1
clique 902 340 # Analyze a file
attend "Choose a file"
xdotool mousemove 360 21 click --repeat 2 --delay 80 1 # the competition file
attend "Tournament analysis"
clique 95 730 # Analyze the deal
attend "Analysis of a deal"
clique 198 128 # 3NT
clique 143 280 # South
clique 118 332 # Validate
# West's three of diamonds, once the opening position is solved: the card lands on the table.
for _ in $(seq 1 60); do
  vivant "before the lead"
  clique 440 300
  blanc 525 330 && break
  sleep 1
done
blanc 525 330 || echoue "the card was never played"
# The verdict and its sound come with the card; the program must still be there after them.
sleep 3
vivant "after a wrong card with the sound on"
clique 190 688 # Quit
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$pid" 2>/dev/null && { import -window root "${PLIO_CAPTURE:-/dev/null}" || true; echoue "the program did not quit"; }
wait "$pid" || echoue "the program ended with status $?"
pid=
echo "the wrong card was judged without sound and the program quit cleanly"
