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

status=0
for harness in "$@"; do
  seeds=fuzz/corpus/${harness#fuzz_}
  corpus=$scratch/$harness
  mkdir -p "$corpus"
  log=$findings/$harness.log
  if build/fuzz/fuzz/"$harness" -max_total_time="$seconds" \
       -timeout="$timeout_per_input" -rss_limit_mb=2048 -close_fd_mask=1 -print_final_stats=1 \
       -artifact_prefix="$findings/$harness-" "$corpus" "$seeds" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "$harness: ok, ${runs:-?} inputs in ${seconds}s"
  else
    echo "$harness: FAILED (see $log)"
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
