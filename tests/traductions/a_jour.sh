#!/usr/bin/env bash
# The English texts follow the sources: lupdate run on a copy of the committed .ts changes
# nothing, so no marked text lacks its message and none is left over.
#   a_jour.sh LUPDATE SOURCES
set -euo pipefail
lupdate=$1
sources=$2
copie=$(mktemp -d)
trap 'rm -rf "$copie"' EXIT
cp "$sources/translations/quadrelle_en.ts" "$copie/"
(cd "$sources" && "$lupdate" -silent -no-obsolete -locations none src -ts "$copie/quadrelle_en.ts")
if ! diff -u "$sources/translations/quadrelle_en.ts" "$copie/quadrelle_en.ts"; then
    echo "ÉCHEC : translations/quadrelle_en.ts ne suit pas les sources :" \
        "cmake --build --preset default --target traductions-a-jour, puis traduire" >&2
    exit 1
fi
