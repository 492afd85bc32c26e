#!/usr/bin/env bash
# scenes.sh DRIVE OUT: every place by day and by night, panned from its left edge to its right, one sheet a place.
set -euo pipefail
drive=$(readlink -f "$1") out=$2
here=$(dirname "$(readlink -f "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Id, name and the number of steps between the camera's edges (a slow 300-pixel drag is about six units).
places="1 Cabin 5
2 Town 5
3 Beach 5
4 Jungle 3
5 Cave 3
6 Lodge 3
7 Green 3
8 Hotel 2"

while read -r id name steps; do
  for time in day night; do
    case $time in day) now="2030-03-11 11:10:00" ;; night) now="2030-03-11 21:40:00" ;; esac
    script=$work/$name-$time.play
    {
      echo "include $here/../../tests/play/after_tutorial.play"
      # With the beach and the jungle open, each place has its ordinary cast.
      echo "set var GhostActivities/GhostActivities_31_BeachSceneUnlocked 1"
      echo "set var GhostActivities/GhostActivities_36_JungleUnlocked 1"
      echo "go-to $id"
      echo "wait 1"
      for _ in 1 2 3 4; do echo "drag 40 500 500 500 0.3"; echo "wait 1.5"; done
      echo "shot $work/$name-$time-0.png"
      for ((i = 1; i <= steps; i++)); do
        echo "drag 400 500 100 500 1.5"
        echo "wait 1.5"
        echo "shot $work/$name-$time-$i.png"
      done
      for _ in 1 2 3; do echo "drag 500 500 40 500 0.3"; echo "wait 1.5"; done
      echo "shot $work/$name-$time-end.png"
    } >"$script"
    "$drive" --scene Game --now "$now" "$script" >/dev/null
  done
  montage "$work/$name-day-"{?,end}.png "$work/$name-night-"{?,end}.png \
    -tile "$((steps + 2))x2" -geometry 270x480+4+4 -background '#3b2a20' "$out/scene-$id-$name.png"
done <<<"$places"
