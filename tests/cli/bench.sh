#!/bin/sh
# `plioscope-cli bench`: its last line, the total number of search nodes, is the signature of the
# search's behaviour. A change to the search that changes it updates the number here (and gives it
# in its commit message as "Bench: N").
# Usage: bench.sh PATH_TO_PLIOSCOPE_CLI
cli="$1"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
. "$(dirname "$0")/constats.sh"
bac_a_sable "$dossier"
attendu="Nodes: 1881216"
obtenu=$("$cli" bench | tail -n 1)
if [ "$obtenu" != "$attendu" ]; then
    echo "FAILED: bench signature: got '$obtenu', expected '$attendu'"
    exit 1
fi
echo "bench signature: $obtenu"
