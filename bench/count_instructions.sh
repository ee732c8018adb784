#!/usr/bin/env bash
# Counts the instructions of a whole run of each program with callgrind, next
# to a minimal C program that reads and prints the same bytes with the same
# stdio calls (minimal_wordsift.c, minimal_ptrdrill.c), and prints the
# ratios. Checks with memcheck that a whole run of each program makes as many
# heap allocations as its minimal C program (those of the C library's
# standard streams), and that both print the same bytes. Checks that neither
# library nor program refers to a heap allocation function at all, so that
# no routine, also none off the programs' road, can allocate.
#
# Usage: bench/count_instructions.sh [BUILD_DIR]   (default: build/bench)
# Exits with status 1 when a target is missed: wordsift within 1.10x of its
# minimal program's instructions, ptrdrill within 1.05x, allocation counts
# equal.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build/bench}
for program in wordsift/wordsift ptrdrill/ptrdrill \
               bench/minimal_wordsift bench/minimal_ptrdrill; do
  if [[ ! -x "$build_dir/$program" ]]; then
    echo "missing $build_dir/$program: build it with" \
         "'cmake --preset bench && cmake --build --preset bench'" >&2
    exit 2
  fi
done
command -v valgrind > /dev/null || { echo "valgrind is not installed" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

wordsift_input=$'the cat and the hat\nthe hat\n'

# run PROGRAM INPUT_FILE TOOL...: runs PROGRAM under valgrind with INPUT_FILE
# on standard input; leaves valgrind's report in $scratch/report and the
# program's output in $scratch/output.
run() {
  local program=$1 input=$2
  shift 2
  valgrind "$@" --log-file="$scratch/report" "$build_dir/$program" \
    < "$input" > "$scratch/output"
}

# instructions PROGRAM INPUT_FILE: the instructions of one whole run.
instructions() {
  run "$1" "$2" --tool=callgrind --callgrind-out-file="$scratch/callgrind.out"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$scratch/report"
}

# allocations PROGRAM INPUT_FILE: the heap allocations of one whole run.
allocations() {
  run "$1" "$2" --tool=memcheck
  sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$scratch/report" |
    tr -d ,
}

printf '%s' "$wordsift_input" > "$scratch/wordsift.in"
: > "$scratch/empty.in"

status=0
printf '%-9s %14s %14s %7s %6s %11s %11s\n' program instructions minimal ratio \
  target allocations minimal
for name in wordsift ptrdrill; do
  if [[ $name == wordsift ]]; then
    input=$scratch/wordsift.in target=1.10
  else
    input=$scratch/empty.in target=1.05
  fi
  "$build_dir/$name/$name" < "$input" > "$scratch/program.out"
  "$build_dir/bench/minimal_$name" < "$input" > "$scratch/minimal.out"
  if ! cmp -s "$scratch/program.out" "$scratch/minimal.out"; then
    echo "$name and minimal_$name print different bytes" >&2
    status=1
  fi
  program_count=$(instructions "$name/$name" "$input")
  minimal_count=$(instructions "bench/minimal_$name" "$input")
  program_allocs=$(allocations "$name/$name" "$input")
  minimal_allocs=$(allocations "bench/minimal_$name" "$input")
  ratio=$(awk -v a="$program_count" -v b="$minimal_count" \
    'BEGIN { printf "%.3f", a / b }')
  printf '%-9s %14s %14s %7s %6s %11s %11s\n' "$name" "$program_count" \
    "$minimal_count" "${ratio}x" "${target}x" "$program_allocs" \
    "$minimal_allocs"
  if awk -v r="$ratio" -v t="$target" 'BEGIN { exit !(r > t) }'; then
    echo "$name: ${ratio}x its minimal program's instructions, above ${target}x" >&2
    status=1
  fi
  if [[ $program_allocs != "$minimal_allocs" ]]; then
    echo "$name: $program_allocs heap allocations, its minimal program $minimal_allocs" >&2
    status=1
  fi
done

# Heap allocation functions of C and C++: malloc and its kin, operator new
# and delete in all their forms.
allocators='^(malloc|calloc|realloc|reallocarray|free|aligned_alloc|posix_memalign|memalign|valloc|pvalloc|strdup|strndup|_Zn[wa].*|_Zd[la].*)$'
for binary in wordsift/libwordsift.a ptrdrill/libptrdrill.a wordsift/wordsift \
              ptrdrill/ptrdrill; do
  found=$(nm -u "$build_dir/$binary" | awk '{ print $NF }' | sed 's/@.*//' |
    grep -E "$allocators" | sort -u | tr '\n' ' ' || true)
  if [[ -n $found ]]; then
    echo "$binary refers to heap allocation: $found" >&2
    status=1
  else
    echo "$binary: no heap allocation function referred to"
  fi
done
exit "$status"
