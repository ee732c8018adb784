#!/usr/bin/env bash
# Checks the project as an outside user meets it once it is installed.
#
#   tests/consumers/run.sh [BUILD_DIR [STATIC_BUILD_DIR]]
#
# BUILD_DIR (default build/default) and STATIC_BUILD_DIR (default
# build/static) must be built already: cmake --workflow --preset default,
# cmake --workflow --preset static.
#
# 1. Installs BUILD_DIR into a temporary prefix and moves the tree, so every
#    path below must come from the installed files themselves.
# 2. The installed programs print the worked examples byte for byte.
# 3. An outside CMake project finds both packages by version and links their
#    targets; a request of another major version is refused.
# 4. The same program builds with the pkg-config line, and against one shared
#    object that both archives are linked into.
# 5. Both man pages render with every groff warning on, and man -l shows them.
# 6. Every name each installed library exports is declared by its installed
#    headers, or lies in a namespace.
# 7. cpack makes a Debian package and a tarball holding the installed tree,
#    with the version, a description and a maintainer.
# 8. The static programs need no dynamic loader and print the same bytes.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)
static_build=$(cd "${2:-$root/build/static}" && pwd)
cxx=${CXX:-c++}
warnings=(-Wall -Wextra -Wpedantic -Wconversion -Werror)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
pass() {
  echo "ok: $*"
}

# The bytes each program and the consumer print.
wordsift_input=$'the cat and the hat\nthe hat\n'
wordsift_report=$'Enter source string: Enter replace string: Origin String: the cat and the hat\nSub string: the hat\nNew string:  cat and  \nNumber of changes: 3\n'
ptrdrill_report=$'Lenght: gjsklgjklj\n'
app_report=$'\' cat and  \' 3\n\'gjsklgjklj\'\n'

# expect_output NAME EXPECTED COMMAND...: COMMAND exits 0 and prints EXPECTED.
expect_output() {
  local name=$1 expected=$2
  shift 2
  "$@" >"$work/out" || fail "$name exited with status $?"
  printf '%s' "$expected" | cmp -s - "$work/out" ||
    fail "$name printed $(od -c "$work/out" | head -20)"
}

# --- 1. install, then move the tree -----------------------------------------
cmake --install "$build" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/prefix"
prefix=$work/prefix
(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) >"$work/files"

lib_dir=$(dirname "$(find "$prefix" -name libwordsift.a)")
for file in bin/wordsift bin/ptrdrill \
    include/wordsift/words.h include/wordsift/text.h include/wordsift/digits.h \
    include/wordsift/arith.h include/wordsift/dialogue.h include/wordsift/console.h \
    include/ptrdrill/PointersLibs.h include/ptrdrill/VeskStringPointersLib.h \
    share/man/man1/wordsift.1 share/man/man1/ptrdrill.1; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for name in wordsift ptrdrill; do
  for file in "lib$name.a" "pkgconfig/$name.pc" "cmake/$name/${name}Config.cmake" \
      "cmake/$name/${name}ConfigVersion.cmake" "cmake/$name/${name}Targets.cmake"; do
    [ -f "$lib_dir/$file" ] || fail "not installed: ${lib_dir#"$prefix"/}/$file"
  done
  if grep -q 'add_executable' "$lib_dir/cmake/$name/${name}Targets.cmake"; then
    fail "the $name package exports a program"
  fi
done
if grep -q 'Truncate' "$work/files"; then
  fail "an internal header is installed"
fi
pass "installed tree: programs, libraries, headers, package files, man pages"

# --- 2. the installed programs -----------------------------------------------
expect_output "installed wordsift" "$wordsift_report" \
  bash -c 'printf "%s" "$1" | "$2"' _ "$wordsift_input" "$prefix/bin/wordsift"
expect_output "installed ptrdrill" "$ptrdrill_report" "$prefix/bin/ptrdrill"
pass "installed programs print the worked examples"

# --- 3. find_package consumer -------------------------------------------------
cmake -S "$root/tests/consumers" -B "$work/cmake-app" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the CMake consumer does not configure"; }
for name in wordsift ptrdrill; do
  found=$(sed -n "s|^${name}_DIR:PATH=||p" "$work/cmake-app/CMakeCache.txt")
  [ "$found" = "$lib_dir/cmake/$name" ] ||
    fail "the CMake consumer found $name in '$found', not in the installed tree"
done
cmake --build "$work/cmake-app" >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the CMake consumer does not build"; }
expect_output "the CMake consumer" "$app_report" "$work/cmake-app/app"

# A version of another major number is refused, an older one as well as a
# newer one.
mkdir "$work/probe"
cat >"$work/probe/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(probe NONE)
find_package(${PROBE_NAME} ${PROBE_VERSION} CONFIG QUIET)
if(${PROBE_NAME}_FOUND)
  message(FATAL_ERROR "${PROBE_NAME} ${PROBE_VERSION} was accepted")
endif()
EOF
for name in wordsift ptrdrill; do
  for version in 0.9 2.0; do
    rm -rf "$work/probe/build"
    cmake -S "$work/probe" -B "$work/probe/build" -DCMAKE_PREFIX_PATH="$prefix" \
      -DPROBE_NAME="$name" -DPROBE_VERSION="$version" >"$work/log" 2>&1 ||
      { cat "$work/log"; fail "find_package($name $version) accepted version 1"; }
  done
done
pass "find_package finds both packages by version and links their targets"

# --- 4. pkg-config consumer ---------------------------------------------------
export PKG_CONFIG_LIBDIR=$lib_dir/pkgconfig PKG_CONFIG_PATH=
version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' \
  "$lib_dir/cmake/wordsift/wordsiftConfigVersion.cmake")
