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
# 2. The installed programs print the worked examples byte for byte, and
#    exit with status 1 and their message when standard output is /dev/full
#    or closed.
# 3. An outside CMake project finds both packages by version and links their
#    targets; a request of another major version is refused. Asked to
#    compile at C++98, it compiles at the level that wordsift's headers
#    need, which its imported target carries; each library's headers compile
#    at the level that its target names.
# 4. The same program builds with the pkg-config line, and is linked by the
#    C compiler driver (gcc, which adds neither the C++ runtime nor libm)
#    with the .pc files' libraries alone; so is a C program that links every
#    object of each archive. It also builds against one shared object that
#    both archives are linked into.
# 5. Both man pages render with every groff warning on, and man -l shows them.
# 6. Every name each installed library exports is declared by its installed
#    headers, or lies in a namespace.
# 7. cpack makes the four Debian packages (the two programs, the two -dev
#    packages) and a tarball: each package with its version, section,
#    Multi-Arch value, description, maintainer, dependencies, copyright
#    file and changelog, no development file in a program package, nothing
#    of a -dev package outside the include, share and multiarch library
#    folders, together the installed tree under /usr, each file in one;
#    lintian finds no error, warning or pedantic tag that is not overridden.
#    The tarball is the installed tree. A second cpack run, with no
#    SOURCE_DATE_EPOCH set, gives the same bytes, every file stamped with the
#    last commit's time. hardening-check passes on both packaged programs.
# 8. The static programs need no dynamic loader, are position-independent
#    where the toolchain links them so (-static-pie), print the same bytes
#    and report a lost output the same way.
# 9. A project that pulls this one in with add_subdirectory, and has tests
#    of its own, builds and links both libraries without GoogleTest or Z3,
#    gets none of this project's tests and keeps its own packaging.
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

# expect_lost_output NAME PROGRAM: PROGRAM, with standard output on /dev/full
# and then closed, exits with status 1 and says why in one line.
expect_lost_output() {
  local name=$1 program=$2 output status message
  for output in /dev/full closed; do
    if [ "$output" = closed ]; then
      "$program" <"$work/wordsift-input" >&- 2>"$work/errors" && status=0 || status=$?
      message="$name: write error: Bad file descriptor"
    else
      "$program" <"$work/wordsift-input" >"$output" 2>"$work/errors" && status=0 || status=$?
      message="$name: write error: No space left on device"
    fi
    [ "$status" = 1 ] || fail "$program with output $output exited with status $status"
    [ "$(cat "$work/errors")" = "$message" ] ||
      fail "$program with output $output wrote '$(cat "$work/errors")', not '$message'"
  done
}
printf '%s' "$wordsift_input" >"$work/wordsift-input"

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
    share/man/man1/wordsift.1.gz share/man/man1/ptrdrill.1.gz; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for package in wordsift ptrdrill libwordsift-dev libptrdrill-dev; do
  for file in copyright changelog.gz; do
    [ -f "$prefix/share/doc/$package/$file" ] || fail "not installed: share/doc/$package/$file"
  done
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
if grep -q -E 'Truncate|BinadeWalk|WholeSums|DoubleBits' "$work/files"; then
  fail "an internal header is installed"
fi
pass "installed tree: programs, libraries, headers, package files, man pages, documents"

# --- 2. the installed programs -----------------------------------------------
expect_output "installed wordsift" "$wordsift_report" \
  bash -c 'printf "%s" "$1" | "$2"' _ "$wordsift_input" "$prefix/bin/wordsift"
expect_output "installed ptrdrill" "$ptrdrill_report" "$prefix/bin/ptrdrill"
expect_lost_output wordsift "$prefix/bin/wordsift"
expect_lost_output ptrdrill "$prefix/bin/ptrdrill"
pass "installed programs print the worked examples and report a lost output"

# --- 3. find_package consumer -------------------------------------------------
# The consumer asks for C++98, below what wordsift's headers need.
cmake -S "$root/tests/consumers" -B "$work/cmake-app" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_STANDARD=98 -DCMAKE_CXX_EXTENSIONS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the CMake consumer does not configure"; }
for name in wordsift ptrdrill; do
  found=$(sed -n "s|^${name}_DIR:PATH=||p" "$work/cmake-app/CMakeCache.txt")
  [ "$found" = "$lib_dir/cmake/$name" ] ||
    fail "the CMake consumer found $name in '$found', not in the installed tree"
done
cmake --build "$work/cmake-app" >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "the CMake consumer does not build"; }
expect_output "the CMake consumer" "$app_report" "$work/cmake-app/app"
grep -q -- '-std=c++11 ' "$work/cmake-app/compile_commands.json" ||
  fail "the CMake consumer asked for C++98 is not compiled at C++11, the level of wordsift's headers"

