#!/usr/bin/env bash
# make.sh DRIVE OUT: contact sheets of every place, the cast and every popup, to judge the art side by side.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
"$here/scenes.sh" "$@"
"$here/characters.sh" "$@"
"$here/popups.sh" "$@"
"$here/popups.sh" "$@" es