for name in wordsift ptrdrill; do
  [ "$(pkg-config --modversion "$name")" = "$version" ] ||
    fail "$name.pc does not give version $version"
done
# shellcheck disable=SC2046  # the flags are meant to split
"$cxx" -std=c++20 "${warnings[@]}" "$root/tests/consumers/app.cpp" \
  $(pkg-config --cflags --libs wordsift ptrdrill) -o "$work/pkg-app" ||
  fail "the pkg-config line does not build the consumer"
expect_output "the pkg-config consumer" "$app_report" "$work/pkg-app"
unset PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
pass "the pkg-config line builds the same program"

# --- 4b. a shared object ---------------------------------------------------------
# Both archives hold position-independent code: linked whole into one shared
# object, with every reference resolved and no text relocation, they serve
# the same consumer program from it.
"$cxx" -shared -Wl,-z,defs -o "$work/libboth.so" \
  -Wl,--whole-archive "$lib_dir/libwordsift.a" "$lib_dir/libptrdrill.a" -Wl,--no-whole-archive \
  >"$work/log" 2>&1 || { cat "$work/log"; fail "the archives do not link into a shared object"; }
if readelf -dW "$work/libboth.so" | grep -q TEXTREL; then
  fail "the shared object needs text relocations"
fi
"$cxx" -std=c++20 "${warnings[@]}" "$root/tests/consumers/app.cpp" -I"$prefix/include" \
  -L"$work" -lboth -Wl,-rpath,"$work" -o "$work/shared-app" ||
  fail "the consumer does not link against the shared object"
readelf -dW "$work/shared-app" | grep -q 'NEEDED.*libboth[.]so' ||
  fail "the consumer does not use the shared object"
expect_output "the consumer of the shared object" "$app_report" "$work/shared-app"
pass "both archives link into a shared object that serves the consumer"

# --- 5. man pages -------------------------------------------------------------
for name in wordsift ptrdrill; do
  page=$prefix/share/man/man1/$name.1
  warnings_out=$(groff -man -ww -z "$page" 2>&1)
  [ -z "$warnings_out" ] || fail "groff warns on $name.1: $warnings_out"
  shown=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
  [[ $shown == *"${name^^}(1)"*"NAME"*"$name"* ]] || fail "man -l does not show $name.1"
done
pass "man pages render without warnings"

# --- 6. exported names --------------------------------------------------------
# A name that no installed header declares could clash with a user's own.
# Each plain function is looked up with its exact parameter types among the
# declarations of the installed headers: the template below deduces only
# from a declaration of that very type.
checks=0
for name in wordsift ptrdrill; do
  archive=$lib_dir/lib$name.a
  {
    (cd "$prefix/include" && find "$name" -name '*.h' | sort | sed 's|.*|#include <&>|')
    nm --defined-only --extern-only --format=posix "$archive" |
      awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u | c++filt |
      while IFS= read -r symbol; do
        routine=${symbol%%(*}
        if [[ $routine == *::* ]]; then
          continue  # namespaced
        elif [[ $symbol =~ ^[A-Za-z_][A-Za-z0-9_]*\((.*)\)$ ]]; then
          # One namespace a check, so each template stands alone.
          echo "namespace check$((++checks)) {"
          echo "template <class R> constexpr bool Declared(R (*)(${BASH_REMATCH[1]})) { return true; }"
          echo "static_assert(Declared(&::$routine), \"$symbol\");"
          echo "}"
        elif [[ $symbol =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]]; then
          echo "static_assert(sizeof(&::$symbol) > 0, \"$symbol\");"
        else
          echo "#error \"not a plain declared name: $symbol\""
        fi
      done
  } >"$work/exports_$name.cpp"
  "$cxx" -std=c++20 -fsyntax-only -I"$prefix/include" "$work/exports_$name.cpp" \
    >"$work/log" 2>&1 || {
    grep -E 'error' "$work/log" | head -20
    fail "lib$name.a exports names that its installed headers do not declare"
  }
done
pass "every exported name is declared by an installed header or is namespaced"

# --- 7. packages ---------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" -G "DEB;TGZ" \
  >"$work/log" 2>&1 || { cat "$work/log"; fail "cpack fails"; }
deb=$(find "$work/packages" -maxdepth 1 -name '*.deb')
tgz=$(find "$work/packages" -maxdepth 1 -name '*.tar.gz')
[ -n "$deb" ] && [ -n "$tgz" ] || fail "cpack made no .deb or no .tar.gz"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
for field in Package Maintainer Description; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort >"$work/deb-files"
diff "$work/files" "$work/deb-files" ||
  fail "the Debian package does not hold the installed tree under /usr"
tar -tzf "$tgz" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$work/tgz-files"
diff "$work/files" "$work/tgz-files" || fail "the tarball does not hold the installed tree"
pass "cpack: $(basename "$deb") and $(basename "$tgz") hold the installed tree"

# --- 8. static programs ---------------------------------------------------------
for name in wordsift ptrdrill; do
  program=$static_build/$name/$name
  [ -x "$program" ] || fail "$program is not built (cmake --workflow --preset static)"
  dynamic=$(readelf -d "$program")
  [[ $dynamic != *NEEDED* ]] || fail "the static $name needs shared libraries"
  headers=$(readelf -lW "$program")
  [[ $headers != *INTERP* ]] || fail "the static $name asks for a dynamic loader"
done
expect_output "static wordsift" "$wordsift_report" \
  bash -c 'printf "%s" "$1" | "$2"' _ "$wordsift_input" "$static_build/wordsift/wordsift"
expect_output "static ptrdrill" "$ptrdrill_report" "$static_build/ptrdrill/ptrdrill"
pass "static programs need no dynamic loader and print the worked examples"
