#!/usr/bin/env bash
# Installs what the editor needs (Debian 12, as root), builds it, and then either
#   run   - starts the Rovovez edition (pass "dadirazazev" as a second argument for the other), or
#   test  - builds with AddressSanitizer/UndefinedBehaviorSanitizer (the fuzz targets too) and
#           runs every test and each fuzz target for a minute; the end-to-end MIDI suites each
#           start a JACK server of their own on the dummy driver (side by side, each in a
#           /dev/shm of its own, where the machine allows it). It fails when a JACK server
#           started first does not answer.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-run}"

packages=(build-essential cmake ninja-build pkg-config ccache python3 qt6-base-dev librtmidi-dev
          libgtest-dev libgmock-dev libbenchmark-dev jackd2 libjack-jackd2-dev fonts-dejavu-core clang libclang-rt-14-dev lld)
missing=()
for p in "${packages[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
  run)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRV_BUILD_TESTS=OFF
    cmake --build build -j "$jobs"
    exec ./build/bin/"${2:-rovovez}"
    ;;
  test)
    started=$SECONDS
    # A build folder built again (by hand, or a second run) takes what did not change from ccache,
    # the objects built on the precompiled headers too: those headers carry no times
    # (cmake/Libraries.cmake), nothing uses __DATE__ or __TIME__, and a fresh clone's headers are
    # all newer than ccache would otherwise trust.
    export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
    export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
    # clang builds the sanitizer configuration about three times faster than gcc. The Google Benchmark
    # targets are built with it (not run), so that none stops compiling unseen.
    CC=clang CXX=clang++ cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRV_SANITIZE=ON -DRV_BUILD_BENCH=ON
    cmake --build build-test -j "$jobs"
    # Without JACK, as macOS and Windows build it (JACK's stand-in in src/midi/jack/jack_midi.cpp): both
    # editions, and the suites of the core and the shell, which need no JACK server. Without the
    # sanitizers (the build above runs these same sources under them), which takes about half the
    # time to build; its own precompiled headers make up for the objects it cannot share.
    nojack_suites=(core params midi sysex files integration app)
    CC=clang CXX=clang++ cmake -S . -B build-nojack -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRV_JACK=OFF
    cmake --build build-nojack -j "$jobs" --target rovovez dadirazazev "${nojack_suites[@]/#/test_}"
    built=$SECONDS
    jack_pid=""
    if ! jack_lsp >/dev/null 2>&1; then
      JACK_NO_AUDIO_RESERVATION=1 jackd -S --no-realtime -d dummy -r 48000 -p 1024 >build-test/jackd.log 2>&1 &
      jack_pid=$!
      for _ in $(seq 1 50); do jack_lsp >/dev/null 2>&1 && break; sleep 0.2; done
      if ! jack_lsp >/dev/null 2>&1; then
        echo "The JACK server did not answer; the MIDI end-to-end tests cannot run (see build-test/jackd.log)." >&2
        kill "$jack_pid" 2>/dev/null || true
        exit 1
      fi
    fi
    status=0
    # The build without JACK runs its suites beside the sanitizer build's, on a quarter of the
    # processors (the sanitizer build's take the rest): its output follows once both are done.
    beside=$(((jobs + 3) / 4))
    suites=$(IFS='|'; echo "${nojack_suites[*]}")
    (cd build-nojack && ctest --output-on-failure -j "$beside" -R "^($suites)\$" >ctest.log 2>&1) &
    nojack_pid=$!
    # Here the end-to-end tests fail, rather than skip, when they find no JACK server.
    (cd build-test && RV_REQUIRE_JACK=1 ctest --output-on-failure -j "$((jobs > beside ? jobs - beside : 1))" 2>&1 |
       tee ctest.log) || status=$?
    nojack_status=0
    wait "$nojack_pid" || nojack_status=$?
    echo "Without JACK (build-nojack):"
    cat build-nojack/ctest.log
    ((nojack_status == 0)) || status=$nojack_status
    if [[ -n "$jack_pid" ]]; then kill "$jack_pid" 2>/dev/null || true; wait "$jack_pid" 2>/dev/null || true; fi
    # What took longest: ctest's suites, and the test cases in them.
    timed='s/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p'
    echo "Ten slowest suites (seconds):"
    { sed -nE "$timed" build-test/ctest.log; sed -nE "$timed" build-nojack/ctest.log | sed 's/$/ (without JACK)/'; } |
      sort -rn | sed -n 1,10p
    echo "Ten slowest test cases (milliseconds):"
    cat build-test/Testing/Temporary/LastTest.log build-nojack/Testing/Temporary/LastTest.log |
      sed -nE 's/^\[ +(OK|FAILED) +\] (.+) \(([0-9]+) ms\)$/\3 \2/p' | sort -rn | sed -n 1,10p
    echo "Built in $(((built - started) / 60)) min $(((built - started) % 60)) s; tested in" \
         "$(((SECONDS - built) / 60)) min $(((SECONDS - built) % 60)) s; all in $((SECONDS / 60)) min $((SECONDS % 60)) s."
    exit "$status"
    ;;
  *)
    echo "usage: $0 run [rovovez|dadirazazev] | test" >&2
    exit 2
    ;;
esac
