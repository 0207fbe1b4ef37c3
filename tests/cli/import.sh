#!/bin/sh
# `plioscope-cli import` and `export` run as a user would: what they print, their exit codes, what
# they write and what they never touch; and the commands that take another scoring program's
# results file directly.
# Usage: import.sh PATH_TO_PLIOSCOPE_CLI SOURCE_FOLDER
cli="$1"
source="$2"
fixtures="$source/tests/exchange/fixtures"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
. "$(dirname "$0")/constats.sh"
bac_a_sable "$travail"

empreinte() { (cd "$1" && ls -A && cat -- *) | cksum; }
sortie="$travail/sortie"
mkdir "$travail/club"
club="$travail/club/mardi.pbn"
cp "$fixtures/passes_et_ajustees.pbn" "$club"
avant=$(cksum <"$club")

# The summary of what was read; the competition file written, the source untouched.
"$cli" import "$club" "$travail/mardi_plioscope.pbn" >"$sortie" 2>&1
constate "import exits 0" [ $? -eq 0 ]
for ligne in "Kind: TPP" "Boards: 2" "Tables: 4" "Pairs: 8" "Lines: 8 (passed out 2, adjusted 2)" \
    "Scores that differed: 0" "Rows skipped: 0" "State: DF" \
    "Published totals: 8 pairs, largest difference 0.01" "  pair 2: published 66.67, here 66.66"; do
    constate "import prints \"$ligne\"" grep -qxF -- "$ligne" "$sortie"
done
constate "import tells the adjusted rows" grep -qF \
    'adjusted: board 3, line 23: table 3, pairs 3 and 7: adjusted "A+" / "A-": 60,00 % / 40,00 %' "$sortie"
constate "the source is untouched" [ "$(cksum <"$club")" = "$avant" ]
"$cli" check "$travail/mardi_plioscope.pbn" >"$sortie" 2>&1
constate "the imported file checks as DF" grep -qx "State: DF" "$sortie"
constate "... with valid sheets" grep -qx "Deal 2 (board 4): hands valid, sheets valid" "$sortie"

"$cli" import --json "$club" "$travail/json.pbn" >"$sortie" 2>&1
constate "import --json exits 0" [ $? -eq 0 ]
constate "import --json gives the counts" grep -q '"adjusted": 2,' "$sortie"
constate "import --json gives the state" grep -q '"state": "DF"' "$sortie"
constate "import --json gives the published totals" grep -q '"published": 66.67' "$sortie"

"$cli" check "$club" >"$sortie" 2>&1
constate "check tells the results of another program" grep -qx \
    "Results of another program: 2 boards, 4 tables, 8 pairs, 8 lines (import makes them a competition)" "$sortie"

# Never over an existing file, not even the source; nothing written where nothing can be.
avant=$(empreinte "$travail/club")
"$cli" import "$club" "$club" >"$sortie" 2>&1
constate "import exits 1 when OUT is the source" [ $? -eq 1 ]
constate "... and says so" grep -q "exists already" "$sortie"
"$cli" import "$club" "$travail/absent/x.pbn" >"$sortie" 2>&1
constate "import exits 1 when OUT cannot be written" [ $? -eq 1 ]
constate "nothing changed beside the source" [ "$(empreinte "$travail/club")" = "$avant" ]

# Nothing to import: a hand record, unreadable results, the program's own file, no file.
for cas in "$source/tests/pbn/fixtures/machine_a_donner.pbn:holds no table's result" \
    "$fixtures/illisible.pbn:row skipped: unreadable contract" \
    "$source/examples/Club_Exemple_TPP.pbn:a competition file of this program already" \
    "$travail/absent.pbn:Cannot read"; do
    fichier="${cas%%:*}"
    "$cli" import "$fichier" "$travail/rien.pbn" >"$sortie" 2>&1
    constate "import exits 2 on $(basename "$fichier")" [ $? -eq 2 ]
    constate "... saying why" grep -qF "${cas#*:}" "$sortie"
    constate "... and writes nothing" [ ! -e "$travail/rien.pbn" ]
done

# rank, route, quality, publish and analyse take the results file itself, imported in memory;
# its ranking is that of the imported file.
avant=$(empreinte "$travail/club")
"$cli" rank "$club" --lang en --json >"$travail/rang_source" 2>&1
constate "rank exits 0 on another program's results" [ $? -eq 0 ]
"$cli" rank "$travail/mardi_plioscope.pbn" --lang en --json >"$travail/rang_importe" 2>&1
constate "rank of the results file is that of the imported file" \
    cmp -s "$travail/rang_source" "$travail/rang_importe"
constate "rank shows the published totals" grep -qF '"66,66"' "$travail/rang_source"
"$cli" route "$club" 2 --lang en >"$sortie" 2>&1
constate "route exits 0 on the results file" [ $? -eq 0 ]
"$cli" quality "$club" --lang en >"$sortie" 2>&1
constate "quality exits 0 on the results file" [ $? -eq 0 ]
"$cli" publish "$club" "$travail/site" --lang en >"$sortie" 2>&1
constate "publish exits 0 on the results file" [ $? -eq 0 ]
"$cli" analyse "$club" >"$sortie" 2>&1
constate "analyse exits 0 on the results file" [ $? -eq 0 ]
constate "analyse prints the deals" grep -qx "Deal 2 (board 4)" "$sortie"
constate "none of them writes beside the source" [ "$(empreinte "$travail/club")" = "$avant" ]

# A session scored in IMPs is ranked by matchpoints, and the command says so.
sed 's/\[Scoring "MatchPoints"\]/[Scoring "IMP;Butler"]/' "$club" >"$travail/butler.pbn"
"$cli" rank "$travail/butler.pbn" --lang en >"$sortie" 2>&1
constate "rank exits 0 on a session scored in IMPs" [ $? -eq 0 ]
constate "... and says it ranks by matchpoints" grep -qF "it is ranked here by matchpoints" "$sortie"

# Export, then import: the same ranking.
"$cli" export "$travail/mardi_plioscope.pbn" "$travail/export.pbn" >"$sortie" 2>&1
constate "export exits 0" [ $? -eq 0 ]
constate "export writes the ranking" grep -q '^\[TotalScoreTable "Rank' "$travail/export.pbn"
constate "export writes the analysis" grep -q '^\[DoubleDummyTricks "[0-9a-d]\{20\}"\]' "$travail/export.pbn"
"$cli" import "$travail/export.pbn" "$travail/retour.pbn" >"$sortie" 2>&1
constate "the export imports" [ $? -eq 0 ]
"$cli" rank "$travail/retour.pbn" --lang en --json >"$travail/rang_retour" 2>&1
constate "export then import gives the same ranking" \
    cmp -s "$travail/rang_importe" "$travail/rang_retour"
"$cli" export "$travail/mardi_plioscope.pbn" "$travail/export.pbn" >"$sortie" 2>&1
constate "export exits 1 when OUT exists" [ $? -eq 1 ]
"$cli" export "$source/examples/Donne_Incomplete.pbn" "$travail/incomplet.pbn" >"$sortie" 2>&1
constate "export exits 2 on incomplete deals" [ $? -eq 2 ]

# A team match in two rooms.
"$cli" import "$fixtures/match_deux_salles.pbn" "$travail/match.pbn" >"$sortie" 2>&1
constate "a match imports" grep -qx "Kind: MPQ" "$sortie"
"$cli" rank "$travail/match.pbn" --lang en >"$sortie" 2>&1
constate "its teams are ranked by IMPs" grep -q "Les Lions" "$sortie"

bilan
