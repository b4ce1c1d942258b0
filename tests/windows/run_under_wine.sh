#!/usr/bin/env bash
# run_under_wine.sh WINDOWS_BUILD LINUX_BUILD: the Windows build checked under Wine in a
# fresh 64-bit prefix of its own (WINDOWS_BUILD/wine) on a virtual X display:
#   1. the core's and the start's tests (.exe);
#   2. the formula picture of every shipped code traced with the fonts of the prefix and
#      compared with `velinor-tool trace` of the Linux build;
#   3. the setup program installed silently; the drill started from its Start-menu
#      shortcut seeds %APPDATA%\Velinor and shows its main window;
#   4. a series played there with answers typed on the keyboard, "é" among them, and the
#      record signed and saved to score.txt in Windows-1252 with CR LF;
#   5. the drill playing in a class folder named on its command line, accents in the name;
#   6. the setup program installing for one user, and the uninstaller leaving the records.
# WINE_DISPLAY chooses the X display (default: the first free one). Screenshots of each
# step are left in WINDOWS_BUILD/wine-shots.
set -euo pipefail
win_build=$(realpath "$1")
linux_build=$(realpath "$2")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
shots=$win_build/wine-shots
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$win_build/CMakeCache.txt")

export WINEPREFIX=$win_build/wine
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono nor Gecko: the drill needs neither, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset VELINOR_CHECK_START

step() { printf '\n== %s\n' "$*"; }
fail() { echo "ÉCHEC : $*" >&2; exit 1; }

# --- the display -------------------------------------------------------------------------
xvfb_pid=
wm_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
if [ -n "${WINE_DISPLAY:-}" ]; then
  Xvfb "$WINE_DISPLAY" -screen 0 1280x1024x24 -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$WINE_DISPLAY
else
  display_file=$(mktemp)
  Xvfb -displayfd 6 -screen 0 1280x1024x24 -noreset 6>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$display_file")
  rm -f "$display_file"
fi
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A French keyboard, as in a French classroom: "é" is a key of its own. A window manager
# maximizes the drill's window as on a desktop, which places its controls below.
setxkbmap fr
openbox >/dev/null 2>&1 &
wm_pid=$!
mkdir -p "$shots"
shot() { import -window root "$shots/$1.png"; }

# --- a fresh prefix with Arial -------------------------------------------------------------
step "Préfixe Wine neuf ($WINEPREFIX)"
rm -rf "$WINEPREFIX"
time_start=$(date +%s)
wineboot -i >/dev/null 2>&1
wineserver -w
# The Liberation fonts have Arial's metrics: installed in the prefix and put in Arial's
# place, they make the formulas measure and draw as on Linux.
fonts=$WINEPREFIX/drive_c/windows/Fonts
cp /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$fonts/"
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null
wineserver -w
echo "prêt en $(( $(date +%s) - time_start )) s"

# --- 1. tests ----------------------------------------------------------------------------
step "Tests du cœur et du démarrage (.exe)"
(cd "$win_build/tests/windows" && wine core_tests.exe --gtest_brief=1) || fail "core_tests.exe"
(cd "$win_build/tests/windows" && wine app_tests.exe --gtest_brief=1) || fail "app_tests.exe"

# --- 2. the pictures ---------------------------------------------------------------------
step "Images des formules : Wine contre velinor-tool trace sous Linux"
mapfile -t codes < <(tail -n +2 "$source_dir/data/formule.txt" | iconv -f WINDOWS-1252 -t UTF-8 |
  tr -d '\r' | sed '/!/s/^[^!]*!//')
QT_QPA_PLATFORM=offscreen "$linux_build/src/tools/velinor-tool" trace "${codes[@]}" \
  > "$win_build/trace-linux.txt"
(cd "$win_build/tests/windows" && wine picture_trace.exe "$(winepath -w "$source_dir/data/formule.txt")") \
  | tr -d '\r' > "$win_build/trace-wine.txt"
[ -s "$win_build/trace-linux.txt" ] || fail "trace Linux vide"
diff -u "$win_build/trace-linux.txt" "$win_build/trace-wine.txt" > "$win_build/trace.diff" ||
  fail "les images diffèrent (voir $win_build/trace.diff)"
echo "${#codes[@]} formules, $(wc -l < "$win_build/trace-wine.txt") opérations identiques"

# --- 3. setup and first start ------------------------------------------------------------
step "Installation silencieuse"
setup=$win_build/packages/velinor-$version-setup.exe
wine "$setup" /S
wineserver -w
program_files=$(winepath -u 'C:\Program Files\Velinor')
[ -f "$program_files/velinor.exe" ] || fail "velinor.exe n'est pas dans Program Files"
[ -f "$program_files/desinstaller.exe" ] || fail "pas de désinstalleur"
shortcut_windows='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Velinor.lnk'
[ -f "$(winepath -u "$shortcut_windows")" ] || fail "pas de raccourci dans le menu Démarrer"
app_data=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")
user_folder=$app_data/Velinor

