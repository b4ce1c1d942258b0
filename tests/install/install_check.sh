#!/bin/bash
# Checks the installed tree as a technician and a pupil meet it. Usage:
#   install_check.sh CHECK PREFIX SOURCE_DIR APP_ID
# CHECK is one of the functions below; PREFIX holds the tree `cmake --install` laid out.
set -u
check=$1 prefix=$2 source_dir=$3 app_id=$4
desktop="$prefix/share/applications/$app_id.desktop"
prof_desktop="$prefix/share/applications/$app_id.Professeur.desktop"
shipped="$prefix/share/velinor"
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts the installed drill as the desktop entry says (its Exec line, from the home
# folder, with only the installed bin on the PATH), in a home of our own. Sets `status`
# and `errors`.
start_from_menu() {
    local home=$1
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    [ -n "$exec_line" ] || fail "no Exec line in $desktop"
    start_in "$home" "$home" "$exec_line"
}

# Runs a command line in `folder` with a clean environment and HOME=`home`.
start_in() {
    local home=$1 folder=$2 command=$3
    # The sanitizer build keeps its sanitizers' settings.
    errors=$(cd "$folder" && env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" \
        ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        QT_QPA_PLATFORM=offscreen VELINOR_CHECK_START=1 sh -c "$command" 2>&1 >/dev/null)
    status=$?
}

layout() {
    local expected=(
        bin/velinor bin/velinor-tool bin/velinor-prof "share/applications/$app_id.Professeur.desktop"
        share/man/man1/velinor-prof.1.gz
        share/velinor/famille.txt share/velinor/formule.txt share/velinor/score.txt
        "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml"
        "share/icons/hicolor/scalable/apps/$app_id.svg"
        share/man/man1/velinor.1.gz share/man/man1/velinor-tool.1.gz
        share/doc/velinor/copyright share/doc/velinor/changelog.gz
        share/doc/velinor-tools/copyright share/doc/velinor-tools/changelog.gz
        share/bash-completion/completions/velinor-tool)
    for file in "${expected[@]}"; do
        [ -f "$prefix/$file" ] || fail "$file is not installed"
    done
    for name in famille.txt formule.txt score.txt; do
        cmp -s "$source_dir/data/$name" "$shipped/$name" || fail "$name differs from data/"
    done
    for size in 16 22 24 32 48 64 128 256; do
        local png="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
        [ -f "$png" ] || fail "no $size px icon"
        # The width and height are the big-endian words at bytes 16 and 20 of a PNG.
        local dims
        dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
        [ "$dims" = "${size}x$size" ] || fail "$png is $dims"
    done
}

desktop_entry_valid() {
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    grep -qx 'GenericName=Exercices de nomenclature organique' "$desktop" || fail "GenericName"
    grep -qx 'Categories=Education;Science;Chemistry;' "$desktop" || fail "Categories"
    grep -qx "Icon=$app_id" "$desktop" || fail "Icon"
    desktop-file-validate "$prof_desktop" || fail "desktop-file-validate of the teacher's entry"
    grep -q '^Name=.*professeur' "$prof_desktop" || fail "the teacher's entry is not named professeur"
    grep -qx "Icon=$app_id" "$prof_desktop" || fail "Icon of the teacher's entry"
}

# Valid with and without the network check; the network check has nothing to reach, as
# neither file names an address (a domain that is not ours, screenshots we do not host).
metainfo_valid() {
    local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate --no-net"
    appstreamcli validate "$metainfo" || fail "appstreamcli validate"
    ! grep -Eni '[a-z]+://|www\.|@[a-z0-9-]+\.[a-z]' "$metainfo" "$desktop" ||
        fail "an address in the AppStream data or the desktop entry"
}

# The installed completion offers the tool's commands, a command's options and folders.
bash_completion() {
    mkdir -p "$scratch/classe 1"
    local offered
    offered=$(cd "$scratch" && env -i PATH="$prefix/bin:/usr/bin:/bin" bash -c '
        source "$1"
        complete_words() {
            COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMPREPLY=()
            _velinor_tool
            echo "${COMPREPLY[*]}"
        }
        complete_words velinor-tool s
        complete_words velinor-tool sheet --f
        complete_words velinor-tool add "cl"
        complete_words velinor-tool add --
    ' bash "$prefix/share/bash-completion/completions/velinor-tool")
    local expected
    expected=$(printf '%s\n' "sheet structure" "--family" "classe 1" \
        "--apercu --name --nom --smiles --help")
    [ "$offered" = "$expected" ] || fail "completion offered: $offered"
}

# The drill reads its arguments before it opens a display: where there is none a bad
# argument gets the usage, and a good one the French reason it cannot start.
no_display() {
    local errors status
    errors=$(env -i PATH="$prefix/bin" velinor -x 2>&1 >/dev/null)
    status=$?
    [ "$status" = 2 ] || fail "velinor -x gave $status: $errors"
    [[ "$errors" == *"option inconnue « -x »"*"Usage : velinor"* ]] ||
        fail "velinor -x printed: $errors"
    errors=$(cd "$scratch" && env -i HOME="$scratch" PATH="$prefix/bin" velinor 2>&1 >/dev/null)
    status=$?
    [ "$status" = 1 ] || fail "velinor without a display gave $status: $errors"
    [ "$errors" = "velinor : aucun écran : ni DISPLAY ni WAYLAND_DISPLAY ne nomme un affichage ; lancez Velinor depuis une session graphique" ] ||
        fail "velinor without a display printed: $errors"
}

manual_pages_clean() {
    for page in velinor velinor-tool velinor-prof; do
        local warnings
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l \
            "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page.1: $warnings"
    done
}

drill_links_no_chemistry() {
    local needed
    needed=$(readelf -d "$prefix/bin/velinor" | grep NEEDED)
    echo "$needed" | grep -q 'libQt6Widgets' || fail "the drill does not link Qt Widgets"
    if echo "$needed" | grep -Eiq 'rdkit|boost'; then
        fail "the drill links the chemistry library: $needed"
    fi
}

first_start_keeps_records_in_the_user_folder() {
    local home="$scratch/home"
    mkdir -p "$home"
    start_from_menu "$home"
    [ "$status" = 0 ] || fail "start from the menu gave $status: $errors"
    local folder="$home/.local/share/velinor"
    cmp -s "$shipped/score.txt" "$folder/score.txt" || fail "$folder/score.txt is not the shipped table"
    # The bank is read where it was installed, so that the next one reaches the pupil.
    for name in famille.txt formule.txt; do
        [ ! -e "$folder/$name" ] || fail "$name was copied into $folder"
    done
    [ -z "$(find "$folder" -name '*.tmp')" ] || fail "a temporary file was left in $folder"
    # A record kept in the user's folder survives the next start.
    printf 'Zo\xe9\r\n' >"$folder/score.txt"
    start_from_menu "$home"
    [ "$status" = 0 ] || fail "second start gave $status: $errors"
    [ "$(od -An -tx1 "$folder/score.txt" | tr -d ' \n')" = "5a6fe90d0a" ] ||
        fail "the user's score.txt was overwritten"
    cmp -s "$source_dir/data/score.txt" "$shipped/score.txt" || fail "the installed score.txt changed"
}

# An upgrade after a pupil's first start, in a copy of the installed tree: its bank lists
# the first two families the other way round. The pupil plays it, their record following
# its family.
new_bank_reaches_a_pupil_who_started_before() {
    cp -a "$prefix" "$scratch/prefix"
    prefix=$scratch/prefix shipped=$scratch/prefix/share/velinor
    desktop="$prefix/share/applications/$app_id.desktop"
    local home="$scratch/home" folder="$scratch/home/.local/share/velinor"
    mkdir -p "$home"
    start_from_menu "$home"
    [ "$status" = 0 ] || fail "first start gave $status: $errors"
    { printf '\r\nZo\xe9\r\n'; for _ in $(seq 13); do printf '\r\n'; done
      printf '1100\r\n42\r\n'; for _ in $(seq 13); do printf '800\r\n'; done; } >"$folder/score.txt"
    { sed -n 2p "$shipped/famille.txt"; sed -n 1p "$shipped/famille.txt"; tail -n +3 "$shipped/famille.txt"; } \
        >"$shipped/famille.new" && mv "$shipped/famille.new" "$shipped/famille.txt"
    start_from_menu "$home"
    [ "$status" = 0 ] || fail "start after the upgrade gave $status: $errors"
    [ "$(sed -n 1p "$folder/score.txt")" = $'Zo\xe9\r' ] || fail "the record did not follow its family"
    [ "$(sed -n 16p "$folder/score.txt")" = $'42\r' ] || fail "the record's time did not follow it"
    [ "$(sed -n 17p "$folder/score.txt")" = $'1100\r' ] || fail "the other family's time was lost"
    [ ! -e "$folder/famille.txt" ] || fail "the new bank was copied"
}

unusable_user_folder_is_reported() {
    local home="$scratch/home"
    mkdir -p "$home"
    # A file stands where the data home should be a folder.
    touch "$home/.local"
    start_from_menu "$home"
    [ "$status" = 1 ] || fail "expected an error box, status $status: $errors"
    echo "$errors" | grep -q "Ne peut créer le dossier $home/.local/share/velinor" ||
        fail "no French message for the folder: $errors"
    echo "$errors" | grep -q "Ne peut ouvrir le fichier famille.txt" ||
        fail "the drill did not start as when its files are missing: $errors"
}

class_folder_is_played_in() {
    local class="$scratch/classe de 1re S"
    mkdir -p "$class" "$scratch/home"
    cp "$shipped"/*.txt "$class"
    start_in "$scratch/home" "$scratch" "velinor '$class'"
    [ "$status" = 0 ] || fail "velinor DOSSIER gave $status: $errors"
    start_in "$scratch/home" "$scratch" "velinor '$scratch/absent'"
    [ "$status" = 1 ] || fail "a missing folder gave $status: $errors"
    echo "$errors" | grep -q "Ne peut ouvrir le dossier $scratch/absent (introuvable)" ||
        fail "no French message for the missing folder: $errors"
}

# A shortcut with a mistyped argument is started where nobody reads standard error: the
# drill shows what is wrong in a window too.
bad_argument_shows_a_window() {
    mkdir -p "$scratch/home"
    start_in "$scratch/home" "$scratch" "velinor --dossier-classe"
    [ "$status" = 2 ] || fail "a bad argument gave $status: $errors"
    # Once on standard error, once from the window the start check closed.
    [ "$(grep -c "option inconnue « --dossier-classe »" <<<"$errors")" = 2 ] ||
        fail "no window for the bad argument: $errors"
}

information_on_standard_output() {
    local out
    out=$(env -i PATH="$prefix/bin" velinor --version) || fail "--version failed"
    [[ "$out" == "velinor "* ]] || fail "--version printed: $out"
    out=$(env -i PATH="$prefix/bin" velinor --help) || fail "--help failed"
    [[ "$out" == *"--user-folder"* ]] || fail "--help printed: $out"
}

# The teacher's program from its menu entry, in a new home: it fills the teacher's own
# folder with the installed bank, as the drill does, and stays open on it.
teacher_program_from_menu() {
    local home="$scratch/home"
    mkdir -p "$home"
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "$prof_desktop")
    [ -n "$exec_line" ] || fail "no Exec line in $prof_desktop"
    errors=$(cd "$home" && env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" \
        ${ASAN_OPTIONS+ASAN_OPTIONS="$ASAN_OPTIONS"} ${UBSAN_OPTIONS+UBSAN_OPTIONS="$UBSAN_OPTIONS"} \
        QT_QPA_PLATFORM=offscreen timeout 5 sh -c "$exec_line" 2>&1 >/dev/null)
    status=$?
    [ "$status" = 124 ] || fail "velinor-prof ended with $status: $errors"
    for name in famille.txt formule.txt; do
        cmp -s "$shipped/$name" "$home/.local/share/velinor/$name" ||
            fail "velinor-prof did not fill its folder with $name: $errors"
    done
    out=$(env -i PATH="$prefix/bin" velinor-prof --help) || fail "velinor-prof --help failed"
    [[ "$out" == *"professeur"* ]] || fail "velinor-prof --help printed: $out"
}

"$check"
