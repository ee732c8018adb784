#!/usr/bin/env bash
# Checks the Debian packages in a clean minimal Debian root that it makes
# itself, as a machine that has never seen this project meets them.
#
#   tests/consumers/clean_root.sh [BUILD_DIR]
#
# BUILD_DIR (default build/default) must be built already (cmake --workflow
# --preset default). Needs root, mmdebstrap and the distribution's package
# archive (apt-get install mmdebstrap); where the root cannot be made, it
# says so and fails.
#
# 1. cpack makes the four Debian packages from BUILD_DIR.
# 2. mmdebstrap makes a minimal root (variant minbase) of the host's own
#    release, with only what the checks below build with: g++, make, cmake,
#    ninja-build and pkg-config. Neither GoogleTest nor Z3 is in it.
# 3. In that root, the README's command that builds and starts wordsift
#    builds it from this tree and runs it; then the root's files are listed.
# 4. apt installs the four packages (and fetches what they depend on); both
#    programs print the worked examples; the outside program of
#    tests/consumers builds against both libraries through find_package and
#    through pkg-config, and prints what it should.
# 5. apt purges the four packages and what was installed for them: the
#    root's files are then those listed before, dpkg knows none of the four,
#    and no file of theirs is left.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/default}" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "$(id -u)" = 0 ] || fail "the clean root check makes a Debian root and needs root"
command -v mmdebstrap >/dev/null ||
  fail "mmdebstrap is not installed (apt-get install mmdebstrap)"
# The host's own release: its packages are the ones the built programs are
# linked against.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || fail "/etc/os-release names no release (VERSION_CODENAME) to make the root of"

work=$(mktemp -d)
# Never into a file system mounted below (the root's /proc, /sys and /dev,
# should mmdebstrap have left them mounted).
trap 'rm -rf --one-file-system "$work"' EXIT