# Each library's headers compile at the level its imported target names.
for name in wordsift ptrdrill; do
  level=$(sed -n 's/.*INTERFACE_COMPILE_FEATURES "cxx_std_\([0-9]*\)".*/\1/p' \
    "$lib_dir/cmake/$name/${name}Targets.cmake")
  [ -n "$level" ] || fail "the imported target $name::$name names no C++ level"
  for header in "$prefix/include/$name"/*.h; do
    "$cxx" -std="c++$level" -pedantic-errors -Wall -Wextra -Werror -fsyntax-only \
      -x c++ -I"$prefix/include" "$header" >"$work/log" 2>&1 ||
      { cat "$work/log"; fail "<$name/$(basename "$header")> does not compile at C++$level, the level of $name::$name"; }
  done
done

# A version of another major number is refused, an older one as well as a
# newer one, where the same search finds version 1.0. The probe enables C++,
# so that CMake knows the library architecture and searches its folder.
mkdir "$work/probe"
cat >"$work/probe/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(probe CXX)
find_package(${PROBE_NAME} ${PROBE_VERSION} CONFIG QUIET)
if(NOT "${${PROBE_NAME}_FOUND}" STREQUAL "${PROBE_FOUND}")
  message(FATAL_ERROR "${PROBE_NAME} ${PROBE_VERSION}: found '${${PROBE_NAME}_FOUND}'")
endif()
EOF
for name in wordsift ptrdrill; do
  for version in 0.9 1.0 2.0; do
    found=$([ "$version" = 1.0 ] && echo 1 || echo 0)
    rm -rf "$work/probe/build"
    cmake -S "$work/probe" -B "$work/probe/build" -DCMAKE_PREFIX_PATH="$prefix" \
      -DPROBE_NAME="$name" -DPROBE_VERSION="$version" -DPROBE_FOUND="$found" \
      >"$work/log" 2>&1 ||
      { cat "$work/log"; fail "find_package($name $version) is not answered as it should be"; }
  done
done
pass "find_package finds both packages by version and links their targets, which carry their headers' C++ level"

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

# Linked by the C compiler driver, which adds neither the C++ runtime nor
# libm: what the archives call beyond the C library, the .pc files name.
cc=${CC:-gcc}
# shellcheck disable=SC2046  # the flags are meant to split
"$cxx" -std=c++20 "${warnings[@]}" -c "$root/tests/consumers/app.cpp" \
  $(pkg-config --cflags wordsift ptrdrill) -o "$work/app.o" ||
  fail "the consumer does not compile with the pkg-config flags"
# shellcheck disable=SC2046
"$cc" "$work/app.o" $(pkg-config --libs wordsift ptrdrill) -o "$work/c-linked-app" \
  >"$work/log" 2>&1 || { cat "$work/log"; fail "$cc does not link the consumer with the .pc files' libraries"; }
expect_output "the consumer linked by $cc" "$app_report" "$work/c-linked-app"
# A C program that links every object of each archive: -u of every name
# that the archive defines.
printf 'int main(void) { return 0; }\n' >"$work/main.c"
"$cc" -std=c11 -Wall -Wextra -Werror -c "$work/main.c" -o "$work/main.o"
for name in wordsift ptrdrill; do
  undefined=()
  while IFS= read -r symbol; do
    undefined+=("-Wl,-u,$symbol")
  done < <(nm --defined-only --extern-only --format=posix "$lib_dir/lib$name.a" |
    awk 'NF >= 2 && $1 !~ /:$/ { print $1 }' | sort -u)
  [ "${#undefined[@]}" -gt 0 ] || fail "lib$name.a defines no name"
  # shellcheck disable=SC2046
  "$cc" "$work/main.o" "${undefined[@]}" $(pkg-config --libs "$name") -o "$work/c-$name" \
    >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "$cc does not link all of lib$name.a with $name.pc's libraries ($(pkg-config --libs "$name"))"; }
done
unset PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
pass "the pkg-config line builds the same program; $cc links it, and every object of each archive, with the .pc files' libraries"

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
  page=$prefix/share/man/man1/$name.1.gz
  gzip -t "$page" || fail "$name.1.gz is not a gzip file"
  warnings_out=$(gzip -dc "$page" | groff -man -ww -z 2>&1)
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
command -v lintian >/dev/null || fail "lintian is not installed (apt-get install lintian)"
env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -B "$work/packages" -G "DEB;TGZ" \
  >"$work/log" 2>&1 || { cat "$work/log"; fail "cpack fails"; }
architecture=$(dpkg --print-architecture)
debs=()
: >"$work/deb-files"
for package in wordsift ptrdrill libwordsift-dev libptrdrill-dev; do
  deb=$work/packages/${package}_${version}_$architecture.deb
  [ -f "$deb" ] || fail "cpack made no $(basename "$deb")"
  debs+=("$deb")
  [ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "$(basename "$deb") is not $package"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$package's version is not $version"
  for field in Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "$package has no $field"
  done
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | sort >"$work/files-$package"
  for file in copyright changelog.gz; do
    grep -qx "share/doc/$package/$file" "$work/files-$package" ||
      fail "$package has no /usr/share/doc/$package/$file"
  done
  case $package in
    lib*-dev)
      section=libdevel
      multi_arch=same
      if grep -E '^(bin|share/man)/' "$work/files-$package"; then
        fail "the development package $package holds a program or a manual page"
      fi
      # Multi-Arch: same: what is not in the multiarch library folder is the
      # same on every architecture.
      if grep -vE "^(include|share)/|^${lib_dir#"$prefix"/}/" "$work/files-$package"; then
        fail "the Multi-Arch: same package $package holds the files above outside include, share and ${lib_dir#"$prefix"/}"
      fi
      ;;
    *)
      section=utils
      multi_arch=foreign
      # The program, its manual page, its documents and lintian overrides.
      if grep -vxE "bin/$package|share/man/man1/$package[.]1[.]gz|share/doc/$package/(copyright|changelog[.]gz)|share/lintian/overrides/$package" \
          "$work/files-$package"; then
        fail "the program package $package holds the files above"
      fi
      [[ $(dpkg-deb -f "$deb" Depends) == *libc6* ]] ||
        fail "$package does not depend on the C library it is linked to"
      ;;
  esac
  [ "$(dpkg-deb -f "$deb" Section)" = "$section" ] || fail "$package is not in Section $section"
  [ "$(dpkg-deb -f "$deb" Multi-Arch)" = "$multi_arch" ] ||
    fail "$package is not Multi-Arch: $multi_arch, but '$(dpkg-deb -f "$deb" Multi-Arch)'"
  cat "$work/files-$package" >>"$work/deb-files"
done
[ "$(dpkg-deb -f "$work/packages/libwordsift-dev_${version}_$architecture.deb" Depends)" = \
  "libc6-dev | libc-dev" ] || fail "libwordsift-dev does not depend on the C library's development files"
sort "$work/deb-files" | uniq -d >"$work/twice"
[ ! -s "$work/twice" ] || fail "files in two packages: $(cat "$work/twice")"
sort "$work/deb-files" | diff "$work/files" - ||
  fail "the Debian packages together do not hold the installed tree under /usr"
# Overridden tags (each with its reason in the package) are no finding.
lintian --fail-on error,warning,pedantic --pedantic "${debs[@]}" >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "lintian finds errors, warnings or pedantic tags"; }
tgz=$(find "$work/packages" -maxdepth 1 -name '*.tar.gz')
[ -n "$tgz" ] || fail "cpack made no .tar.gz"
tar -tzf "$tgz" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$work/tgz-files"
diff "$work/files" "$work/tgz-files" || fail "the tarball does not hold the installed tree"
pass "cpack: four Debian packages, clean under lintian, together the installed tree, and $(basename "$tgz") holding it"

# Two package builds of the same tree, with no SOURCE_DATE_EPOCH set, give
# the same bytes: every file is stamped with the last commit's time.
sleep 1  # a time stamp from the clock would differ
env -u SOURCE_DATE_EPOCH cpack --config "$build/CPackConfig.cmake" -B "$work/packages-again" \
  -G "DEB;TGZ" >"$work/log" 2>&1 || { cat "$work/log"; fail "the second cpack run fails"; }
for file in "${debs[@]}" "$tgz"; do
  cmp "$file" "$work/packages-again/$(basename "$file")" ||
    fail "two cpack runs give two different $(basename "$file")"
done
if epoch=$(git -C "$root" log -1 --format=%ct 2>/dev/null); then
  stamp=$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
  for deb in "${debs[@]}"; do
    dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc >"$work/stamps"
    if grep -vF " $stamp " "$work/stamps"; then
      fail "the files above in $(basename "$deb") are not stamped with the last commit's time, $stamp"
    fi
  done
fi
pass "two cpack runs give the same bytes, every file stamped with the last commit's time"

# The packaged programs, as hardening-check sees them. Control flow
# protection (CET) is marked on a program only where every object linked
# into it is marked, the C library's start files (Scrt1.o, crti.o, crtn.o)
# among them: where those are not (Debian 12), every program fails that
# check, and it is made on this project's own objects instead.
command -v hardening-check >/dev/null ||
  fail "hardening-check is not installed (apt-get install devscripts)"
for name in wordsift ptrdrill; do
  dpkg-deb -x "$work/packages/${name}_${version}_$architecture.deb" "$work/unpacked-$name"
done
hardening_options=()
if [[ $(uname -m) == x86_64 ]]; then
  for start_file in Scrt1.o crti.o crtn.o; do
    if ! readelf -n "$("$cxx" -print-file-name="$start_file")" 2>/dev/null |
        grep -q 'x86 feature: IBT, SHSTK'; then
      hardening_options=(--nocfprotection)
    fi
  done
  if [ "${#hardening_options[@]}" -gt 0 ]; then
    for object in "$lib_dir"/libwordsift.a "$lib_dir"/libptrdrill.a \
        "$build"/wordsift/CMakeFiles/wordsift.dir/main.cpp.o \
        "$build"/ptrdrill/CMakeFiles/ptrdrill.dir/main.cpp.o; do
      objects=$(case $object in *.a) ar t "$object" | wc -l ;; *) echo 1 ;; esac)
      marked=$(readelf -n "$object" | grep -c 'x86 feature: IBT, SHSTK' || true)
      [ "$marked" = "$objects" ] ||
        fail "$marked of the $objects objects of $(basename "$object") have control flow protection (-fcf-protection)"
    done
  fi
fi
hardening-check "${hardening_options[@]}" "$work/unpacked-wordsift/usr/bin/wordsift" \
  "$work/unpacked-ptrdrill/usr/bin/ptrdrill" >"$work/hardening" 2>&1 ||
  { cat "$work/hardening"; fail "hardening-check fails on the packaged programs"; }
sed "s|^$work/unpacked-[a-z]*/|/|" "$work/hardening"
pass "hardening-check ${hardening_options[*]} passes on both packaged programs"

