#!/bin/sh
# `plioscope-cli publish` run as a user would: the sites of the example competitions, of the
# 12-board test competition and of a session file with play records, in both languages, checked
# as a browser and a web server would see them (tests/publication/verifie_site.py), the ranking of
# each equal to `rank --json`'s, two pages rendered by headless Chromium without an error, the
# refusals and their exit codes, and the competition files left untouched.
# Usage: publish.sh PATH_TO_PLIOSCOPE_CLI SOURCE_FOLDER
# PLIO_IMAGES_SITE=FOLDER keeps the rendered pictures there (otherwise they are thrown away).
cli="$1"
source="$2"
python=/usr/bin/python3 # Debian's, which has html5lib
outils="$source/tests/publication"
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
. "$(dirname "$0")/constats.sh"
bac_a_sable "$travail"


# publie DESCRIPTION EXPECTED_EXIT_CODE TEXT_EXPECTED_IN_OUTPUT ARGUMENTS...
publie() {
    description="$1"
    code_attendu="$2"
    attendu="$3"
    shift 3
    "$cli" publish "$@" >"$travail/sortie" 2>&1
    code=$?
    if [ "$code" -eq "$code_attendu" ] && grep -qF -- "$attendu" "$travail/sortie"; then
        reussis=$((reussis + 1))
    else
        rates=$((rates + 1))
        echo "FAILED: $description: publish $* -> exit $code"
        cat "$travail/sortie"
    fi
}

# verifie_site DESCRIPTION SITE LANG COMPETITION_FILE: the site's checks, its ranking against
# `rank --json` on the same file in the same language.
verifie_site() {
    "$cli" rank "$4" --lang "$3" --json >"$travail/rang.json" 2>&1
    constate "$1: rank --json" [ $? -eq 0 ]
    "$python" "$outils/verifie_site.py" "$2" "$3" "$travail/rang.json" >"$travail/verification" 2>&1
    code=$?
    constate "$1: $(tail -1 "$travail/verification")" [ "$code" -eq 0 ]
    [ "$code" -eq 0 ] || cat "$travail/verification"
}

# The team match, not analysed in its file ("DF"): analysed in memory, the file left as it was.
mkdir "$travail/fichiers"
cp "$source/examples/Match_Exemple_MPQ.pbn" "$travail/fichiers/"
match="$travail/fichiers/Match_Exemple_MPQ.pbn"
avant=$(cksum <"$match")
publie "team match analysed in memory" 0 "Files: 13" "$match" "$travail/match" --lang en
constate "the team match file is not modified" [ "$(cksum <"$match")" = "$avant" ]
constate "no file is written beside the competition" [ "$(ls "$travail/fichiers")" = "Match_Exemple_MPQ.pbn" ]
# Analysed by the program, its ranking is the one the site shows.
"$cli" analyse "$match" >/dev/null 2>&1
constate "analyse the team match" [ $? -eq 0 ]
verifie_site "team match in English" "$travail/match" en "$match"

# The pairs tournament, analysed once and published in both languages.
cp "$source/examples/Club_Exemple_TPP.pbn" "$travail/"
club="$travail/Club_Exemple_TPP.pbn"
"$cli" analyse "$club" >/dev/null 2>&1
constate "analyse the pairs tournament" [ $? -eq 0 ]
publie "pairs tournament in French" 0 "Site: $travail/club_fr/index.html" "$club" "$travail/club_fr" --lang fr
verifie_site "pairs tournament in French" "$travail/club_fr" fr "$club"
publie "pairs tournament in English" 0 "Files: 19" "$club" "$travail/club_en" --lang en
verifie_site "pairs tournament in English" "$travail/club_en" en "$club"
constate "French pages in French" grep -qF "<caption>Entames correctes</caption>" "$travail/club_fr/donne-1.html"
constate "English pages in English" grep -qF "<caption>Correct leading cards</caption>" "$travail/club_en/donne-1.html"

# The 12-board analysed competition of the tournament tests: 16 pairs, passed-out and adjusted lines.
essai="$source/tests/tournament/fixtures/Essai_8_tables.pbn"
avant=$(cksum <"$essai")
publie "12-board competition in French" 0 "Files: 31" "$essai" "$travail/essai_fr" --lang fr
verifie_site "12-board competition in French" "$travail/essai_fr" fr "$essai"
publie "12-board competition in English" 0 "Files: 31" "$essai" "$travail/essai_en" --lang en
verifie_site "12-board competition in English" "$travail/essai_en" en "$essai"
constate "the 12-board file is not modified" [ "$(cksum <"$essai")" = "$avant" ]
# Publishing again into the same folder replaces the pages and leaves other files alone.
echo "notes" >"$travail/essai_fr/notes.txt"
publie "publishing again" 0 "Files: 31" "$essai" "$travail/essai_fr" --lang fr
constate "other files of the folder stay" grep -qx "notes" "$travail/essai_fr/notes.txt"

