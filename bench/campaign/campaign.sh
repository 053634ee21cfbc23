#!/bin/sh
# The battle autoplayer's campaign table: every level of the map played by
# `ostrevan --level level_N --autoplay --headless --fast`, each from a fresh player, several at once.
# Prints one row per level (its outcome line and the wall seconds it took), then the whole run's
# wall time and the battle seconds played.
#   bench/campaign/campaign.sh [OSTREVAN] [LEVELS] [JOBS]
set -eu
if [ "${1:-}" = --one ]; then
  # One row: --one GAME WORK N
  game=$2 work=$3 n=$4
  begun=$(date +%s.%N)
  line=$(SDL_AUDIODRIVER=dummy "$game" --level "level_$n" --autoplay --headless --fast \
    --data-dir "$work/player-$n" 2>/dev/null) || line="level_$n: did not run"
  ended=$(date +%s.%N)
  echo "$line | $(awk "BEGIN { printf \"%.3f\", $ended - $begun }") s wall" >"$work/row-$n"
  exit 0
fi

game=$(realpath "${1:-build/release/game/ostrevan}")
levels=${2:-60}
jobs=${3:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

begun=$(date +%s.%N)
seq 1 "$levels" | xargs -P "$jobs" -I{} sh "$0" --one "$game" "$work" {}
ended=$(date +%s.%N)

for n in $(seq 1 "$levels"); do
  cat "$work/row-$n"
done
cat "$work"/row-* | awk -v levels="$levels" -v jobs="$jobs" -v wall="$(awk "BEGIN { print $ended - $begun }")" '
  / won,/ { won++ }
  { if (match($0, /, [0-9.]+ s,/)) battle += substr($0, RSTART + 2, RLENGTH - 5) }
  END { printf "levels %d, won %d, %.0f s of battle in %.2f s of wall time (%d at once): %.0f x real time\n",
        levels, won, battle, wall, jobs, battle / wall }'
