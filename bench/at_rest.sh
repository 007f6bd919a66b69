#!/usr/bin/env bash
# CPU share of one core that the window's loop takes on a screen where nothing
# moves: the game runs 600 frames (10 s at the 60 fps cap); user + system
# time divided by wall time.
# Needs a display (e.g. Xvfb :99 & DISPLAY=:99 bench/at_rest.sh build/blackjack).
set -euo pipefail
bin=${1:-build/blackjack}
data=$(mktemp -d)
start=$(date +%s.%N)
SDL_AUDIODRIVER=dummy /usr/bin/time -o "$data/time" -f "%U %S" "$bin" --frames 600 --data-dir "$data" >/dev/null 2>&1
out=$(tail -1 "$data/time")
end=$(date +%s.%N)
rm -rf "$data"
read -r user sys <<<"$out"
awk -v u="$user" -v s="$sys" -v a="$start" -v b="$end" 'BEGIN { printf "cpu %.2f s over %.2f s wall: %.1f %% of one core\n", u + s, b - a, 100 * (u + s) / (b - a) }'
