#!/usr/bin/env bash
# Counts the instructions of a whole run of each program with callgrind, next
# to a minimal C program that reads and prints the same bytes with the same
# stdio calls (minimal_wordsift.c, minimal_ptrdrill.c), and prints the
# ratios. Counts the instructions of one call of each worst case of the
# benchmark suites (bench/*_bench --worst_case=NAME, the WorstCase benchmark
# BM_WorstCase_NAME) and holds each to its bound below. Checks with memcheck that a whole run of each program makes as many
# heap allocations as its minimal C program (those of the C library's
# standard streams), and that both print the same bytes. Checks that neither
# library nor program refers to a heap allocation function at all, so that
# no routine, also none off the programs' road, can allocate.
#
# Usage: bench/count_instructions.sh [--worst-cases] [BUILD_DIR]
#        (default: build/bench; --worst-cases runs the worst cases alone)
# Exits with status 1 when a target is missed: wordsift within 1.10x of its
# minimal program's instructions, ptrdrill within 1.05x, each worst case
# within its bound, allocation counts equal.
set -euo pipefail
cd "$(dirname "$0")/.."

only_worst_cases=false
if [[ ${1:-} == --worst-cases ]]; then
  only_worst_cases=true
  shift
fi
build_dir=${1:-build/bench}
for program in wordsift/wordsift ptrdrill/ptrdrill \
               bench/minimal_wordsift bench/minimal_ptrdrill \
               bench/wordsift_bench bench/ptrdrill_bench; do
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

# The worst cases: suite, case, and the most instructions its one call may
# take, about three times what it takes (GCC 12, x86-64), four times for
# the few-instruction ones. Most stand for defined loops of millions to
# 10^16 steps that the routines count in closed form or a binade at a time,
# so a change that takes some of those steps one by one shows as a count
# far over its bound. The bounce of NthRoot takes about 5.8e9 instructions,
# a minute and a half under callgrind: its own work (docs/performance.md).
worst_cases() {
  cat <<'EOF'
ptrdrill Module/1e15_by_1                          22000
ptrdrill Divide/1e15_by_1                          22000
ptrdrill Module/1e15_by_0.1                        24000
ptrdrill Divide/1e15_by_0.1                        24000
ptrdrill Module/2pow60_by_200                      24000
ptrdrill GetDenominator/1e-30                      22000
ptrdrill GetDenominator/1e-9                       12000
ptrdrill GetDenominator/1.3246998097418292e-06     60000
ptrdrill GetDenominator/2pow-31                    12000
ptrdrill GetDenominator/0x1.0000010000001p-10      72000
ptrdrill GetDenominator/-0x1.2eed410897fffp-22     60000
ptrdrill CharInString                            1300000
ptrdrill IndexCharInString                       1300000
ptrdrill ValidParenthesesTemplate                1700000
ptrdrill IndexStringBInStringA                   9000000
ptrdrill CountStringBInStringA                   9000000
ptrdrill RemoveAllStringBFromStringA            14000000
wordsift IsPrime                                 1100000
wordsift DivisorSumEqualsNumber                  2000000
wordsift QuotientBySubtraction                       100
wordsift RemainderBySubtraction                      100
wordsift DoubleLargerBySmaller                       900
wordsift NthRoot/1e300_2000                    150000000
wordsift NthRoot/1e100_5000                    130000000
wordsift NthRoot/bounce_0x1.fp1023_6000      17000000000
wordsift NthRoot/2_2147483647                       2700
EOF
}

# worst_case_instructions SUITE CASE: the instructions of the case's one
# call, counted inside CountedCall alone; nothing when the case is unknown.
worst_case_instructions() {
  valgrind --tool=callgrind --toggle-collect='*CountedCall*' \
    --callgrind-out-file="$scratch/callgrind.out" --log-file="$scratch/report" \
    "$build_dir/bench/$1_bench" --worst_case="$2" > "$scratch/output" || return 0
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$scratch/report"
}

# check_worst_cases: prints each case's count against its bound; sets
# status to 1 when one is above its bound or gives no count.
check_worst_cases() {
  printf '%-9s %-40s %12s %12s %6s\n' suite 'worst case' instructions bound share
  local suite name bound count
  while read -r suite name bound; do
    count=$(worst_case_instructions "$suite" "$name")
    if [[ -z $count ]]; then
      echo "$suite $name: no count (is it a case of bench/${suite}_bench.cpp?)" >&2
      status=1
      continue
    fi
    printf '%-9s %-40s %12s %12s %6s\n' "$suite" "$name" "$count" "$bound" \
      "$(awk -v a="$count" -v b="$bound" 'BEGIN { printf "%.2f", a / b }')"
    if (( count > bound )); then
      echo "$suite $name: $count instructions, above its bound of $bound" >&2
      status=1
    fi
  done < <(worst_cases)
}

status=0
if $only_worst_cases; then
  check_worst_cases
  exit "$status"
fi

printf '%s' "$wordsift_input" > "$scratch/wordsift.in"
: > "$scratch/empty.in"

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
echo
check_worst_cases
exit "$status"
