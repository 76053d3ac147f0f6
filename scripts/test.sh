#!/usr/bin/env bash
# Installs what is needed, builds everything and runs the whole test suite; builds, checks,
# installs and removes the Debian package; then the engine, report and network tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of every fuzz target
# over its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
ctest --test-dir build --output-on-failure

# The package is made from the tree just tested (stripped), not from a Release build of its
# own, which would double this script's time; scripts/package.sh alone makes the Release one.
# Through a file: "tee /dev/stderr" would reopen, and so truncate, a log that stderr goes to.
bash scripts/package.sh build | tee build/package.log
deb=$(tail -n 1 build/package.log)
lintian --fail-on error "$deb"
bash scripts/test-package.sh "$deb"

# The windows stay out of the sanitizer tree: Qt itself is not instrumented and the window
# tests would double its build time.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELVORA_SANITIZE=ON \
  -DZELVORA_BUILD_GUI=OFF
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize --output-on-failure

bash fuzz/run.sh "${ZELVORA_FUZZ_SECONDS:-5}" build-fuzz
