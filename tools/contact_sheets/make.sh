#!/usr/bin/env bash
# make.sh DRIVE OUT: contact sheets of every place, the cast and every popup, to judge the art side by side.
set -euo pipefail
usage="usage: tools/contact_sheets/make.sh DRIVE OUT"
case "${1:-}" in
  -h | --help)
    echo "Puts contact sheets of every place, the cast and every popup in OUT, to judge the art side by side."
    echo "$usage"
    exit 0 ;;
esac
[[ $# -eq 2 && $1 != -* && $2 != -* ]] || { echo "$usage" >&2; exit 2; }
here=$(dirname "$(readlink -f "$0")")
"$here/scenes.sh" "$@"
"$here/characters.sh" "$@"
"$here/popups.sh" "$@"
"$here/popups.sh" "$@" es
