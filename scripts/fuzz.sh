#!/usr/bin/env bash
# The libFuzzer targets of tests/fuzz (tests/fuzz/README.md).
#
#   scripts/fuzz.sh build                     builds them with clang into build-fuzz/
#   scripts/fuzz.sh run <target|all> <runs>   runs each for <runs> executions in all
#   scripts/fuzz.sh time <target|all> <secs>  runs each for <secs> seconds
#   scripts/fuzz.sh replay [target|all]       feeds every corpus file once
#   scripts/fuzz.sh list                      names the targets
#
# FUZZ_SEED, when set, fixes libFuzzer's seed so a run repeats.
# FUZZ_MAX_RUNS, when set, also ends a timed run after that many executions
# per worker: with a seed, a faster machine then tries no input that a
# slower one reaching the count did not.
# Runs use FUZZ_JOBS parallel workers (default 3, at most 3) and work on a
# copy of the seed corpus under build-fuzz/work/<target>/, so the seeds in
# the repository stay small. FUZZ_TARGETS_AT_ONCE targets (default 1) run
# side by side, each with its own workers and its full time. A crashing input is kept there as crash-*; add
# it to tests/fuzz/<target>/corpus/ once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
case $BUILD in /*) ;; *) BUILD=$ROOT/$BUILD ;; esac
JOBS=${FUZZ_JOBS:-3}
(( JOBS >= 1 && JOBS <= 3 )) || { echo "FUZZ_JOBS must be 1 to 3" >&2; exit 2; }
AT_ONCE=${FUZZ_TARGETS_AT_ONCE:-1}
(( AT_ONCE >= 1 )) || { echo "FUZZ_TARGETS_AT_ONCE must be 1 or more" >&2; exit 2; }
# AddressSanitizer's fill of every new block and its large quarantine cost
# more than the parsing; the package target writes files, so its temporary
# folder goes to memory where there is one.
export ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16}
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}

targets() {
  for dir in tests/fuzz/*/; do
    [ -d "$dir/corpus" ] && basename "$dir"
  done
}

selected() {
  local which=${1:-all}
  if [ "$which" = all ]; then
    targets
  elif [ -d "tests/fuzz/$which/corpus" ]; then
    echo "$which"
  else
    echo "unknown target: $which (one of: $(targets | tr '\n' ' '))" >&2
    exit 2
  fi
}

binary() {
  local program="$BUILD/bin/fuzz_$1"
  [ -x "$program" ] || { echo "$program missing: run scripts/fuzz.sh build first" >&2; exit 2; }
  echo "$program"
}

# run_target <target> <libFuzzer options...>
run_target() {
  local target=$1; shift
  local program work
  program=$(binary "$target")
  work="$BUILD/work/$target"
  mkdir -p "$work/corpus"
  cp -n "tests/fuzz/$target/corpus/"* "$work/corpus/" 2>/dev/null || true
  rm -f "$work"/fuzz-*.log
  # A target of a text format may bring a dictionary of its names.
  local dict="$ROOT/tests/fuzz/$target/$target.dict"
  [ -f "$dict" ] && set -- -dict="$dict" "$@"
  # A target whose inputs may rightly take long names its own libFuzzer
  # options, one a line, in <target>.options; they override the ones above.
  local options="$ROOT/tests/fuzz/$target/$target.options"
  [ -f "$options" ] && set -- $(grep -v '^#' "$options") "$@"
  # A seed makes a run repeat libFuzzer's choices; Qt's hashes then keep
  # their order too, so fewer inputs differ from one run to the next.
  if [ -n "${FUZZ_SEED:-}" ]; then
    set -- -seed="$FUZZ_SEED" "$@"
    export QT_HASH_SEED=0
  fi
  echo "== $target"
  local status=0
  (cd "$work" && "$program" -jobs="$JOBS" -workers="$JOBS" -timeout=10 -rss_limit_mb=4096 -max_len=4096 \
     -print_final_stats=1 -artifact_prefix="$work/" "$@" corpus \
     >"$work/run.log" 2>&1) || status=$?
  # Each worker writes fuzz-<n>.log; the totals are the sum of their stats.
  awk '/stat::number_of_executed_units/ {runs += $NF}
           /stat::average_exec_per_sec/ {rate += $NF}
           END {printf "   executions %d, %d per second\n", runs, rate}' "$work"/fuzz-*.log
  if [ $status -ne 0 ] || ls "$work"/crash-* "$work"/timeout-* "$work"/oom-* >/dev/null 2>&1; then
    echo "   FINDING: see $work/fuzz-*.log and the inputs in $work/" >&2
    grep -h -m3 -E "ERROR|SUMMARY|check failed" "$work"/fuzz-*.log >&2 || true
    return 1
  fi
}

case ${1:-} in
  build)
    CC=${FUZZ_CC:-clang} CXX=${FUZZ_CXX:-clang++} \
      cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_FUZZ=ON
    cmake --build "$BUILD" --parallel "${FUZZ_BUILD_JOBS:-3}"
    ;;
  run|time)
    [ $# -eq 3 ] || { echo "usage: $0 $1 <target|all> <count>" >&2; exit 2; }
    if [ "$1" = run ]; then
      # libFuzzer's -runs counts per worker.
      limit=-runs=$(( ($3 + JOBS - 1) / JOBS ))
    else
      limit=-max_total_time=$3
      [ -n "${FUZZ_MAX_RUNS:-}" ] && limit="$limit -runs=$FUZZ_MAX_RUNS"
    fi
    list=$(selected "$2")
    # Side by side, each target writes its report to a file of its own and
    # the reports are shown in the targets' order once all have ended.
    mkdir -p "$BUILD/work"
    for target in $list; do
      rm -f "$BUILD/work/$target.status"
      while (( $(jobs -rp | wc -l) >= AT_ONCE )); do wait -n || true; done
      ( status=0
        run_target "$target" $limit >"$BUILD/work/$target.report" 2>&1 || status=$?
        echo $status >"$BUILD/work/$target.status" ) &
    done
    wait
    failed=0
    for target in $list; do
      cat "$BUILD/work/$target.report"
      [ "$(cat "$BUILD/work/$target.status" 2>/dev/null)" = 0 ] || failed=1
    done
    exit $failed
    ;;
  replay)
    failed=0
    for target in $(selected "${2:-all}"); do
      echo "== $target"
      # Files, not the folder: libFuzzer then runs each once and adds nothing.
      "$(binary "$target")" "tests/fuzz/$target/corpus/"* >"$BUILD/replay-$target.log" 2>&1 \
        || { echo "   replay failed: see $BUILD/replay-$target.log" >&2; failed=1; }
    done
    exit $failed
    ;;
  list)
    targets
    ;;
  *)
    sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