step "Premier démarrage par le raccourci"
mapfile -t shortcut < <(python3 "$source_dir/tests/windows/shortcut_command.py" \
  "$(winepath -u "$shortcut_windows")")
[ "${shortcut[0]}" = 'C:\Program Files\Velinor\velinor.exe' ] || fail "le raccourci lance « ${shortcut[0]} »"
[ "${shortcut[1]}" = '--user-folder' ] || fail "le raccourci passe « ${shortcut[1]} »"
[ "${shortcut[2]}" = 'C:\Program Files\Velinor\velinor.ico' ] || fail "le raccourci n'a pas l'icône"
start_from_shortcut() { wine "${shortcut[0]}" "${shortcut[1]}"; }
VELINOR_CHECK_START=1 start_from_shortcut || fail "le drill lancé par le raccourci ne montre pas sa fenêtre"
for f in famille.txt formule.txt score.txt; do
  cmp "$source_dir/data/$f" "$user_folder/$f" || fail "$f n'est pas copié dans %APPDATA%\\Velinor"
done

# --- 4. a series played from the shortcut ------------------------------------------------
step "Une série jouée au clavier"
# A bank of one question, so that the series is known in advance; score.txt is the
# shipped one, whose record for the first family the series beats.
printf 'alcanes/V\r\n' > "$user_folder/famille.txt"
printf 'nom!code\r\n\xe9thane!CH3_CH3V\r\n' > "$user_folder/formule.txt"
start_from_shortcut &
window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Velinor$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.3
done
[ -n "$window" ] || { shot no-window; fail "la fenêtre principale ne s'affiche pas"; }
sleep 2
shot 1-main-window
# The window is maximized on the 1280 × 1024 screen: the family box and the answer box
# are at fixed places. Typing "alcanes" in the family box starts the series.
xdotool mousemove 330 52 click 1
sleep 0.5
xdotool key --delay 50 ctrl+a
xdotool type --delay 80 'alcanes'
sleep 1
shot 2-series-started
xdotool mousemove 330 125 click 1
sleep 0.5
xdotool type --delay 80 'éthane'
xdotool key Return
sleep 1
shot 3-answered
xdotool key Return
record=
for _ in $(seq 50); do
  record=$(xdotool search --onlyvisible --name 'Meilleur temps' 2>/dev/null | head -n 1) && [ -n "$record" ] && break
  sleep 0.3
done
[ -n "$record" ] || { shot no-record; fail "pas de demande de signature du record"; }
shot 4-record
xdotool type --delay 80 'Zoé'
xdotool key Return
sleep 2
shot 5-scores
expected_first=$'Zo\xe9\r'
for _ in $(seq 30); do
  [ "$(head -n 1 "$user_folder/score.txt")" = "$expected_first" ] && break
  sleep 0.3
done
[ "$(head -n 1 "$user_folder/score.txt")" = "$expected_first" ] ||
  fail "le record n'est pas dans score.txt : $(head -n 1 "$user_folder/score.txt" | od -c | head -2)"
lines=$(wc -l < "$user_folder/score.txt")
crlf=$(grep -c $'\r$' "$user_folder/score.txt")
[ "$lines" = "$crlf" ] || fail "score.txt n'a pas que des fins de ligne CR LF"
echo "score.txt : « Zoé » en Windows-1252, $lines lignes CR LF"
wineserver -k || true
sleep 1

# --- 5. a class folder ---------------------------------------------------------------------
step "Un dossier de classe au nom accentué"
class_windows='C:\users\Public\Classe de 1ère Élève'
class=$(winepath -u "$class_windows")
mkdir -p "$class"
cp "$source_dir/data/famille.txt" "$source_dir/data/formule.txt" "$source_dir/data/score.txt" "$class/"
VELINOR_CHECK_START=1 wine "$program_files/velinor.exe" "$class_windows" 2>"$win_build/class-start.txt" ||
  fail "le drill ne joue pas dans $class_windows : $(cat "$win_build/class-start.txt")"

# --- 6. for one user, and uninstalled --------------------------------------------------------
step "Installation pour un seul utilisateur, désinstallations silencieuses"
wine "$setup" /S /CurrentUser
wineserver -w
local_programs=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")/Programs/Velinor
[ -f "$local_programs/velinor.exe" ] || fail "pas d'installation dans %LOCALAPPDATA%\\Programs"
[ -f "$app_data/Microsoft/Windows/Start Menu/Programs/Velinor.lnk" ] ||
  fail "pas de raccourci dans le menu Démarrer de l'utilisateur"
# The uninstaller runs from a copy of itself, which it waits for: wineserver -w waits too.
wine "$program_files/desinstaller.exe" /AllUsers /S
wineserver -w
[ ! -e "$program_files" ] || fail "Program Files\\Velinor reste après la désinstallation"
[ ! -e "$(winepath -u "$shortcut_windows")" ] || fail "le raccourci reste après la désinstallation"
[ "$(head -n 1 "$user_folder/score.txt")" = "$expected_first" ] ||
  fail "la désinstallation a touché aux records de %APPDATA%\\Velinor"

step "Tout est passé"
