#!/usr/bin/env bash
# Long runs of the message fuzzer (tests/fuzz) under Wine, with Wine's heap
# checks on. Seeds are spread over parallel jobs in the project's prefix:
# the fuzzer feeds the control only its own input and drops the real
# pointer's, so that programs beside it do not change its runs.
#
#   scripts/fuzz.sh [--build i686|x86_64|clang-i686|clang-x86_64|i686-guard|x86_64-guard|both] [--guard]
#                   [--seed FIRST] [--seeds N] [--messages N] [--jobs N] [--no-heap-checks] [--trace]
#
# Defaults: both builds, seeds 1 to 100, 10,000 messages each, one job per
# two cores, WINEDEBUG=warn+heap. --guard runs the guard-page builds of
# both architectures instead (every block of the control before a page of
# no access: a byte past a block or after its release faults at once), or
# of the architecture --build names. A failing seed prints its report, the
# last messages and the one command that reruns it; the run ends with the
# figures of every build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

builds=(i686 x86_64)
first=1
seeds=100
messages=10000
jobs=$(( $(nproc) / 2 > 0 ? $(nproc) / 2 : 1 ))
heap=warn+heap
trace=0
guard=0
while [ $# -gt 0 ]; do
    case "$1" in
        --build) [ "$2" = both ] && builds=(i686 x86_64) || builds=("$2"); shift ;;
        --guard) guard=1 ;;
        --seed) first="$2"; seeds=1; shift ;;
        --seeds) seeds="$2"; shift ;;
        --messages) messages="$2"; shift ;;
        --jobs) jobs="$2"; shift ;;
        --no-heap-checks) heap=-all ;;
        --trace) trace=1; jobs=1 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ "$jobs" -le "$seeds" ] || jobs=$seeds
if [ $guard = 1 ]; then
    for i in "${!builds[@]}"; do
        case "${builds[$i]}" in
            *-guard) ;;
            i686|x86_64) builds[$i]="${builds[$i]}-guard" ;;
            *) echo "no guard-page build of ${builds[$i]}" >&2; exit 2 ;;
        esac
    done
fi

"$root/scripts/build.sh" "${builds[@]}"
. "$root/scripts/wine-env.sh"
brxtree_prepare_prefix
# A server that runs already (a test run, another fuzz run) is shared and
# left running.
own_server=0
if wineserver -p 2>/dev/null; then
    own_server=1
fi
brxtree_start_wineserver

work="$(mktemp -d "${TMPDIR:-/tmp}/brxtree-fuzz.XXXXXX")"
cleanup() {
    [ $own_server = 0 ] || brxtree_stop_wineserver
    rm -rf "$work"
}
trap cleanup EXIT

# One job: the seeds first+job, first+job+jobs, ..., one program each, so
# that a crash ends only its seed.
run_job() {
    local build="$1" job="$2" seed status=0
    for ((seed = first + job; seed < first + seeds; seed += jobs)); do
        local log="$work/$build-seed-$seed.log"
        if ! WINEDEBUG="$heap" BRXTREE_FUZZ_SEED=$seed BRXTREE_FUZZ_SEEDS=1 BRXTREE_FUZZ_MESSAGES=$messages \
            BRXTREE_FUZZ_TRACE=$trace wine "$root/build/$build/tests/fuzz_tests.exe" >"$log" 2>"$log.wine"; then
            status=1
        fi
        # Heap errors that Wine's checks report count as failures too.
        if grep -E "(err|warn):heap" "$log.wine" >"$log.heap"; then
            echo "seed $seed: Wine reported heap errors:" >>"$log"
            head -20 "$log.heap" >>"$log"
            echo "  rerun: scripts/fuzz.sh --build $build --seed $seed --messages $messages" >>"$log"
            status=1
        fi
        if ! grep -q "^fuzz $build:" "$log"; then
            echo "seed $seed: the program ended without its figures (a crash?)" >>"$log"
            tail -20 "$log.wine" >>"$log"
            echo "  rerun: scripts/fuzz.sh --build $build --seed $seed --messages $messages --trace" >>"$log"
            status=1
        fi
        [ "$trace" = 1 ] && cat "$log"
    done
    return $status
}

overall=0
for build in "${builds[@]}"; do
    echo "== fuzz, $build: seeds $first to $((first + seeds - 1)), $messages messages each, $jobs jobs, WINEDEBUG=$heap"
    start=$(date +%s)
    pids=()
    for ((job = 0; job < jobs; ++job)); do
        run_job "$build" "$job" &
        pids+=($!)
    done
    failed=0
    for pid in "${pids[@]}"; do
        wait "$pid" || failed=1
    done
    # The failing seeds' reports, then the sum of every seed's figures.
    for log in "$work/$build"-seed-*.log; do
        if grep -q "fuzz failure\|heap errors\|without its figures" "$log"; then
            sed -n '/fuzz failure\|heap errors\|without its figures/,$p' "$log" | grep -v "^\[" | head -60
        fi
    done
    cat "$work/$build"-seed-*.log | python3 -c '
import re, sys
names = ["seeds", "steps", "notifications", "parent reactions", "controls destroyed by the parent",
         "controls made", "allocation failures injected", "messages failed by them",
         "that refused their arguments found to change nothing",
         "GDI failures armed", "calls of the accessibility object", "calls of the automation provider", "heap validations", "checks that the controls left no memory block, GDI object, tooltip or theme handle",
         "steps with a tooltip up", "allocations before guard pages", "beyond the guard limit", "failing seeds"]
totals = dict.fromkeys(names, 0)
seen = set()
for line in sys.stdin:
    if not line.startswith("fuzz "):
        continue
    for name in names:
        m = re.search(r"(\d+) " + re.escape(name), line)
        if m:
            totals[name] += int(m.group(1))
            seen.add(name)
print("; ".join("%d %s" % (totals[n], n) for n in names if n in seen or n == "failing seeds"))
'
    heap_errors=$(cat "$work/$build"-seed-*.log.heap 2>/dev/null | wc -l)
    crashes=$( (grep -l "without its figures" "$work/$build"-seed-*.log || true) | wc -l)
    echo "$build: $crashes programs ended without their figures, $heap_errors heap error lines from Wine; $(( $(date +%s) - start )) s"
    [ $failed = 0 ] || overall=1
done
exit $overall
