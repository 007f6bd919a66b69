#!/usr/bin/env bash
# The game in a real window under Xvfb, side by side with other builds and
# with the desktop's own card game, runs interleaved (A B C A B C ...):
#   - first picture: milliseconds from the exec to the window being mapped
#     and to its first picture (half the pixels across it not black);
#   - resident memory at the table (for the card game: at its game), and
#     after N hands (for the card game: N new games);
#   - CPU during a deal (for the card game: during a new game's deal), as a
#     share of one core: the program's own user + system time, and the X
#     server's, over the 2.4 s after the deal button is pressed.
# Prints one line per run and the medians per program, with the ratios to
# the first program.
#
#   bench/window/run.sh [-r RUNS] [-n HANDS] [--peer] BINARY [BINARY...]
#
# Needs (Debian packages, for this bench only): xvfb, xdotool, libx11-dev and
# a C compiler (for first_picture.c); --peer also needs aisleriot (its `sol`).
# The programs run on cores $CORES (default 11-13), the X server on $XCORE
# (default 14), so the two do not share a core. The X screen is $SCREEN
# (default 1280x1024; the game's window fits it, letterboxed).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs=3 hands=10 peer=0
bins=()
while [ $# -gt 0 ]; do
  case "$1" in
    -r) runs=$2; shift 2 ;;
    -n) hands=$2; shift 2 ;;
    --peer) peer=1; shift ;;
    *) bins+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#bins[@]} -gt 0 ] || { echo "usage: $0 [-r RUNS] [-n HANDS] [--peer] BINARY..." >&2; exit 2; }
for tool in Xvfb xdotool cc; do
  command -v "$tool" >/dev/null || { echo "bench: needs $tool (apt-get install xvfb xdotool libx11-dev gcc)" >&2; exit 2; }
done
sol=/usr/games/sol
[ $peer -eq 0 ] || [ -x $sol ] || { echo "bench: --peer needs aisleriot (apt-get install aisleriot)" >&2; exit 2; }
cores=${CORES:-11-13} xcore=${XCORE:-14}

work=$(mktemp -d)
cc -O2 -o "$work/first_picture" "$here/first_picture.c" -lX11
display=:$((90 + RANDOM % 9))
taskset -c "$xcore" Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" -br -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

rss_mib() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# The window of a pid, and a click at reference pixels of the game's
# 1080 x 1920 screen (the window shows it letterboxed).
window_of() { xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1; }
click_at() {  # pid x y
  local win geo w h
  win=$(window_of "$1")
  eval "$(xdotool getwindowgeometry --shell "$win")"
  w=$WIDTH h=$HEIGHT
  read -r px py < <(awk -v x="$2" -v y="$3" -v w="$w" -v h="$h" 'BEGIN {
    s = w / 1080; if (h / 1920 < s) s = h / 1920
    printf "%d %d\n", (w - 1080 * s) / 2 + x * s, (h - 1920 * s) / 2 + y * s }')
  xdotool mousemove --window "$win" "$px" "$py" click 1
}

# CPU shares (program, X server) over 2.4 s from now.
cpu_share() {  # pid
  local a b xa xb
  a=$(cpu_ticks "$1") xa=$(cpu_ticks $xvfb)
  sleep 2.4
  b=$(cpu_ticks "$1") xb=$(cpu_ticks $xvfb)
  awk -v a="$a" -v b="$b" -v xa="$xa" -v xb="$xb" -v hz="$hz" \
    'BEGIN { printf "%.1f %.1f", 100 * (b - a) / hz / 2.4, 100 * (xb - xa) / hz / 2.4 }'
}

# One run of the game: prints "first-picture-ms map-ms rss-table cpu-deal xcpu-deal rss-after-N".
run_game() {
  local bin=$1 data out pid
  data=$(mktemp -d -p "$work")
  out=$(SDL_AUDIODRIVER=dummy "$work/first_picture" -- taskset -c "$cores" "$bin" --data-dir "$data")
  read -r pid map shown <<<"$out"
  sleep 1.5
  click_at "$pid" 540 870    # the quick play page
  sleep 3
  local table
  table=$(rss_mib "$pid")
  click_at "$pid" 99 1593    # the smallest chip of the rack
  sleep 0.8
  click_at "$pid" 540 1290   # deal
  local cpu
  cpu=$(cpu_share "$pid")
  for ((i = 0; i < hands; ++i)); do
    sleep 0.6
    click_at "$pid" 540 1508   # no insurance, if asked
    sleep 0.8
    click_at "$pid" 326 1300   # stand
    sleep 5.5
    click_at "$pid" 540 1290   # deal the next (the last bet is placed again)
    sleep 1.5
  done
  local after
  after=$(rss_mib "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$shown $map $table $cpu $after"
}

# One run of the card game: its game stands for the table, a new game for a deal.
run_peer() {
  local out pid
  out=$("$work/first_picture" -- taskset -c "$cores" $sol)
  read -r pid map shown <<<"$out"
  sleep 4.5
  local table win cpu
  table=$(rss_mib "$pid")
  win=$(window_of "$pid")
  # Its toolbar's new-game button, the first at the top left (clicks go
  # through the X server's test extension, as a person's would).
  xdotool mousemove --window "$win" 26 45 click 1
  cpu=$(cpu_share "$pid")
  for ((i = 0; i < hands; ++i)); do
    xdotool mousemove --window "$win" 26 45 click 1
    sleep 1
  done
  local after
  after=$(rss_mib "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$shown $map $table $cpu $after"
}

names=("${bins[@]}")
[ $peer -eq 1 ] && names+=("sol")
echo "# program run first-picture-ms map-ms rss-table-MiB cpu-deal-% xserver-cpu-deal-% rss-after-$hands-MiB"
for ((r = 1; r <= runs; ++r)); do
  for name in "${names[@]}"; do
    if [ "$name" = sol ]; then line=$(run_peer); else line=$(run_game "$name"); fi
    echo "$name $r $line" | tee -a "$work/all"
    sleep 1
  done
done

echo "# medians"
for name in "${names[@]}"; do
  awk -v n="$name" '$1 == n' "$work/all" | awk -v n="$name" '
    { for (c = 3; c <= 8; ++c) v[c, NR] = $c; rows = NR }
    END {
      printf "%s", n
      for (c = 3; c <= 8; ++c) {
        m = 0; for (i = 1; i <= rows; ++i) a[i] = v[c, i]
        for (i = 1; i <= rows; ++i) for (j = i + 1; j <= rows; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
        printf " %s", a[int((rows + 1) / 2)]
      }
      printf "\n"
    }'
done | tee "$work/medians"
echo "# ratios to the first program (first picture, map, rss at the table, cpu during a deal, x server cpu, rss after)"
first=$(head -1 "$work/medians")
while read -r line; do
  awk -v a="$first" -v b="$line" 'BEGIN {
    split(a, x, " "); split(b, y, " "); printf "%s / %s", y[1], x[1]
    for (c = 2; c <= 7; ++c) printf " %s", (x[c] > 0 ? sprintf("%.2f", y[c] / x[c]) : "-")
    printf "\n" }'
done <"$work/medians"
