#!/usr/bin/env bash
# Makes the Debian package from a built folder configured with CMAKE_INSTALL_PREFIX=/usr and
# checks it without installing it: check_package.sh BUILD_FOLDER. Checks the file list against
# packaging/expected_package_files.txt, the control fields, the unpacked program and launcher,
# lintian (no errors; every tag is shown), the metainfo, the desktop entry and the hardening of
# every ELF file. Exits non-zero when a check fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
architecture=$(dpkg --print-architecture)
package="$build/package/zenitor_${version}_${architecture}.deb"
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [[ "$prefix" != "/usr" ]]; then
    echo "FAIL: $build installs into $prefix; configure it with -DCMAKE_INSTALL_PREFIX=/usr" >&2
    exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -f "$package"
(cd "$build" && cpack -G DEB -B "$build/package" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; exit 1; }
[[ -f "$package" ]] || { echo "FAIL: cpack made no $package" >&2; exit 1; }
echo "-- $package"

# Files and links of the package (folders left out) against the list.
dpkg-deb --fsys-tarfile "$package" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort >"$scratch/files"
grep -v -e '^#' -e '^$' packaging/expected_package_files.txt | sort >"$scratch/expected"
diff -u --label expected --label package "$scratch/expected" "$scratch/files" ||
    fail "the package's files differ from packaging/expected_package_files.txt (- missing, + unexpected)"

field() { dpkg-deb --field "$package" "$1"; }
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Section)" == "education" ]] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" == *" <"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
# dpkg-shlibdeps found the Qt libraries the program links.
[[ "$(field Depends)" == *"libqt6widgets6 ("* ]] || fail "Depends: $(field Depends)"
# The sky's library and the zone files it reads.
[[ "$(field Depends)" == *"liberfa1"* && "$(field Depends)" == *"tzdata"* ]] ||
    fail "Depends: $(field Depends)"

unpacked="$scratch/unpacked"
dpkg-deb -x "$package" "$unpacked"

# --version and --help need no display; Qt's options reach Qt, anything else is refused.
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
answer=$("${no_display[@]}" "$unpacked/usr/bin/zenitor" --version) || fail "zenitor --version failed"
[[ "$answer" == "zenitor $version" ]] || fail "zenitor --version says \"$answer\""
answer=$("${no_display[@]}" "$unpacked/usr/bin/zenitor" --help) || fail "zenitor --help failed"
[[ "$answer" == *"--version"* && "$answer" == *"Weitere Optionen gibt es nicht"* ]] ||
    fail "zenitor --help says \"$answer\""
status=0
"${no_display[@]}" "$unpacked/usr/bin/zenitor" -platform offscreen --unbekannt 2>"$scratch/stderr" ||
    status=$?
[[ "$status" == 2 ]] && grep -q '"--unbekannt"' "$scratch/stderr" ||
    fail "zenitor -platform offscreen --unbekannt: status $status, said: $(cat "$scratch/stderr")"

# The converter reads the installed example file (and so finds the CSV library it needs).
answer=$("$unpacked/usr/bin/zenitor-sterne" list "$unpacked/usr/share/zenitor/sterne.txt") ||
    fail "zenitor-sterne list of the installed example file failed"
[[ "$answer" == *"Sirius"* ]] || fail "zenitor-sterne list shows no Sirius: $answer"
zcat "$unpacked/usr/share/man/man1/zenitor-sterne.1.gz" | grep -q "\"zenitor $version\"" ||
    fail "the converter's manual page names another version"

# The sky program finds the installed places and catalogue.
answer=$("$unpacked/usr/bin/zenitor-himmel" --ort Wien --datum 2024-08-12 --zeit 22:00 --csv) ||
    fail "zenitor-himmel --ort Wien failed"
[[ "$answer" == *"Wega;Stern;"* ]] || fail "zenitor-himmel shows no Wega: $answer"

# The worksheet program writes a sheet without a display, through the installed platform plugin.
"${no_display[@]}" "$unpacked/usr/bin/zenitor-blatt" --nummer 4711 --aufgaben 3 \
    "$scratch/blatt.pdf" 2>"$scratch/stderr" ||
    fail "zenitor-blatt failed: $(cat "$scratch/stderr")"
[[ "$(head -c 5 "$scratch/blatt.pdf")" == "%PDF-" ]] || fail "zenitor-blatt wrote no PDF file"

# The sky program writes a rotating star chart without a display, from the installed catalogue.
"${no_display[@]}" "$unpacked/usr/bin/zenitor-himmel" --drehbare-sternkarte "$scratch/karte.pdf" \
    --ort Wien 2>"$scratch/stderr" || fail "zenitor-himmel --drehbare-sternkarte failed: $(cat "$scratch/stderr")"
[[ "$(head -c 5 "$scratch/karte.pdf")" == "%PDF-" ]] || fail "zenitor-himmel wrote no star chart"

# The program finds its diagrams module where the package puts it: the folder it looks in first,
# relative to its own (a UTF-16 text in the program), holds the module.
module=$(strings -el "$unpacked/usr/bin/zenitor" | grep -x 'lib.*\.so' | head -n 1)
module_folder=$(strings -el "$unpacked/usr/bin/zenitor" | grep -x '\.\./lib/.*' | head -n 1)
[[ -n "$module" && -n "$module_folder" && -f "$unpacked/usr/bin/$module_folder/$module" ]] ||
    fail "zenitor looks for its diagrams module \"$module\" in \"$module_folder\", where the package has none"
