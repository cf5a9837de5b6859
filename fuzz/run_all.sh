#!/bin/sh
# Runs every libFuzzer target (each executable fuzz_* in the given directory) for
# FUZZ_SECONDS seconds on a working copy of its seed corpus, fuzz/corpus/<target>.
# Usage: FUZZ_SECONDS=60 sh fuzz/run_all.sh build-fuzz/fuzz
# With FUZZ_MERGE=1, the inputs of a clean run that reach code the corpus did not are
# merged back into fuzz/corpus/<target>, so the next run starts from them.
# Exits non-zero when any target crashes, times out or runs out of memory, and names the
# input that did it (left in <dir>/runs/<target>/).
set -u

target_dir=${1:?usage: run_all.sh <directory of fuzz targets>}
seconds=${FUZZ_SECONDS:-30}
merge=${FUZZ_MERGE:-0}
corpus_root=$(cd "$(dirname "$0")" && pwd)/corpus
target_dir=$(cd "$target_dir" && pwd)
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
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt")
        echo "== $name: ok, ${runs:-?} runs, $((${runs:-0} / seconds)) a second"
        if [ "$merge" = 1 ]; then
            mkdir -p "$corpus_root/$name"
            before=$(ls "$corpus_root/$name" | wc -l)
            "$target" -merge=1 -max_len=65536 -timeout=5 -rss_limit_mb=2048 \
                "$corpus_root/$name" "$work/corpus" >"$work/merge.txt" 2>&1 ||
                { tail -n 20 "$work/merge.txt"; failed="$failed $name(merge)"; }
            echo "== $name: corpus $before -> $(ls "$corpus_root/$name" | wc -l) inputs"
        fi
    else
        tail -n 40 "$work/log.txt"
        for finding in "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-* \
            "$work"/slow-unit-*; do
            [ -f "$finding" ] && echo "== $name: reproduce with: $target $finding"
        done
        echo "== $name: FAILED (log in $work/log.txt)"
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
