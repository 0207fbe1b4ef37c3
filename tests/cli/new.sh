#!/bin/sh
# `plioscope-cli new` run as a user would: the file it writes, what it prints, its exit codes.
# Usage: new.sh PATH_TO_PLIOSCOPE_CLI HAND_RECORD_FIXTURE
cli="$1"
releve="$2"
dossier=$(mktemp -d)
bac=$(mktemp -d)
trap 'rm -rf "$dossier" "$dossier.out" "$bac"' EXIT
. "$(dirname "$0")/constats.sh"
bac_a_sable "$bac"


# Random deals with every default: XX_LL_99.pbn, named after its kind, one empty line per table.
"$cli" new "$dossier/club" --kind TPP --tables 3 --deals 17 --random --seed 5 >"$dossier.out" 2>&1
constate "random: exit 0" [ $? -eq 0 ]
constate "random: prints the file's path" grep -qx "$dossier/club/XX_LL_99.pbn" "$dossier.out"
f="$dossier/club/XX_LL_99.pbn"
constate "random: the nameless tournament is Tournoi_XX" grep -q '^\[Event "TPP-Tournoi_XX"\]' "$f"
constate "random: 17 boards numbered in order" [ "$(grep -c '^\[Board "' "$f")" -eq 17 ]
seizieme=$(grep -A6 '^\[Board "16"\]' "$f" | grep '^\[Dealer\|^\[Vulnerable' | tr -d '\r' | tr '\n' ' ')
constate "random: board 16 is dealt by West, East-West vulnerable" \
    [ "$seizieme" = '[Dealer "W"] [Vulnerable "EW"] ' ]
constate "random: every board has three result lines" [ "$(grep -c '^\[ScoreTable 3\]' "$f")" -eq 17 ]
"$cli" check "$f" >"$dossier.out" 2>&1
constate "random: the file reads back with complete deals" grep -qx "State: D" "$dossier.out"
mv "$f" "$dossier/premier.pbn"
"$cli" new "$dossier/club" --kind TPP --tables 3 --deals 17 --random --seed 5 >/dev/null 2>&1
constate "random: the same seed deals the same boards" cmp -s "$f" "$dossier/premier.pbn"

# An existing competition is never replaced.
"$cli" new "$dossier/club" --kind TPP --tables 3 --deals 17 --random >"$dossier.out" 2>&1
constate "existing file: exit 1" [ $? -eq 1 ]
constate "existing file: left as it was" cmp -s "$f" "$dossier/premier.pbn"

# Deals from a hand-record file: the first distinct boards with their own numbers, dealers and
# vulnerabilities; a character no file name may hold becomes "_" in the file name only.
"$cli" new "$dossier" --kind TPP --tables 2 --deals 4 --name "Simultané: jeudi" --place Lyon \
    --date 12/03/2026 --deals-from "$releve" >"$dossier.out" 2>&1
constate "from a file: exit 0" [ $? -eq 0 ]
f="$dossier/Simultané_ jeudi_Lyon_12_03_2026.pbn"
constate "from a file: prints the path" grep -qx "$f" "$dossier.out"
constate "from a file: the name is kept as typed" grep -q '^\[Event "TPP-Simultané: jeudi"\]' "$f"
constate "from a file: boards keep their numbers, a board played twice counts once" \
    [ "$(grep '^\[Board ' "$f" | tr -d '\r' | tr '\n' ' ')" = '[Board "21"] [Board "22"] [Board "7"] [Board "24"] ' ]
constate "from a file: dealers kept" [ "$(grep '^\[Dealer ' "$f" | tr -d '\r' | tr '\n' ' ')" = '[Dealer "E"] [Dealer "S"] [Dealer "W"] [Dealer "N"] ' ]
constate "from a file: vulnerabilities kept, in the program's words" \
    [ "$(grep '^\[Vulnerable ' "$f" | tr -d '\r' | tr '\n' ' ')" = '[Vulnerable "Both"] [Vulnerable "NS"] [Vulnerable "None"] [Vulnerable "EW"] ' ]
constate "from a file: cards kept" grep -q '^\[Deal "W:9.QJ54.J92.AK764 QJT854.K6.T74.J9 AK.AT987.K63.832 7632.32.AQ85.QT5"\]' "$f"

# A team match is played at two tables.
"$cli" new "$dossier" --kind MPQ --tables 2 --deals 2 --name Coupe --random --seed 1 >"$dossier.out" 2>&1
constate "match: exit 0" [ $? -eq 0 ]
constate "match: two tables" grep -q '^\[Pairs "2"\]' "$dossier/Coupe_LL_99.pbn"

# Wrong usage and sources without enough complete deals: exit 2, nothing written.
avant=$(ls -R "$dossier" | cksum)
mauvais() {
    "$cli" new "$dossier/autre" "$@" >"$dossier.out" 2>&1
    [ $? -eq 2 ] && [ ! -e "$dossier/autre" ]
}
constate "no deal source" mauvais --kind TPP --tables 3 --deals 4
constate "both deal sources" mauvais --kind TPP --tables 3 --deals 4 --random --deals-from "$releve"
constate "a seed without random deals" mauvais --kind TPP --tables 3 --deals 4 --seed 2 --deals-from "$releve"
constate "unknown kind" mauvais --kind XYZ --tables 3 --deals 4 --random
constate "zero deals" mauvais --kind TPP --tables 3 --deals 0 --random
constate "5001 deals" mauvais --kind TPP --tables 3 --deals 5001 --random
constate "tables with a leading zero" mauvais --kind TPP --tables 03 --deals 4 --random
constate "a match at three tables" mauvais --kind MPQ --tables 3 --deals 4 --random
constate "an incomplete board among the first" mauvais --kind TPP --tables 3 --deals 5 --deals-from "$releve"
grep -q "board 25 (deal 5) is not complete" "$dossier.out"
constate "the incomplete board is named" [ $? -eq 0 ]
constate "too few boards" mauvais --kind TPP --tables 3 --deals 6 --deals-from "$releve"
constate "a missing source" mauvais --kind TPP --tables 3 --deals 1 --deals-from "$dossier/absent.pbn"
constate "nothing written by a refusal" [ "$(ls -R "$dossier" | cksum)" = "$avant" ]

bilan