# --- 8. static programs ---------------------------------------------------------
static_pie=$(sed -n 's/^have_static_pie:INTERNAL=//p' "$static_build/CMakeCache.txt")
for name in wordsift ptrdrill; do
  program=$static_build/$name/$name
  [ -x "$program" ] || fail "$program is not built (cmake --workflow --preset static)"
  dynamic=$(readelf -d "$program")
  [[ $dynamic != *NEEDED* ]] || fail "the static $name needs shared libraries"
  headers=$(readelf -hlW "$program")
  [[ $headers != *INTERP* ]] || fail "the static $name asks for a dynamic loader"
  if [ "$static_pie" = 1 ]; then
    [[ $headers == *"Type:"*"DYN (Position-Independent Executable file)"* ]] ||
      fail "the static $name is not position-independent, where the toolchain links -static-pie"
  fi
done
expect_output "static wordsift" "$wordsift_report" \
  bash -c 'printf "%s" "$1" | "$2"' _ "$wordsift_input" "$static_build/wordsift/wordsift"
expect_output "static ptrdrill" "$ptrdrill_report" "$static_build/ptrdrill/ptrdrill"
expect_lost_output wordsift "$static_build/wordsift/wordsift"
expect_lost_output ptrdrill "$static_build/ptrdrill/ptrdrill"
pass "static programs need no dynamic loader$([ "$static_pie" = 1 ] && echo ", are position-independent"), print the worked examples and report a lost output"