# Likewise its sky catalogue: the data folder it looks in, relative to its own, holds both files.
data_folder=$(strings -el "$unpacked/usr/bin/zenitor" | grep -x '\.\./share/zenitor' | head -n 1)
[[ -n "$data_folder" && -f "$unpacked/usr/bin/$data_folder/bright_stars.csv" &&
    -f "$unpacked/usr/bin/$data_folder/constellation_lines.csv" ]] ||
    fail "zenitor looks for its sky catalogue in \"$data_folder\", where the package has none"

# The version is the same everywhere the package names it.
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" \
    "$unpacked/usr/share/metainfo/org.zenitor.Zenitor.metainfo.xml" || fail "metainfo release"
[[ "$(zcat "$unpacked/usr/share/doc/zenitor/changelog.gz" | head -n 1)" == "zenitor ($version) "* ]] ||
    fail "changelog.gz does not begin with version $version"
zcat "$unpacked/usr/share/man/man1/zenitor.1.gz" | grep -q "\"zenitor $version\"" ||
    fail "the manual page names another version"

grep -q "apt install ./$(basename "$package")" README.md ||
    fail "the README's install command names another package than $(basename "$package")"

# The desktop entry starts the packaged launcher, which starts the packaged program; its action
# "Sternhimmel" starts the same launcher with --sternhimmel, "Beamer" at 175 %.
desktop="$unpacked/usr/share/applications/org.zenitor.Zenitor.desktop"
exec_line=$(sed -n '1,/^$/s/^Exec=//p' "$desktop")
[[ -x "$unpacked$exec_line" ]] || fail "the desktop entry starts $exec_line, which the package lacks"
for action in "Sternhimmel --sternhimmel" "Beamer --zoom 175"; do
    name=${action%% *}
    [[ "$(sed -n "/^\\[Desktop Action $name\\]/,/^\\[/s/^Exec=//p" "$desktop")" == "$exec_line ${action#* }" ]] ||
        fail "the desktop entry's action $name does not start $exec_line ${action#* }"
done
home="$scratch/home"
mkdir "$home"
answer=$(cd "$scratch" && HOME="$home" "${no_display[@]}" "$unpacked$exec_line" --version) ||
    fail "the launcher failed"
[[ "$answer" == "zenitor $version" && -f "$home/Zenitor/sterne.txt" ]] ||
    fail "the launcher says \"$answer\", and ~/Zenitor holds: $(ls -A "$home/Zenitor" 2>&1)"
bash tests/package/launcher_test.sh "$unpacked" || fail "the launcher's tests"

echo "-- lintian"
status=0
lintian --fail-on error --display-info --pedantic "$package" >"$scratch/lintian" 2>&1 || status=$?
grep -v 'running with root privileges is not recommended' "$scratch/lintian" || true
[[ "$status" == 0 ]] || fail "lintian reports errors"

echo "-- appstreamcli and desktop-file-validate"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/org.zenitor.Zenitor.metainfo.xml" ||
    fail "appstreamcli validate"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

echo "-- hardening"
# Answers of hardening-check that are no fault: a shared library is no executable; a file that
# calls no fortifiable function with a size known when compiling shows none or only unprotected
# ones, and one without large stack frames no stack clash probes (Debian's own Qt libraries show
# the same); and Debian 12 cannot mark a program for control flow protection, as glibc's start
# files carry no such mark and the linker drops it (so for Debian's own programs too): that it
# is compiled in is checked on the object files below.
tolerated="$scratch/tolerated"
cat >"$tolerated" <<'ANSWERS'
Position Independent Executable: no, regular shared library (ignored)
Fortify Source functions: no, only unprotected functions found!
Fortify Source functions: unknown, no protectable libc functions used
Stack clash protection: unknown, no -fstack-clash-protection instructions found
Control flow integrity: no, not found!
ANSWERS
elf_files=0
while IFS= read -r -d '' file; do
    [[ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" == "7f454c46" ]] || continue
    elf_files=$((elf_files + 1))
    report=$(hardening-check "$file" || true)
    echo "$report"
    faults=$(echo "$report" | tail -n +2 | sed 's/^ *//' | grep -v -F -x -f "$tolerated" |
        grep -v ': yes' || true)
    [[ -z "$faults" ]] || fail "hardening of ${file#"$unpacked"}: $faults"
done < <(find "$unpacked" -type f -print0)
((elf_files > 0)) || fail "no ELF file in the package"
if [[ "$architecture" == amd64 ]]; then
    # The object files the build links now (each target's link.txt names them, relative to the
    # target's folder), not ones left behind by an earlier build of a file since removed.
    unmarked=$(find "$build" -name link.txt -path '*/CMakeFiles/*' -print0 |
        xargs -0 -r sh -c 'for link; do
            folder=${link%/CMakeFiles/*}
            for word in $(cat "$link"); do
                case "$word" in
                *.o) readelf -n "$folder/$word" | grep -q "x86 feature: IBT, SHSTK" ||
                         echo "$folder/$word" ;;
                esac
            done
        done' sh)
    [[ -z "$unmarked" ]] || fail "object files without control flow protection: $unmarked"
fi

if ((failures)); then
    echo "Package check: $failures failure(s)" >&2
    exit 1
fi
echo "Package check passed: $package"
