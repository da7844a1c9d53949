#!/usr/bin/env bash
# Puts the freshly built example file "sterne.txt" into a folder, unless a copy is already
# there: a copy the user has changed is never overwritten.
set -euo pipefail
build="$1"
target="$2/sterne.txt"
built="$build/data/sterne.txt"
if [[ ! -e "$target" ]]; then
    cp "$built" "$target"
elif ! cmp -s "$built" "$target"; then
    echo "Keeping your own $target (the example file in $built is unchanged)."
fi