# --- 9. pulled in with add_subdirectory -----------------------------------------
# The outer project has tests of its own (include(CTest) sets BUILD_TESTING),
# and neither GoogleTest nor Z3 is to be found.
mkdir "$work/outer"
cp "$root/tests/consumers/app.cpp" "$work/outer/"
cat >"$work/outer/CMakeLists.txt" <<OUTER
cmake_minimum_required(VERSION 3.25)
project(outer LANGUAGES C CXX)
include(CTest)
add_subdirectory("$root" wordsift_ptrdrill)
add_executable(app app.cpp)
target_link_libraries(app PRIVATE wordsift::wordsift ptrdrill::ptrdrill)
add_test(NAME outer_app COMMAND app)
OUTER
cmake -S "$work/outer" -B "$work/outer/build" -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "a project that pulls this one in does not configure"; }
cmake --build "$work/outer/build" --target app >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "a project that pulls this one in does not build"; }
expect_output "the outer project's program" "$app_report" "$work/outer/build/app"
tests=$(ctest --test-dir "$work/outer/build" -N | sed -n 's/^Total Tests: //p')
[ "$tests" = 1 ] || fail "a project that pulls this one in has $tests tests, not its own one"
[ ! -e "$work/outer/build/CPackConfig.cmake" ] ||
  fail "a project that pulls this one in gets this project's packaging"
pass "a project that pulls this one in with add_subdirectory gets its libraries and none of its tests"
