#!/usr/bin/env bash
# characters.sh DRIVE OUT: the whole cast in every pose and emotion, and Zuki close up with each of his props.
set -euo pipefail
usage="usage: tools/contact_sheets/characters.sh DRIVE OUT"
case "${1:-}" in
  -h | --help)
    echo "Puts contact sheets of the whole cast in every pose and emotion, and of Zuki with each of his props, in OUT."
    echo "$usage"
    exit 0 ;;
esac
[[ $# -eq 2 && $1 != -* && $2 != -* ]] || { echo "$usage" >&2; exit 2; }
drive=$(readlink -f "$1") out=$2
# montage and convert come with the authoring packages.
(
  cd "$(dirname "$(readlink -f "$0")")/../.."
  source tools/setup.sh
  install_packages authoring
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

groups="lasting idle think point sit sleep dance
returning wave talk cheer shrug
props read sip fish hold
emotions calm happy sad surprised sleepy"

script=$work/cast.play
{
  echo "wait 1"
  for state in $(cut -d' ' -f2- <<<"$groups"); do
    echo "restart"
    echo "tap State"
    echo "type \"$state\""
    echo "key Return"
    # Poses that go back to idle are caught halfway.
    case $state in wave | talk | cheer | shrug) echo "wait 0.4" ;; *) echo "wait 1.5" ;; esac
    echo "shot $work/$state.png"
  done
} >"$script"
"$drive" --scene Cast "$script" >/dev/null

while read -r group states; do
  files=() labels=()
  for state in $states; do files+=("$work/$state.png"); done
  montage -label '%t' "${files[@]}" -tile "${#files[@]}x1" -geometry +4+4 -font Quicksand-Bold -pointsize 22 \
    -background '#f6e7c8' "$out/characters-$group.png"
done <<<"$groups"

# Everyone alone and labelled, calm and then happy, and Zuki with each of his props: the cast scene shows one at a
# time, bigger, so that no neighbour comes into the picture.
cast="Zuki Crab Zerod Tiki Boaris Gigi Daisy Gogo Dazi Otto Mumu Axolotl Platy Wawa Bubu Brad Gomi Pigmeos Eyessac Niko
Pelican Manager"
script=$work/each.play
{
  for shot in $(for name in $cast; do echo "$name:calm $name:happy"; done) Zuki:idle Zuki:read Zuki:sip Zuki:fish \
    Zuki:hold; do
    name=${shot%:*} state=${shot#*:}
    echo "restart"
    echo "tap Solo"
    echo "type \"$name\""
    echo "key Return"
    echo "tap State"
    echo "type \"$state\""
    echo "key Return"
    echo "wait 1.5"
    echo "shot $work/$name-$state.png"
  done
} >"$script"
"$drive" --scene Cast "$script" >/dev/null
for name in $cast; do
  convert "$work/$name-calm.png" "$work/$name-happy.png" -crop 460x460+40+210 +repage +append "$work/$name.png"
done
# Labelled as the player knows them; the Capfolk's identifier is older than their name.
cells=()
for name in $cast; do
  label=$name
  [ "$name" = Pigmeos ] && label="Capfolk (Pigmeos)"
  cells+=(-label "$label" "$work/$name.png")
done
montage "${cells[@]}" -tile 6x -geometry +4+4 -font Quicksand-Bold \
  -pointsize 26 -background '#f6e7c8' "$out/characters-each.png"
for state in idle read sip fish hold; do convert "$work/Zuki-$state.png" -crop 460x460+40+210 +repage "$work/zuki-$state.png"; done
montage -label '%t' "$work"/zuki-{idle,read,sip,fish,hold}.png -tile 5x1 -geometry +4+4 \
  -font Quicksand-Bold -pointsize 22 -background '#f6e7c8' "$out/characters-zuki-props.png"
