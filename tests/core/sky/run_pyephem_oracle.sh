#!/bin/sh
# run_pyephem_oracle.sh PYTHON SCRIPT COMMITTED TESTS TABLE: PyEphem computes the reference table
# afresh and the sky tests compare the core with it, so that the independent reference really
# runs with the tests. Where PyEphem is of the version that made the committed table, the two
# tables must be the same (a stale committed table fails). Exit 77 (skipped) without PyEphem.
python=$1 script=$2 committed=$3 tests=$4 table=$5
if ! "$python" -c "import ephem" 2>/dev/null; then
    echo "python3-ephem is not installed: the comparison with PyEphem is skipped"
    exit 77
fi
"$python" "$script" "$table" || exit 1
if [ "$(head -n 1 "$table")" = "$(head -n 1 "$committed")" ] && ! cmp -s "$table" "$committed"; then
    echo "$committed is not what $script writes with this PyEphem; write it anew" >&2
    exit 1
fi
ZENITOR_SKY_REFERENCE=$table exec "$tests" --gtest_filter='PyEphem.*'
