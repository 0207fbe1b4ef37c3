#!/bin/sh
# `plioscope-cli send` run as a user would, against a real SMTP server on the loopback address
# (tests/mail/serveur_smtp.py): what it prints, its exit codes, and what the server received.
# Usage: send.sh PATH_TO_PLIOSCOPE_CLI SOURCE_FOLDER
cli="$1"
source="$2"
dossier=$(mktemp -d)
. "$(dirname "$0")/constats.sh"

# A failed check shows what the command said.
apres_echec() {
    sed 's/^/    stderr: /' "$dossier/err"
}

# demarre NAME OPTIONS...: starts a server whose messages go to $dossier/NAME; sets $port.
# Its standard input is a pipe held open by a descriptor of its own, from 3 on: closing it stops it.
demarre() {
    nom="$1"
    shift
    mkfifo "$dossier/$nom.fifo"
    /usr/bin/python3 "$source/tests/mail/serveur_smtp.py" "$dossier/$nom" "$@" \
        <"$dossier/$nom.fifo" >"$dossier/$nom.port" &
    eval "exec $descripteur>\"\$dossier/\$nom.fifo\""
    descripteur=$((descripteur + 1))
    for _ in $(seq 100); do
        [ -s "$dossier/$nom.port" ] && break
        sleep 0.1
    done
    port=$(cut -d' ' -f2 "$dossier/$nom.port")
}
descripteur=3
arrete() {
    while [ "$descripteur" -gt 3 ]; do
        descripteur=$((descripteur - 1))
        eval "exec $descripteur>&-"
    done
    wait
    rm -rf "$dossier"
}
trap arrete EXIT

# What the server received, read with Python's json: recu NAME EXPRESSION (on message m).
recu() {
    /usr/bin/python3 -c "import json,sys; m=json.load(open(sys.argv[1])); print($2)" \
        "$dossier/$1/message_1.json"
}

bac_a_sable "$dossier/bac"
mail="$APPDATA/Plioscope/Mail/Config"
mkdir -p "$APPDATA/Plioscope/Texte" "$mail/Expediteur" "$mail/Destinataires"
echo anglais >"$APPDATA/Plioscope/Texte/langue.txt"
reglages() { # reglages SMTP USER PASSWORD
    printf 'Jean Dupré <jean@club.example>\n' >"$mail/Expediteur/expediteur.txt"
    printf '%s\n' "$1" >"$mail/Expediteur/smtp.txt"
    printf '%s\n' "$2" >"$mail/Expediteur/userName.txt"
    printf '%s\n' "$3" >"$mail/Expediteur/passWord.txt"
}
printf 'anne@club.example,paul@club.example,' >"$mail/Destinataires/Jeudi.txt"
exemple="$source/examples/Club_Exemple_TPP.pbn"

# A plain server, no login: --to with two addresses.
demarre simple
reglages "127.0.0.1:$port" "" ""
"$cli" send "$exemple" --to "anne@club.example, paul@club.example" >"$dossier/out" 2>"$dossier/err"
constate "send exits 0" [ $? -eq 0 ]
constate "send says the file has been sent" grep -qx "The file has been sent" "$dossier/out"
constate "nothing on the standard error" [ ! -s "$dossier/err" ]
constate "every envelope recipient" [ "$(recu simple "m['rcpt_tos']")" = "['anne@club.example', 'paul@club.example']" ]
constate "the sender" [ "$(recu simple "m['from']")" = "Jean Dupré <jean@club.example>" ]
constate "the subject" [ "$(recu simple "m['subject']")" = "tournoi" ]
constate "the attachment's name" [ "$(recu simple "m['parts'][1]['filename']")" = "Club_Exemple_TPP.pbn" ]
constate "the attachment's bytes" [ "$(recu simple "m['parts'][1]['hex']")" = "$(od -An -v -tx1 "$exemple" | tr -d ' \n')" ]

# STARTTLS and a login, the recipients from a list named without its extension.
demarre compte --tls --auth marie "mot secret"
reglages "127.0.0.1:$port" marie "mot secret"
"$cli" send "$exemple" --list Jeudi --ca-file "$dossier/compte/autorite.pem" >"$dossier/out" 2>"$dossier/err"
constate "send with a login exits 0" [ $? -eq 0 ]
constate "the list's recipients" [ "$(recu compte "m['rcpt_tos']")" = "['anne@club.example', 'paul@club.example']" ]
constate "over TLS with the stored account" [ "$(recu compte "(m['tls'], m['login'])")" = "(True, 'marie')" ]

# Failures: message 37, then the error, on the standard error; nothing on the standard output.
echec() { # echec DESCRIPTION DETAIL ARGUMENTS...
    description="$1"
    detail="$2"
    shift 2
    "$cli" send "$@" >"$dossier/out" 2>"$dossier/err"
    constate "$description exits 1" [ $? -eq 1 ]
    constate "$description: message 37 first" [ "$(head -1 "$dossier/err")" = "Your mail is not correctly settled." ]
    constate "$description: then the error" grep -q "$detail" "$dossier/err"
    constate "$description: nothing on the standard output" [ ! -s "$dossier/out" ]
}
reglages "127.0.0.1:$port" marie "faux mot"
echec "a refused login" "535" "$exemple" --to anne@club.example --ca-file "$dossier/compte/autorite.pem"
constate "the password never shows" [ -z "$(grep "faux mot" "$dossier/err")" ]
reglages "127.0.0.1:$port" marie "mot secret"
echec "an untrusted certificate" "certificate" "$exemple" --to anne@club.example
echec "a missing list" "Inconnue.txt" "$exemple" --list Inconnue
echec "no recipient" "no recipient" "$exemple" --to " , "
echec "a missing file" "absent.pbn" "$dossier/absent.pbn" --to anne@club.example
demarre ferme --sans-ecoute
reglages "127.0.0.1:$port" "" ""
echec "no server listening" "127.0.0.1:$port" "$exemple" --to anne@club.example
constate "no failure delivered anything" [ ! -e "$dossier/compte/message_2.json" ]

# In French when the program is.
echo french >"$APPDATA/Plioscope/Texte/langue.txt"
"$cli" send "$exemple" --to anne@club.example >"$dossier/out" 2>"$dossier/err"
constate "message 37 in French" [ "$(head -1 "$dossier/err")" = "Votre messagerie est mal configurée." ]

# Wrong usage.
"$cli" send "$exemple" >/dev/null 2>&1
constate "no recipients option is wrong usage" [ $? -eq 2 ]
"$cli" send "$exemple" --to a@b.fr --list Jeudi >/dev/null 2>&1
constate "both recipients options are wrong usage" [ $? -eq 2 ]
"$cli" send --to a@b.fr >/dev/null 2>&1
constate "no file is wrong usage" [ $? -eq 2 ]
"$cli" send "$exemple" --list "../Jeudi" >/dev/null 2>&1
constate "a list name with a folder is wrong usage" [ $? -eq 2 ]

bilan
