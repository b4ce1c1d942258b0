#!/bin/sh
# Writes src/app/start_order.txt, the drill's own functions that run before its first
# picture, which the link lays out together (src/app/CMakeLists.txt). Run it again when
# the start runs other code; a function it does not list only lies elsewhere, a name
# gone is ignored. Needs valgrind and xvfb-run. Usage: bench/start_order.sh [BUILD_DIR]
set -eu
build=${1:-build-bench}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

cp -r "$source_dir/data" "$work/data"
mkdir -m 700 "$work/runtime"
# Up to the first picture and the settling after it, maximized by openbox, as
# bench/startup.sh measures it.
cat >"$work/start.sh" <<'SH'
openbox >/dev/null 2>&1 &
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "start_order.sh: openbox did not start" >&2; exit 1; }
    sleep 0.1
done
"$@"
status=$?
kill $!
exit $status
SH
XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/home" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1920x1080x24" sh "$work/start.sh" "$build/bench/first_pixels" \
    valgrind --tool=callgrind --demangle=no --callgrind-out-file="$work/start.%p.out" \
    --log-file="$work/valgrind.log" "$build/src/app/velinor" "$work/data" >/dev/null

python3 - "$(readlink -f "$build/src/app/velinor")" "$work"/start.*.out \
    >"$source_dir/src/app/start_order.txt" <<'PY'
import re
import sys

# Callgrind names each object and function once, "ob=(3) path" or "fn=(7) name", then
# by number alone; every function that ran has a "fn=" block under its object. A child
# forked by a library writes a file of its own.
program = sys.argv[1]
ran = set()
for path in sys.argv[2:]:
    names = {"ob": {}, "fn": {}}
    current = None
    for line in open(path):
        match = re.match(r"(c?)(ob|fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if not match:
            continue
        callee, kind, number, name = match.groups()
        if name is not None:
            names[kind][number] = name
        if not callee and kind == "ob":
            current = names["ob"].get(number)
        elif not callee and kind == "fn" and current == program:
            ran.add(names["fn"][number])
# What callgrind could not name ("0x...", "(below main)") is no symbol to place.
ran = {name for name in ran if not name.startswith(("0x", "("))}
print("\n".join(sorted(ran)))
PY