# --- 1. the packages --------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" -G DEB >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "cpack fails"; }
mkdir "$work/in-root"
cp "$work"/packages/*.deb "$work/in-root/"
[ "$(find "$work/in-root" -name '*.deb' | wc -l)" = 4 ] ||
  fail "cpack made $(find "$work/in-root" -name '*.deb' | wc -l) Debian packages, not 4"

# This tree, without its builds and its history, and the outside program.
mkdir "$work/in-root/source"
tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/in-root/source" -xf -

# The README's command that builds and starts wordsift: the first line of the
# block that follows "Build and start wordsift".
readme_command=$(awk '/^Build and start wordsift/ { found = 1 }
  found && /^```/ { if (open) exit; open = 1; next }
  open { print; exit }' "$root/README.md")
[ -n "$readme_command" ] || fail "README.md has no command after 'Build and start wordsift'"
printf '%s\n' "$readme_command" >"$work/in-root/readme-command"

# --- 3 to 5, run inside the root ----------------------------------------------
cat >"$work/in-root/check.sh" <<'EOF'
#!/bin/bash
set -euo pipefail
export LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive
cd /check
fail() {
  echo "FAIL (in the clean root): $*" >&2
  exit 1
}
phase_start=$SECONDS
pass() {
  echo "ok (in the clean root): $* ($((SECONDS - phase_start)) s)"
  phase_start=$SECONDS
}
echo "ok: the root is made, $(($(date +%s) - $(cat /check/started))) s after the start of mmdebstrap"
wordsift_input=$'the cat and the hat\nthe hat\n'
wordsift_report=$'Enter source string: Enter replace string: Origin String: the cat and the hat\nSub string: the hat\nNew string:  cat and  \nNumber of changes: 3\n'
ptrdrill_report=$'Lenght: gjsklgjklj\n'
app_report=$'\' cat and  \' 3\n\'gjsklgjklj\'\n'
# expect_output NAME EXPECTED INPUT COMMAND...
expect_output() {
  local name=$1 expected=$2 input=$3
  shift 3
  printf '%s' "$input" | "$@" >/check/out || fail "$name exited with status $?"
  printf '%s' "$expected" | cmp -s - /check/out || fail "$name printed $(od -c /check/out | head -20)"
}

# The files of the root, less what changes by itself (caches, logs, the
# state of apt and dpkg) and less /check itself.
list_files() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
    -o -path /check -o -path /var/cache -o -path /var/log -o -path /var/lib/apt \
    -o -path /var/lib/dpkg \) -prune -o -print | sort
}

for package in libgtest-dev googletest libz3-dev; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    fail "$package is installed in the clean root"
  fi
done

# The README's command, from a copy of the tree, without GoogleTest and Z3.
cp -a /check/source /tmp/source
(cd /tmp/source && bash -c "$(cat /check/readme-command)") <<<"$wordsift_input" >/check/readme-out 2>&1 ||
  { cat /check/readme-out; fail "the README's command fails: $(cat /check/readme-command)"; }
tail -n 4 /check/readme-out | cmp -s - <(printf '%s' "$wordsift_report" | tail -n 4) ||
  { cat /check/readme-out; fail "the README's command does not end in wordsift's report"; }
rm -rf /tmp/source
pass "the README's command builds and starts wordsift without GoogleTest and Z3"

list_files >/check/files-before
installed_packages() {
  dpkg-query -W -f='${binary:Package} ${Status}\n' | awk '$NF == "installed" { print $1 }' | sort
}
installed_packages >/check/packages-before

apt-get install -y -q --no-install-recommends ./*.deb >/check/log 2>&1 ||
  { cat /check/log; fail "apt cannot install the four packages"; }
# The four packages, and what apt installed for them.
packages=$(installed_packages | comm -13 /check/packages-before - | tr '\n' ' ')
for package in wordsift ptrdrill libwordsift-dev libptrdrill-dev; do
  [[ " $packages " == *" $package "* || " $packages " == *" $package:"* ]] ||
    fail "apt did not install $package"
done
for package in $packages; do
  dpkg-query -L "$package" >>/check/package-files
done
expect_output wordsift "$wordsift_report" "$wordsift_input" wordsift
expect_output ptrdrill "$ptrdrill_report" "" ptrdrill
for name in wordsift ptrdrill; do
  [ -f "/usr/share/man/man1/$name.1.gz" ] || fail "$name's manual page is not installed"
done
pass "the four packages install, and both programs print the worked examples"

cmake -S /check/source/tests/consumers -B /tmp/cmake-app -DCMAKE_BUILD_TYPE=Release >/check/log 2>&1 ||
  { cat /check/log; fail "the CMake consumer does not configure"; }
cmake --build /tmp/cmake-app >/check/log 2>&1 || { cat /check/log; fail "the CMake consumer does not build"; }
expect_output "the CMake consumer" "$app_report" "" /tmp/cmake-app/app
# shellcheck disable=SC2046  # the flags are meant to split
g++ -Wall -Wextra -Werror /check/source/tests/consumers/app.cpp \
  $(pkg-config --cflags --libs wordsift ptrdrill) -o /tmp/pkg-app ||
  fail "the pkg-config line does not build the consumer"
expect_output "the pkg-config consumer" "$app_report" "" /tmp/pkg-app
rm -rf /tmp/cmake-app /tmp/pkg-app
pass "a consumer of both libraries builds through find_package and through pkg-config"

# shellcheck disable=SC2086  # one word a package
apt-get purge -y -q $packages >/check/log 2>&1 || { cat /check/log; fail "apt cannot purge $packages"; }
for package in $packages; do
  if dpkg-query -W -f='${Status}' "$package" >/dev/null 2>&1; then
    fail "dpkg still knows $package: $(dpkg-query -W -f='${Status}' "$package")"
  fi
  if ls /var/lib/dpkg/info/"$package".* /var/lib/dpkg/info/"$package":*.* >/dev/null 2>&1; then
    fail "dpkg still keeps files of $package"
  fi
done
while IFS= read -r file; do
  if [ -e "$file" ] && ! grep -qxF "$file" /check/files-before; then
    fail "$file, of the purged packages, is left"
  fi
done </check/package-files
list_files >/check/files-after
diff /check/files-before /check/files-after >/check/files-diff ||
  { cat /check/files-diff; fail "the root's files after the purge are not those before the install"; }
pass "the four packages purge, and leave no file behind"
EOF
chmod +x "$work/in-root/check.sh"

# --- 2. the root, and the check in it ----------------------------------------
# mmdebstrap mounts /proc, /sys and /dev in the root for the hooks, and
# unmounts them after.
echo "making a minimal $suite root (mmdebstrap)..."
mkdir "$work/root"
date +%s >"$work/in-root/started"
if ! mmdebstrap --variant=minbase --mode=root --format=directory \
    --include=g++,make,cmake,ninja-build,pkg-config \
    --customize-hook="cp -a '$work/in-root' \"\$1/check\"" \
    --customize-hook='chroot "$1" /check/check.sh' \
    "$suite" "$work/root" >"$work/mmdebstrap.log" 2>&1; then
  if grep -q '^FAIL' "$work/mmdebstrap.log"; then
    sed -n '/^I: running --customize-hook/,$p' "$work/mmdebstrap.log" | tail -n 40
    fail "the check fails in the clean root (above)"
  fi
  tail -n 30 "$work/mmdebstrap.log"
  fail "the clean $suite root could not be made: mmdebstrap fails (is the package archive reachable?)"
fi
grep -E '^ok' "$work/mmdebstrap.log"
echo "ok: the clean $suite root: the README's command, the four packages installed, run, built against and purged"
