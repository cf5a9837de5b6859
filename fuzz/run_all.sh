#!/bin/sh
# Runs every libFuzzer target (each executable fuzz_* in the given directory) for
# FUZZ_SECONDS seconds on a working copy of its seed corpus, fuzz/corpus/<target>.
# Usage: FUZZ_SECONDS=60 sh fuzz/run_all.sh build-fuzz/fuzz
# Exits non-zero when any target crashes, times out or runs out of memory; the input
# that did it is left in <dir>/runs/<target>/.
set -u

target_dir=${1:?usage: run_all.sh <directory of fuzz targets>}
seconds=${FUZZ_SECONDS:-30}
corpus_root=$(cd "$(dirname "$0")" && pwd)/corpus
failed=""
ran=0

for target in "$target_dir"/fuzz_*; do
    [ -f "$target" ] && [ -x "$target" ] || continue
    name=$(basename "$target")
    work="$target_dir/runs/$name"
    # A fresh working corpus each run, so the repository's seeds are never written to.
    rm -rf "$work"
    mkdir -p "$work/corpus"
    if [ -d "$corpus_root/$name" ]; then
        cp -R "$corpus_root/$name/." "$work/corpus/"
    fi
    echo "== $name: $seconds s, seeds: $(ls "$work/corpus" | wc -l)"
    if "$target" -max_total_time="$seconds" -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/log.txt" 2>&1; then
        tail -n 12 "$work/log.txt" | grep -E '^(#|stat::number_of_executed_units|stat::peak_rss_mb|Done)' || true
        echo "== $name: ok"
    else
        tail -n 40 "$work/log.txt"
        echo "== $name: FAILED (log and crashing input in $work)"
        failed="$failed $name"
    fi
    ran=$((ran + 1))
done

if [ "$ran" -eq 0 ]; then
    echo "no fuzz targets found in $target_dir" >&2
    exit 1
fi
if [ -n "$failed" ]; then
    echo "fuzz targets failed:$failed" >&2
    exit 1
fi
echo "all $ran fuzz targets ran $seconds s each without a finding"
