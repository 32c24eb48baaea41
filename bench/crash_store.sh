#!/usr/bin/env bash
# Long run of the store's crash harness: kills a writer 10,000 times mid-flush and checks the
# save after every kill, then runs the same harness on a write-in-place file store, which must
# be caught losing or tearing its data (proof the harness can fail).
#   bench/crash_store.sh [build-dir] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
rounds="${2:-10000}"
helper="$build/bin/store_crash_helper"
[ -x "$helper" ] || cmake --build "$build" -j4 --target store_crash_helper
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

echo "SQLite store, $rounds kills:"
"$helper" run sqlite "$folder/sqlite" "$rounds"

echo "Write-in-place control, 1000 kills (must report failures):"
if "$helper" run naive "$folder/naive" 1000; then
    echo "crash_store: the harness missed the faults of the write-in-place store" >&2
    exit 1
fi
echo "crash_store: passed"
