#!/usr/bin/env bash
# Runs each fuzz harness for a given time and fails on any crash, sanitizer
# report, failed property or slow input.
#
#   fuzz/run.sh SECONDS [HARNESS...]   (default: every harness)
#
# Builds the fuzz preset first. Each harness starts from its seed corpus in
# fuzz/corpus/<name>/ and grows a scratch corpus in a temporary directory,
# so the seeds in the tree stay as they are. Findings are written to
# build/fuzz/findings/. With FUZZ_SKIP_BUILD=1 the existing build is used
# as it is (for several runs side by side).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS [HARNESS...]}
shift
timeout_per_input=5

if [ "${FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  cmake --workflow --preset fuzz >/dev/null
fi

if [ $# -eq 0 ]; then
  set -- $(ls build/fuzz/fuzz/ | grep '^fuzz_' | grep -v '\.')
fi

findings=build/fuzz/findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One harness takes one core (and its sanitizers a little more): run as many
# side by side as there are pairs of cores, each for its full time; on two
# cores they run one after another.
slots=$(( $(nproc) / 2 ))
if [ "$slots" -lt 1 ]; then
  slots=1
fi

# run_harness NAME: runs one harness into its log; prints one line.
run_harness() {
  local harness=$1
  local seeds=fuzz/corpus/${harness#fuzz_}
  local corpus=$scratch/$harness
  mkdir -p "$corpus"
  local log=$findings/$harness.log
  if build/fuzz/fuzz/"$harness" -max_total_time="$seconds" \
       -timeout="$timeout_per_input" -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
       -artifact_prefix="$findings/$harness-" "$corpus" "$seeds" >"$log" 2>&1; then
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "$harness: ok, ${runs:-?} inputs in ${seconds}s"
  else
    echo "$harness: FAILED (see $log)"
    tail -n 30 "$log"
    return 1
  fi
}

status=0
pids=()
for harness in "$@"; do
  run_harness "$harness" &
  pids+=($!)
  if [ "${#pids[@]}" -ge "$slots" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit $status
