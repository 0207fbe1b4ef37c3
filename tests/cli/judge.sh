#!/bin/sh
# `plioscope-cli judge` run as a user would: a card play judged from the command line, the same
# play read from a PBN file's play record, and the refusals of bad cards and bad usage.
# Usage: judge.sh PATH_TO_PLIOSCOPE_CLI SOURCE_DIR
cli="$1"
pbn="$2/tests/dealanalysis/fixtures/Jeu.pbn"
. "$(dirname "$0")/constats.sh"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
bac_a_sable "$dossier/bac"

# South plays in no trump; West leads. North's queen on the ten of spades costs a trick, and
# East's heart switch gives it back.
donne="N:AQ2.AK3.A876.K54 KJ3.Q876.K32.Q32 T98.J92.QJ4.AJ76 7654.T54.T95.T98"
attendu="Start: 11
1 W 8C 11 0
2 N 4C 11 0
3 E QC 11 0
4 S AC 11 0
5 S TS 11 0
6 W 4S 11 0
7 N QS 10 1
8 E KS 10 0
9 E 6H 11 1"
compare "$("$cli" judge "$donne" NT S 8C 4C QC AC TS 4S QS KS 6H 2>&1)" "$attendu" "judge, text"

# North declares seven spades with every top card: nothing can cost a trick.
haute="N:AKQJ.AKQ.AKQ.AKQ T98.JT9.JT9.JT98 7654.876.876.765 32.5432.5432.432"
compare "$("$cli" judge "$haute" S N 8S 4S 2S AS --json)" \
    '{"start":13,"cards":[{"seat":"E","card":"8S","tricks":13,"cost":0},{"seat":"S","card":"4S","tricks":13,"cost":0},{"seat":"W","card":"2S","tricks":13,"cost":0},{"seat":"N","card":"AS","tricks":13,"cost":0}]}' \
    "judge --json"
compare "$("$cli" judge "$haute" S N --json)" '{"start":13,"cards":[]}' "judge without cards"

erreur=$("$cli" judge "$haute" S N 8S 4S 5H 2>&1 >/dev/null)
compare "$?" 2 "a revoke exits 2"
compare "$erreur" "card 3 (5H) is a revoke" "a revoke is named by its position"
erreur=$("$cli" judge "$haute" S N 8S AS 2>&1 >/dev/null)
compare "$?" 2 "a card not held exits 2"
compare "$erreur" "card 2 (AS) is not in the hand to play" "a card not held is named"
"$cli" judge "$haute" S N 8S ZZ >/dev/null 2>&1
compare "$?" 2 "a word that is no card exits 2"
"$cli" judge "$haute" X N >/dev/null 2>&1
compare "$?" 2 "a bad strain exits 2"
"$cli" judge "$haute" S Q >/dev/null 2>&1
compare "$?" 2 "a bad declarer exits 2"
"$cli" judge "$haute" S >/dev/null 2>&1
compare "$?" 2 "a missing declarer exits 2"

# The PBN file: board 1 has a play record, board 2 has none and is skipped with a note.
sortie=$("$cli" judge --pbn "$pbn" 2>"$dossier/notes")
compare "$?" 0 "judge --pbn exit code"
compare "$(echo "$sortie" | head -3)" "Board 1: 6NT by S, result 13
Start: 13
1 W 2C 13 0" "judge --pbn, first game"
compare "$(echo "$sortie" | grep -c '^[0-9]')" 11 "judge --pbn, eleven cards played"
compare "$(cat "$dossier/notes")" "board 2: no play record, skipped" "judge --pbn notes the skipped game"
compare "$("$cli" judge --pbn "$pbn" --board 1 --json 2>/dev/null | grep -o '"board":"1","contract":"6NT","declarer":"S","result":13,"start":13')" \
    '"board":"1","contract":"6NT","declarer":"S","result":13,"start":13' "judge --pbn --json"
"$cli" judge --pbn "$pbn" --board 9 >/dev/null 2>&1
compare "$?" 1 "a board not in the file exits 1"
"$cli" judge --pbn "$dossier/absent.pbn" >/dev/null 2>&1
compare "$?" 1 "a missing file exits 1"
sed 's/^C3 CK C9 C6/C3 CK H9 C6/' "$pbn" >"$dossier/renonce.pbn"
erreur=$("$cli" judge --pbn "$dossier/renonce.pbn" 2>&1 >/dev/null)
compare "$?" 2 "a revoke in a play record exits 2"
compare "$(echo "$erreur" | head -1)" "board 1: card 6 (9H) is a revoke" "a revoke in a file is named"
"$cli" judge --pbn "$pbn" "$haute" S N >/dev/null 2>&1
compare "$?" 2 "--pbn with a deal exits 2"

bilan
