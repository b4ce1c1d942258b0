#!/bin/sh
# Starts the drill and the bare floor window in turn under Xvfb and prints the median
# ratios of their first pixels and peak memory. Usage: bench/startup.sh [BUILD_DIR [RUNS]]
set -eu
build=${1:-build-bench}
runs=${2:-30}
display=${STARTUP_DISPLAY:-:61}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

work=$(mktemp -d)
xvfb=""
openbox=""
cleanup() {
    [ -n "$openbox" ] && kill "$openbox" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
mkdir -m 700 "$work/runtime"
export DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
tries=0
until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "startup.sh: Xvfb did not start on $display" >&2; exit 1; }
    sleep 0.1
done
openbox >"$work/openbox.log" 2>&1 &
openbox=$!
# A window mapped before the window manager runs is not maximized: wait for it to say so.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "startup.sh: openbox did not start on $display" >&2; exit 1; }
    sleep 0.1
done

# A pupil of long standing: a progress of 100,000 answers in their own folder, as an
# unbounded file would hold them, which the drill must not pay for at start-up.
mkdir -p "$work/home/velinor"
LC_ALL=C awk -F'!' 'NR > 1 && $1 != "" { names[n++] = $1 }
    END {
        printf "Velinor progression 1\r\n"
        for (i = 0; i < 100000; i++)
            printf "r\351ponse\t2026-12-19 15:04\talcanes\t%s\t%s\t%s\r\n", names[i % n],
                names[(i * 7) % n], (i % 4 ? "juste" : "faux")
    }' "$source_dir/data/formule.txt" >"$work/home/velinor/progression.txt"
export XDG_DATA_HOME="$work/home"

# One start: first-pixel milliseconds and peak resident kilobytes, on one line.
start() {
    rm -rf "$work/data"
    cp -r "$source_dir/data" "$work/data"
    ms=$("$build/bench/first_pixels" /usr/bin/time -v -o "$work/time.txt" "$@")
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    echo "$ms $kb"
}
drill() { start "$build/src/app/velinor" "$work/data"; }
floor() { start "$build/bench/floor_window"; }

# The first start of each fills the caches of the disk and of fontconfig: not counted.
drill >/dev/null
floor >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
    echo "drill $(drill)" >>"$work/runs.txt"
    echo "floor $(floor)" >>"$work/runs.txt"
    i=$((i + 1))
done

python3 - "$work/runs.txt" <<'PY'
import statistics
import sys

runs = {"drill": [], "floor": []}
failed = {"drill": 0, "floor": 0}
for line in open(sys.argv[1]):
    name, *figures = line.split()
    # A start that drew nothing in time (first_pixels said why) is counted apart.
    if len(figures) != 2:
        failed[name] += 1
        continue
    runs[name].append((float(figures[0]), int(figures[1])))
for name, count in failed.items():
    if count:
        print(f"{name}: {count} start(s) drew nothing in time, left out")
median = {name: (statistics.median(r[0] for r in rows), statistics.median(r[1] for r in rows))
          for name, rows in runs.items()}
for name, (ms, kb) in median.items():
    times = sorted(r[0] for r in runs[name])
    print(f"{name}: first pixels {ms:.0f} ms ({times[0]:.0f} to {times[-1]:.0f}),"
          f" peak memory {kb / 1024:.1f} MiB  (median of {len(times)}, Xvfb 1920 x 1080, maximized)")
pixels = median["drill"][0] / median["floor"][0]
memory = median["drill"][1] / median["floor"][1]
print(f"{'start-up: first pixels drill / floor':<52} {pixels:>12.3f} {'<= 1.1':>12}  "
      f"{'met' if pixels <= 1.1 else 'NOT MET'}")
print(f"{'start-up: peak memory drill / floor':<52} {memory:>12.3f} {'<= 1.05':>12}  "
      f"{'met' if memory <= 1.05 else 'NOT MET'}")
PY