# A session file with play records (tests/review): each board's page shows every table's tricks,
# the cards that cost tricks marked with their cost; each pair's page its players' card play.
seance="$source/tests/review/fixtures/Seance.pbn"
publie "session with play records" 0 "Files: 12" "$seance" "$travail/seance" --lang en
verifie_site "session with play records" "$travail/seance" en "$seance"
constate "the board page shows the play" grep -qF "<h2>Card play</h2>" "$travail/seance/donne-2.html"
constate "West's costly club is marked" grep -qF '<td class="couteuse" title="−1 trick">W <span class="trefle">♣</span>J<sup>−1</sup></td>' "$travail/seance/donne-2.html"
constate "a game left out says why" grep -qF '<p class="table-jeu">1 – 2: passed out</p>' "$travail/seance/donne-6.html"
constate "the pair page has its players' card play" grep -qF '<tr><th scope="row">Dan</th><td>2</td><td>3</td><td>0</td><td>0</td><td>–</td><td>3</td><td>3</td><td>3</td><td>2</td><td>0</td><td>1.00</td></tr>' "$travail/seance/paire-2.html"
# A competition imported from it shows the play while the session file is beside it.
mkdir "$travail/importee"
cp "$seance" "$travail/importee/Seance.pbn"
"$cli" import "$travail/importee/Seance.pbn" "$travail/importee/Seance_plioscope.pbn" >/dev/null 2>&1
publie "competition imported from a session with play records" 0 "Files: 12" "$travail/importee/Seance_plioscope.pbn" "$travail/importee/site" --lang en
constate "the imported competition's board page shows the play" grep -qF "<h2>Card play</h2>" "$travail/importee/site/donne-2.html"
mv "$travail/importee/Seance.pbn" "$travail/importee/ailleurs.pbn"
publie "competition without its session beside it" 0 "Files: 12" "$travail/importee/Seance_plioscope.pbn" "$travail/importee/seul" --lang en
constate "without its session the page has no play" sh -c "! grep -q 'class=\"jeu\"' \"\$1\"" - "$travail/importee/seul/donne-2.html"
constate "a file without play records has no card play" sh -c "! grep -q 'class=\"jeu\"' \"\$1\"/essai_en/donne-1.html" - "$travail"

# The language file chooses the language when --lang does not.
mkdir -p "$APPDATA/Plioscope/Texte"
printf 'anglais\r\n' >"$APPDATA/Plioscope/Texte/langue.txt"
publie "language of the language file" 0 "Files: 31" "$essai" "$travail/essai_langue"
constate "pages in the language file's language" grep -qF '<html lang="en">' "$travail/essai_langue/index.html"
rm "$APPDATA/Plioscope/Texte/langue.txt"

# Refusals: the program's messages, and nothing written.
publie "incomplete competition" 2 "Ce fichier ne peut être analysé" "$source/examples/Donne_Incomplete.pbn" "$travail/refus"
sed 's/ 2C / ZZ /' "$essai" >"$travail/invalide.pbn"
publie "invalid sheets" 2 "La feuille de résultats n'est pas valide" "$travail/invalide.pbn" "$travail/refus"
publie "invalid sheets in English" 2 "The results sheet isn't valid" "$travail/invalide.pbn" "$travail/refus" --lang en
constate "nothing is written for a refused file" [ ! -e "$travail/refus" ]
echo "not a folder" >"$travail/fichier"
publie "folder that cannot be written" 1 "Impossible d'écrire dans le dossier : $travail/fichier/site" "$essai" "$travail/fichier/site" --lang fr
publie "missing folder argument" 2 "OUTDIR is required" "$essai"
publie "unknown language" 2 "--lang" "$essai" "$travail/refus" --lang de
publie "missing file" 2 "does not exist" "$travail/absent.pbn" "$travail/refus"

# Two pages as a browser shows them, on a desktop screen, a wide one and a phone; printed, each
# takes one sheet (a deal per page).
images="${PLIO_IMAGES_SITE:-$travail/images}"
"$python" "$outils/rendu_chromium.py" "$images" "$travail/club_fr/index.html" \
    "$travail/essai_fr/donne-11.html" --widths 1024,1920,390 --one-printed-page >"$travail/rendu" 2>&1
code=$?
constate "Chromium renders and prints the pages without an error" [ "$code" -eq 0 ]
[ "$code" -eq 0 ] || cat "$travail/rendu"
constate "six pictures" [ "$(ls "$images"/*.png | wc -l)" -eq 6 ]

bilan
