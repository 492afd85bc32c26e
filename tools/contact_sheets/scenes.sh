#!/usr/bin/env bash
# scenes.sh DRIVE OUT: every place by day and by night, panned from its left edge to its right, one sheet a place.
set -euo pipefail
usage="usage: tools/contact_sheets/scenes.sh DRIVE OUT"
case "${1:-}" in
  -h | --help)
    echo "Puts a contact sheet of every place by day and by night, panned from its left edge to its right, in OUT."
    echo "$usage"
    exit 0 ;;
esac
[[ $# -eq 2 && $1 != -* && $2 != -* ]] || { echo "$usage" >&2; exit 2; }
drive=$(readlink -f "$1") out=$2
here=$(dirname "$(readlink -f "$0")")
# montage comes with the authoring packages.
(
  cd "$here/../.."
  source tools/setup.sh
  install_packages authoring
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Id, name, the number of steps between the camera's edges (a slow 300-pixel drag is about six units), the day, and
# the story's state that the place shows; ";" parts variables.
places="1|Cabin|5|2030-03-11|
2|Town|5|2030-03-11|
3|Beach|5|2030-03-11|
4|Jungle|3|2030-03-11|
5|Cave|3|2030-03-11|
5|Cave-party|3|2030-03-11|Friendship/Friendship_44_Niko 10;GhostActivities/GhostActivities_57_SkiLodgeProgress 6
6|Lodge|3|2030-03-11|
6|Lodge-mended|3|2030-03-11|GhostActivities/GhostActivities_57_SkiLodgeProgress 6;Friendship/Friendship_44_Niko 11
7|Green|3|2030-03-11|
7|Green-autumn|3|2031-10-22|Items/Items_82_ExplorersOutfit 1
7|Green-winter|3|2031-12-20|Items/Items_82_ExplorersOutfit 1;Tiers/Tiers_40_XmasQuest 3
8|Hotel|2|2030-03-11|"

while IFS='|' read -r id name steps day vars; do
  for time in day night; do
    case $time in day) now="$day 11:10:00" ;; night) now="$day 21:40:00" ;; esac
    script=$work/$name-$time.play
    {
      echo "include $here/../../tests/play/after_tutorial.play"
      # With the beach and the jungle open, each place has its ordinary cast.
      echo "set var GhostActivities/GhostActivities_31_BeachSceneUnlocked 1"
      echo "set var GhostActivities/GhostActivities_36_JungleUnlocked 1"
      [[ -n $vars ]] && tr ';' '\n' <<<"$vars" | sed 's/^/set var /'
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
