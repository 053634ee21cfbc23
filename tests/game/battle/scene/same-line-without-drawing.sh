#!/bin/sh
# Plays LEVEL twice from a fresh player each time, once drawing every frame and once drawing none
# (what a fast headless run does), and passes when the autoplayer's one-line outcomes are the same.
set -eu
game=$1 level=$2 data=$3
play() {
  rm -rf "$data"
  SDL_AUDIODRIVER=dummy "$game" --level "$level" --autoplay --headless --fast --window 192x108 --data-dir "$data" "$@"
}
drawn=$(play --draw-every-frame)
undrawn=$(play)
echo "drawn:   $drawn"
echo "undrawn: $undrawn"
case $drawn in "$level: "*) ;; *) echo "no outcome line"; exit 1 ;; esac
[ "$drawn" = "$undrawn" ]
