#!/usr/bin/env bash
# Sets everything up the same way as run.sh and runs the whole test suite.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
source "$top/scripts/setup.sh"

# The whole suite, every warning an error.
build_tree "$top/build" -DZIFFLOR_WERROR=ON -DZIFFLOR_BENCH=ON
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)")

# The catalogue, the answers, the replays of bad input, the spoken German, the journal and its
# report, and a 10,000-task part of the soak once more under AddressSanitizer and UBSan.
build_tree "$top/build-sanitize" -DZIFFLOR_WERROR=ON -DZIFFLOR_BENCH=OFF -DZIFFLOR_SANITIZE=ON \
  -DZIFFLOR_MEDIA=OFF >/dev/null
(cd "$top/build-sanitize" && ASAN_OPTIONS=detect_leaks=0 ZIFFLOR_SOAK_TASKS=280 \
  ctest --output-on-failure -j "$(nproc)" -R "^(tasks|answers|soak)\\.|^(toolkit|media)\\.Readers/|^media\\.SpokenGerman\\.|^journal\\.|^run\\.(Journal|PlayerName)|^paper\\.(Report|Paper)\\.")

# The readers of outside input under libFuzzer (clang, AddressSanitizer, UBSan), each for a
# bounded time from its seeds and every input that once broke it; then the executions of each.
build_tree "$top/build-fuzz" -DZIFFLOR_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DZIFFLOR_WERROR=ON >/dev/null
(cd "$top/build-fuzz" && ctest --output-on-failure -j "$(nproc)" -R "^fuzz\\." &&
  awk '/ Testing: fuzz\./ { kind = $NF } /stat::number_of_executed_units/ { print kind ": " $2 " executions" }' \
    Testing/Temporary/LastTest.log)
