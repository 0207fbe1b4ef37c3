# What every command-line test script counts and how it ends, and the sandbox it runs the
# command in; sourced by each script.
reussis=0
rates=0

# bac_a_sable FOLDER: the command then reads and writes nothing of the user's. Its data folder is
# FOLDER/donnees under both names it looks for (APPDATA first, then appdata), its home is
# FOLDER/maison, and no variable points elsewhere (another data folder, the update site).
bac_a_sable() {
    APPDATA="$1/donnees"
    appdata="$APPDATA"
    HOME="$1/maison"
    export APPDATA appdata HOME
    unset XDG_DATA_HOME XDG_CONFIG_HOME PLIOSCOPE_SITE_URL
    mkdir -p "$APPDATA" "$HOME"
}

# constate DESCRIPTION COMMAND...: counts a check that holds or fails; after a failure, a script
# that defines apres_echec has it show what it wants
constate() {
    description="$1"
    shift
    if "$@"; then
        reussis=$((reussis + 1))
    else
        rates=$((rates + 1))
        echo "FAILED: $description"
        if command -v apres_echec >/dev/null 2>&1; then apres_echec; fi
    fi
}

# compare OBTAINED EXPECTED DESCRIPTION: counts an equality that holds or fails
compare() {
    if [ "$1" = "$2" ]; then
        reussis=$((reussis + 1))
    else
        rates=$((rates + 1))
        echo "FAILED: $3: got '$1'"
    fi
}

# bilan: prints the counts; the script's status is whether nothing failed
bilan() {
    echo "$reussis passed, $rates failed"
    [ "$rates" -eq 0 ]
}
