#!/usr/bin/env bash
# libFuzzer targets for the readers of outside input (fuzz/), built with clang into build/fuzz.
#
#   scripts/fuzz.sh build                  configure and build every target
#   scripts/fuzz.sh check [RUNS]           build, then run each target RUNS times (default 2000)
#                                          from its seed corpus, fixed seed: the CI check
#   scripts/fuzz.sh run TARGET RUNS [JOBS] run one target RUNS times (-1: without end) on a
#                                          corpus kept in build/fuzz/corpus/TARGET, JOBS workers
#
# Targets: json_document, preferences, save_cell, wav, picture. Crashes are written to
# build/fuzz/crashes/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BRIGHTWAY_FUZZ_BUILD_DIR:-$root/build/fuzz}"
targets=(json_document preferences save_cell wav picture)
cxx="${BRIGHTWAY_FUZZ_CXX:-clang++-14}"

build_all() {
  cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$build" -j "${BRIGHTWAY_JOBS:-$(nproc)}"
}

# The shipped content each reader sees in the game, as its seeds.
seed_corpus() {
  local target="$1" into="$2"
  mkdir -p "$into"
  case "$target" in
    json_document)
      find "$root/content" -name '*.json' -exec cp -t "$into" --backup=numbered {} + ;;
    wav) find "$root/content" -name '*.wav' -size -256k -exec cp -t "$into" --backup=numbered {} + ;;
    picture) find "$root/content" -name '*.png' -size -256k -exec cp -t "$into" --backup=numbered {} + ;;
    preferences | save_cell) cp "$root/fuzz/seeds/$target/"* "$into" ;;
    *) echo "unknown target $target" >&2; exit 2 ;;
  esac
}

run_target() {
  local target="$1" runs="$2" jobs="${3:-1}" corpus="$4" seed="${5:-0}"
  mkdir -p "$build/crashes/$target"
  local args=(-runs="$runs" -max_len=65536 -timeout=20 -rss_limit_mb=2048
              -artifact_prefix="$build/crashes/$target/" -print_final_stats=1)
  [[ "$seed" != 0 ]] && args+=(-seed="$seed")
  if [[ "$jobs" -gt 1 ]]; then args+=(-fork="$jobs" -ignore_crashes=0); fi
  LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp" ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    "$build/fuzz_$target" "${args[@]}" "$corpus"
}

case "${1:-}" in
  build) build_all ;;
  check)
    runs="${2:-2000}"
    build_all
    for target in "${targets[@]}"; do
      corpus="$build/check-corpus/$target"
      rm -rf "$corpus"
      seed_corpus "$target" "$corpus"
      log="$build/check-$target.log"
      if ! run_target "$target" "$runs" 1 "$corpus" 1 >"$log" 2>&1; then
        tail -40 "$log"
        echo "fuzz_$target failed; the input is in $build/crashes/$target"
        exit 1
      fi
      echo "fuzz_$target: $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$log")"
    done
    ;;
  run)
    target="${2:?target}" runs="${3:?runs}" jobs="${4:-1}"
    corpus="$build/corpus/$target"
    [[ -d "$corpus" ]] || seed_corpus "$target" "$corpus"
    run_target "$target" "$runs" "$jobs" "$corpus"
    ;;
  *) sed -n '2,13p' "$0"; exit 2 ;;
esac
