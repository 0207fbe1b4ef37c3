#!/bin/sh
# `plioscope-cli review` run as a user would, on the review fixture (seven games of one deal:
# North Ann, East Bob, South Cid, West Dan; the figures are worked out in tests/review). The
# summary, a player's and a pair's boards, the JSON with judge's card values, and the refusals.
# Usage: review.sh PATH_TO_PLIOSCOPE_CLI SOURCE_DIR
cli="$1"
seance="$2/tests/review/fixtures/Seance.pbn"
. "$(dirname "$0")/constats.sh"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
bac_a_sable "$dossier/bac"
# The program's language is English: the texts follow it unless --lang says otherwise.
mkdir -p "$APPDATA/Plioscope/Texte"
printf 'anglais\r\n' >"$APPDATA/Plioscope/Texte/langue.txt"

sortie=$("$cli" review "$seance" --jobs 2)
compare "$?" 0 "review exit code"
compare "$(echo "$sortie" | head -1)" "Review of 7 games: 3 judged, 4 left out." "review, first line"
# Boards, declared, lost, per declared, defended, lost, leads, lost, claims, per board.
ligne() { echo "$sortie" | awk -v nom="$1" '$1 == nom { $2 = ""; print }'; }
compare "$(ligne Dan)" "Dan  3 0 0 – 3 3 3 2 0 1.00" "West lost 2 on lead and 1 in defence"
compare "$(ligne Cid)" "Cid  3 3 1 0.33 0 0 0 0 1 0.33" "South lost 1 as declarer and 1 by his claim"
compare "$(ligne Ann)" "Ann  3 0 0 – 0 0 0 0 1 0.00" "the dummy loses nothing by cards"
compare "$(echo "$sortie" | awk '$1 ~ /^(Ann|Bob|Cid|Dan)$/ { printf "%s ", $1 }')" "Ann Bob Cid Dan " \
    "players by tricks lost per board"
compare "$(echo "$sortie" | grep '^  Dan:')" \
    "  Dan: board 1, 2 tricks (JC, trick 1); board 2, 1 trick (JC, trick 2)" "West's costliest boards"
compare "$(echo "$sortie" | sed -n '/^Games left out:/,$p')" "Games left out:
  board 4: card 2 (9D) is a revoke
  board 5: card 1 (AS) is not in the hand to play
  board 6: passed out
  board 7: no play record" "the games left out and why"
compare "$("$cli" review "$seance" --jobs 1)" "$sortie" "one job gives the same review"

joueur=$("$cli" review "$seance" --player Cid | sed -n '/^board 2:/,/^$/p')
compare "$joueur" "board 2: 4S by South (Cid); double dummy 11, result 11
  Cid: declarer, lost 1
  JC, trick 2, West (Dan): 1 trick
* 3H, trick 3, South (Cid): 1 trick
  claim at trick 4: as due" "a player's board"
compare "$("$cli" review "$seance" --player Cid | grep -A3 '^board 3:')" \
    "board 3: 4S by South (Cid); double dummy 11, result 10
  Cid: declarer, lost 0
  no card cost a trick
  claim at trick 2: 1 trick fewer than due, claimed by the declarer" "a claim short of what was due"

json=$("$cli" review "$seance" --json)
compare "$?" 0 "review --json exit code"
paire=$(echo "$json" | grep -o '"name":"Dan","pair":[0-9]*' | grep -o '[0-9]*$')
compare "$("$cli" review "$seance" --pair "$paire" | grep -A1 '^board 1:' | tail -1)" \
    "  Pair $paire: defence, lost 2" "a pair's board"
cartes=$("$cli" judge --pbn "$seance" --board 2 --json 2>/dev/null | grep -o '"cards":\[[^]]*\]')
compare "$(echo "$json" | grep -o '"cards":\[[^]]*\]' | sed -n 2p)" "$cartes" \
    "the JSON has judge's card values"
compare "$(echo "$json" | grep -c '"board":"3"[^[]*"result":10,"claim":-1,"lead_cost":0')" 1 \
    "the claim's own figure"
compare "$("$cli" review "$seance" --lang fr | head -1)" "Revue de 7 donnes : 3 jugées, 4 écartées." \
    "review in French"
rm "$APPDATA/Plioscope/Texte/langue.txt"
compare "$("$cli" review "$seance" | head -1)" "Revue de 7 donnes : 3 jugées, 4 écartées." \
    "review in French when the program has no language file"
printf 'anglais\r\n' >"$APPDATA/Plioscope/Texte/langue.txt"

"$cli" review "$seance" --player Eve >/dev/null 2>&1
compare "$?" 1 "a player not in the file exits 1"
erreur=$("$cli" review "$2/examples/Club_Exemple_TPP.pbn" 2>&1 >/dev/null)
compare "$?" 1 "a competition file of the program exits 1"
compare "$erreur" "$2/examples/Club_Exemple_TPP.pbn is a competition file of the program: it records no card play" \
    "a competition file of the program records no card play"
# The same games without their play records: nothing to review.
awk '/^\[Play/ { jeu = 1; next } /^\*/ && jeu { jeu = 0; next } !jeu' "$seance" >"$dossier/sans_jeu.pbn"
erreur=$("$cli" review "$dossier/sans_jeu.pbn" 2>&1 >/dev/null)
compare "$?" 1 "a session without play records exits 1"
compare "$erreur" "$dossier/sans_jeu.pbn records no card play: no game to review" \
    "a session without play records says so"
"$cli" review "$dossier/absent.pbn" >/dev/null 2>&1
compare "$?" 1 "a missing file exits 1"
"$cli" review "$seance" --player Dan --pair 1 >/dev/null 2>&1
compare "$?" 2 "--player with --pair exits 2"

bilan
