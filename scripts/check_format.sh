#!/usr/bin/env bash
# Checks that every C++ file of src, tests, fuzz and bench is formatted as .clang-format says;
# exits non-zero with the list of the files that are not (clang-format -i FILE... mends them).
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
report=$(find src tests fuzz bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 -r -n 25 -P "$(nproc)" clang-format --dry-run --Werror 2>&1) || status=$?
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)
if [[ -n "$unformatted" ]]; then
    echo "FAIL: not formatted as .clang-format says (clang-format -i mends them):" >&2
    sed 's/^/    /' <<<"$unformatted" >&2
    exit 1
fi
if ((status != 0)); then
    echo "$report" >&2
    echo "FAIL: clang-format could not check the files" >&2
    exit 1
fi
echo "-- $(find src tests fuzz bench \( -name '*.cpp' -o -name '*.h' \) | wc -l) files formatted"
