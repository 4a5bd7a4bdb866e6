#!/usr/bin/env bash
# How far the command checker's random search reaches: each fault of scripts/checker_faults/ (a
# patch of src/, never part of the product's build) is applied alone in a scratch worktree of the
# commit checked out, test_commands is built there, and fresh seeds are run on each edition; a
# seed finds the fault when its run breaks a rule (the faults the suite passes over, its
# RV_FUZZ_KNOWN, are passed over here too). Prints, for each fault, how many seeds of each
# edition found it and the rules they broke; with -b, the same for the tree without a fault first
# (it must find nothing).
#
#   scripts/checker_reach.sh [-n seeds] [-s steps] [-j runs at once] [-e edition] [-b] [-r] [fault.patch ...]
#   scripts/checker_reach.sh -c [fault.patch ...]
#
# -c only checks that each fault still applies to the sources as committed (the index), naming
# each one that does not, and fails if one does not: a fault that no longer applies measures
# nothing (the suite runs this check).
#
# Defaults: 20 seeds of 60 steps on each edition (-e 10 or -e 11: that one alone, for a fault only
# one edition can show), one run at a time, every fault, in the test build
# (AddressSanitizer and UndefinedBehaviorSanitizer); -r measures in an optimized build without
# sanitizers instead (RelWithDebInfo), whose runs take a fraction of the time. Each run starts a
# JACK server of its own; runs side by side need each its own /dev/shm (libjack keeps a client's
# socket under its name alone): each run goes through tests/support/own_dev_shm.sh, which gives it
# one where the machine allows it (RV_REACH_WRAP names another command to put before each run; empty,
# none). The scratch worktree and its build stay in
# RV_REACH_DIR (default ${TMPDIR:-/tmp}/checker-reach) for the next measurement; logs are kept in
# its logs/ folder; the build lies inside the worktree (build-rel or build-test).
set -euo pipefail

seeds=20
steps=60
jobs=1
baseline=0
release=0
editions="10 11"
check=0
while getopts "n:s:j:e:brc" opt; do
  case $opt in
    n) seeds=$OPTARG ;;
    s) steps=$OPTARG ;;
    j) jobs=$OPTARG ;;
    b) baseline=1 ;;
    r) release=1 ;;
    e) editions=$OPTARG ;;
    c) check=1 ;;
    *) sed -n '2,28p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
export RV_REACH_WRAP=${RV_REACH_WRAP-$repo/tests/support/own_dev_shm.sh}
faults=("$@")
if [ ${#faults[@]} -eq 0 ]; then
  faults=("$repo"/scripts/checker_faults/*.patch)
fi
if [ "$check" = 1 ]; then
  stale=0
  for patch in "${faults[@]}"; do
    if ! git -C "$repo" apply --check --cached "$patch" 2>/dev/null; then
      echo "$(basename "$patch" .patch) does not apply to the sources as committed"
      stale=1
    fi
  done
  [ "$stale" = 0 ] && echo "each of ${#faults[@]} faults applies"
  exit "$stale"
fi
work=${RV_REACH_DIR:-${TMPDIR:-/tmp}/checker-reach}
tree=$work/tree
if [ "$release" = 1 ]; then
  build=$tree/build-rel
  configuration=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_SANITIZE=OFF)
else
  build=$tree/build-test
  configuration=(-DCMAKE_BUILD_TYPE=Debug -DRV_SANITIZE=ON)
fi
logs=$work/logs
mkdir -p "$work" "$logs"

# The scratch worktree at the commit checked out here (its src/ and tests/ as committed).
commit=$(git -C "$repo" rev-parse HEAD)
if [ ! -d "$tree/.git" ] && [ ! -f "$tree/.git" ]; then
  git -C "$repo" worktree add --detach "$tree" "$commit" >/dev/null
fi
git -C "$tree" checkout -q --detach "$commit"
git -C "$tree" checkout -q -- .
export CCACHE_BASEDIR=$tree CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
if [ ! -f "$build/build.ninja" ]; then
  CC=${CC:-clang} CXX=${CXX:-clang++} cmake -S "$tree" -B "$build" -G Ninja "${configuration[@]}" \
    >"$logs/configure.log"
fi

# The faults the suite passes over until their mends land.
known=$(sed -n 's/^set(RV_FUZZ_KNOWN "\(.*\)")$/\1/p' "$tree/tests/CMakeLists.txt")

# One run: a fresh seed on an edition; prints "found RULE..." or "kept".
run_seed() {
  local edition=$1 tag=$2 n=$3
  local seed=$(( $(od -An -N4 -tu4 /dev/urandom) & 0x7FFFFFFF ))
  local log="$logs/$tag-$edition-$n.log"
  # shellcheck disable=SC2086
  if (cd "$build" && ${RV_REACH_WRAP:-} env QT_QPA_PLATFORM=offscreen RV_FUZZ_SEED=$seed RV_FUZZ_EDITION=$edition \
        RV_FUZZ_STEPS=$steps RV_FUZZ_SHRINK=0 RV_FUZZ_IGNORE="$known" \
        bin/test_commands --gtest_filter=CommandFuzz.NewSeed) >"$log" 2>&1; then
    echo "kept seed $seed"
  else
    local rules
    rules=$(sed -n 's/^step [0-9]* broke \(.*\)$/\1/p' "$log" | sort -u | tr '\n' ' ' || true)
    echo "found seed $seed ${rules:-(the run failed: see $log)}"
  fi
}
export -f run_seed
export build logs steps known

measure() {
  local tag=$1
  for edition in $editions; do
    local results
    results=$(seq "$seeds" | xargs -P "$jobs" -I{} bash -c "run_seed $edition '$tag' {}")
    local found
    found=$(grep -c '^found' <<<"$results" || true)
    local rules
    rules=$( (grep '^found' <<<"$results" || true) | cut -d' ' -f4- | tr ' ' '\n' | (grep -v '^$' || true) |
            sort | uniq -c | sort -rn | awk '{printf "%s%s x%s", sep, $2, $1; sep=", "}')
    printf '%-40s edition %s: found in %2d of %d seeds%s\n' "$tag" "$edition" "$found" "$seeds" \
      "${rules:+ ($rules)}"
  done
}

build_checker() {
  ninja -C "$build" -j3 test_commands >"$logs/build.log" 2>&1 || { echo "build failed: $logs/build.log"; return 1; }
}

if [ "$baseline" = 1 ]; then
  build_checker && measure "no-fault"
fi
for patch in "${faults[@]}"; do
  name=$(basename "$patch" .patch)
  if ! git -C "$tree" apply "$patch"; then
    printf '%-40s does not apply to %s\n' "$name" "${commit:0:10}"
    continue
  fi
  if build_checker; then
    measure "$name"
  fi
  git -C "$tree" checkout -q -- .
done
