#!/usr/bin/env bash
# Tests the desktop entry's launcher in an unpacked package: launcher_test.sh UNPACKED_FOLDER.
# The launcher runs in a copy of the package whose program is a stand-in that writes down the
# folder it was started in and its arguments (one a line), with HOME pointing at a scratch
# folder.
set -euo pipefail
unpacked=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

tree="$scratch/tree"
cp -a "$unpacked" "$tree"
launcher="$tree/usr/libexec/zenitor/zenitor-launcher"
example="$tree/usr/share/zenitor/sterne.txt"
cat >"$tree/usr/bin/zenitor" <<'STANDIN'
#!/bin/sh
pwd >"$ZENITOR_TEST_RECORD"
printf '%s\n' "$@" >>"$ZENITOR_TEST_RECORD"
exit 7
STANDIN
chmod +x "$tree/usr/bin/zenitor"

failures=0
fail() {
    echo "FAIL ($case): $*" >&2
    failures=$((failures + 1))
}

# What the launcher said on standard error is what the program is asked to show in its box;
# a launcher with nothing to say asks for nothing.
expect_shown_message() {
    if [[ -z "$messages" ]]; then
        [[ -z "$arguments" ]] || fail "the program was asked for more: $arguments"
    else
        [[ "$arguments" == "--startmeldung"$'\n'"${messages#zenitor: }" ]] ||
            fail "the program was not asked to show \"$messages\": $arguments"
    fi
}

# Runs the launcher with the given HOME (or none: "-") from the folder $scratch/elsewhere and
# the arguments "--one two"; sets $status, $started_in, $arguments (what the program got before
# them, one a line) and $messages. A launcher that has something to say has the program show it:
# "--startmeldung TEXT" before the user's arguments.
launch() {
    local home="$1"
    rm -f "$scratch/record"
    mkdir -p "$scratch/elsewhere"
    local environment=(env -u HOME "ZENITOR_TEST_RECORD=$scratch/record")
    [[ "$home" == "-" ]] || environment+=("HOME=$home")
    status=0
    messages=$(cd "$scratch/elsewhere" && "${environment[@]}" "$launcher" --one two 2>&1) || status=$?
    started_in=$(sed -n 1p "$scratch/record" 2>/dev/null || true)
    arguments=$(sed -n '2,$p' "$scratch/record" 2>/dev/null || true)
    [[ "$status" == 7 ]] || fail "exit status $status, not the program's 7"
    [[ "$arguments" == *"--one"$'\n'"two" ]] || fail "the program got \"$arguments\""
    arguments=${arguments%--one$'\n'two}
    arguments=${arguments%$'\n'}
    expect_shown_message
}


case="first start: the folder is made and gets the example file"
home="$scratch/home-new"
mkdir "$home"
launch "$home"
[[ "$started_in" == "$home/Zenitor" ]] || fail "started in $started_in"
cmp -s "$example" "$home/Zenitor/sterne.txt" || fail "no copy of the example file"
[[ -w "$home/Zenitor/sterne.txt" ]] || fail "the copy cannot be written"
[[ -z "$messages" ]] || fail "said: $messages"
[[ "$(ls -A "$home/Zenitor")" == "sterne.txt" ]] || fail "left: $(ls -A "$home/Zenitor")"

case="the user's own sterne.txt is kept"
home="$scratch/home-own"
mkdir -p "$home/Zenitor"
echo "my own stars" >"$home/Zenitor/sterne.txt"
launch "$home"
[[ "$started_in" == "$home/Zenitor" ]] || fail "started in $started_in"
[[ "$(cat "$home/Zenitor/sterne.txt")" == "my own stars" ]] || fail "sterne.txt was replaced"
[[ -z "$messages" ]] || fail "said: $messages"

case="a sterne.txt that is a link to nowhere is kept"
home="$scratch/home-link"
mkdir -p "$home/Zenitor"
ln -s "$scratch/nowhere" "$home/Zenitor/sterne.txt"
launch "$home"
[[ "$(readlink "$home/Zenitor/sterne.txt")" == "$scratch/nowhere" ]] || fail "the link was replaced"
[[ ! -e "$scratch/nowhere" ]] || fail "written through the link"

# Links planted under every name a temporary copy named after the launcher's process would get
# point at a file of someone else's: nothing is written through them, and none becomes
# "sterne.txt".
case="links planted for the temporary copy are never followed"
home="$scratch/home-planted"
mkdir -p "$home/Zenitor"
echo "someone else's file" >"$scratch/victim"
cp "$scratch/victim" "$scratch/victim.before"
# One process (perl is part of every Debian system) plants them all, for the next process ids.
last_pid=$(cat /proc/sys/kernel/ns_last_pid)
perl -e 'symlink($ARGV[0], "$ARGV[1]/.sterne.txt.$_") or die for $ARGV[2] .. $ARGV[3]' \
    "$scratch/victim" "$home/Zenitor" $((last_pid + 1)) $((last_pid + 400))
launch "$home"
cmp -s "$scratch/victim" "$scratch/victim.before" || fail "written through a planted link"
[[ -f "$home/Zenitor/sterne.txt" && ! -L "$home/Zenitor/sterne.txt" ]] ||
    fail "sterne.txt is no plain file"
cmp -s "$example" "$home/Zenitor/sterne.txt" || fail "no copy of the example file"
[[ "$(find "$home/Zenitor" -name '.sterne.txt.*' ! -type l | wc -l)" == 0 ]] ||
    fail "a temporary copy is left"
[[ -z "$messages" ]] || fail "said: $messages"

case="an existing folder without sterne.txt gets the example file"
home="$scratch/home-empty-folder"
mkdir -p "$home/Zenitor"
echo "a pupil's stars" >"$home/Zenitor/klasse7.txt"
launch "$home"
cmp -s "$example" "$home/Zenitor/sterne.txt" || fail "no copy of the example file"
[[ "$(cat "$home/Zenitor/klasse7.txt")" == "a pupil's stars" ]] || fail "another file changed"

# A home that is a file cannot hold a folder, not even for root.
case="the folder cannot be made: a message, and the program starts in the current folder"
echo "no folder" >"$scratch/home-file"
launch "$scratch/home-file"
[[ "$started_in" == "$scratch/elsewhere" ]] || fail "started in $started_in"
[[ "$messages" == *"$scratch/home-file/Zenitor kann nicht angelegt werden"* ]] ||
    fail "said: $messages"

case="no HOME: a message, and the program starts in the current folder"
launch -
[[ "$started_in" == "$scratch/elsewhere" ]] || fail "started in $started_in"
[[ "$messages" == *"HOME ist nicht gesetzt"* ]] || fail "said: $messages"

case="the example file cannot be copied: a message, no sterne.txt, and the program starts"
mv "$example" "$example.away"
home="$scratch/home-no-example"
mkdir "$home"
launch "$home"
mv "$example.away" "$example"
[[ "$started_in" == "$home/Zenitor" ]] || fail "started in $started_in"
[[ ! -e "$home/Zenitor/sterne.txt" ]] || fail "a sterne.txt was made"
[[ -z "$(ls -A "$home/Zenitor")" ]] || fail "left: $(ls -A "$home/Zenitor")"
[[ "$messages" == *"Beispieldatei konnte nicht nach $home/Zenitor kopiert werden"* ]] ||
    fail "said: $messages"

if ((failures)); then
    echo "launcher: $failures failure(s)" >&2
    exit 1
fi
echo "launcher: all cases passed"
