#!/usr/bin/env bash
# Static analysis of the product's sources, wordsift/*.cpp and ptrdrill/*.cpp
# with the headers they include: clang-tidy with the checks of .clang-tidy,
# on the compile commands of a configured build, and cppcheck. Fails when
# either reports anything.
#
#   tools/static_analysis.sh [BUILD_DIR]
#
# BUILD_DIR (build/default unless given) must hold compile_commands.json:
# every preset exports it at configure time (cmake --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/default}"

missing=()
command -v clang-tidy >/dev/null || missing+=(clang-tidy)
command -v cppcheck >/dev/null || missing+=(cppcheck)
if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" = 0 ]; then
    as_root=()
  elif command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    echo "${missing[*]} missing, and neither root nor sudo can install them" >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    "${missing[@]}" >/dev/null
fi

if [ ! -f "$build/compile_commands.json" ]; then
  echo "$build/compile_commands.json is missing: configure first (cmake --preset default)" >&2
  exit 1
fi

sources=(wordsift/*.cpp ptrdrill/*.cpp)
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
status=0

# One clang-tidy a source, side by side. Its count of the warnings that it
# found in system headers and left out is no finding.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! printf '%s\0' "${sources[@]}" |
    xargs -0 -n 1 -P "$jobs" clang-tidy -p "$build" --quiet >"$log" 2>&1; then
  status=1
fi
if grep -v -E '^[0-9]+ warnings? generated\.$' "$log"; then
  status=1
fi
if [ "$status" = 0 ]; then
  echo "clang-tidy: no finding in ${#sources[@]} sources"
fi

if cppcheck --enable=warning,style,performance,portability --std=c++20 \
    --language=c++ --inline-suppr --error-exitcode=1 --quiet \
    "${sources[@]}"; then
  echo "cppcheck: no finding in ${#sources[@]} sources"
else
  status=1
fi
exit "$status"
