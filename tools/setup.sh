# Shared by ./play and ./check, which source it from the project's root.

tell_root() {
  echo "Could not install them. As root, run this, then try again:" >&2
  echo "  apt-get install --no-install-recommends $*" >&2
}

# install_packages [section...]: installs whatever is missing from the top of packages.txt and those sections.
install_packages() {
  local wanted missing=() package as_root=()
  wanted=$(awk -v sections=" $* " '
    /^\[/ { skip = !index(sections, " " substr($1, 2, length($1) - 2) " "); next }
    !skip && /^[a-z]/ { print $1 }' packages.txt)
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian or Ubuntu: install the equivalents of packages.txt yourself." >&2
    return
  fi
  for package in $wanted; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { tell_root "${missing[@]}"; return 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
    { tell_root "${missing[@]}"; return 1; }
}

# run_tests FOLDER: all tests of that build, with no display and no sound device.
run_tests() {
  env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

# tidy_sources PATTERN: clang-tidy over the sources whose path matches, $JOBS at once; fails on any warning.
# It reads build/tidy, whose compile commands have no precompiled headers, and skips g++'s own warning flags.
tidy_sources() {
  local log
  cmake --preset tidy --log-level=WARNING >/dev/null
  log=$(mktemp)
  run-clang-tidy -p build/tidy -j "${JOBS:-$(nproc)}" -quiet -extra-arg=-Wno-unknown-warning-option "$1" 2>&1 |
    sed -u 's/\x1b\[[0-9;]*m//g' | tee "$log" | grep --line-buffered -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' || true
  # A header's warning is repeated by every file that includes it.
  local found
  found=$({ grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" || true; } | sort -u | wc -l)
  rm -f "$log"
  echo "clang-tidy: $found warnings"
  [ "$found" = 0 ]
}
