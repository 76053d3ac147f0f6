#!/usr/bin/env bash
# Measures the analysis at scale in one run and prints a table; the same rows in Markdown go
# to BENCH_OUT (default build-bench/bench-results.md) for BENCHMARKS.md.
#
#   bench/run.sh [SIZES...]        default sizes: 10000 100000 1000000
#
# Builds a Release tree in build-bench (ZELVORA_BUILD_GUI=OFF), writes the generated logs to a
# new temporary folder (BENCH_DIR to choose where) and removes it afterwards. Times are the
# best of BENCH_REPEAT runs (default 3), taken in turn, with a warm page cache; the ratios
# compare CPU time (user + system), which other work on the machine disturbs less than the
# wall time. The "nocountry" logs carry neither DXCC nor COUNTRY, so the report places every
# contact by its call sign from BENCH_PREFIX_FILE (default: Debian's hamradio-files copy; the
# variant is skipped without it).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BENCH_BUILD:-$root/build-bench}
repeat=${BENCH_REPEAT:-3}
out=${BENCH_OUT:-$build/bench-results.md}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(10000 100000 1000000)

# The window library too, for the window's own timing (BENCH_WINDOW=0 leaves it out).
window=${BENCH_WINDOW:-1}
gui=OFF
[ "$window" = 1 ] && gui=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORA_BUILD_GUI=$gui \
  -DZELVORA_BUILD_TESTS=OFF >/dev/null
targets=(zelvora-report adifgen lists_bench micro_bench)
[ "$window" = 1 ] && targets+=(window_bench)
cmake --build "$build" --target "${targets[@]}" >/dev/null

# A folder of its own even under BENCH_DIR, so that removing the logs at the end touches no
# file that was there before.
parent=${BENCH_DIR:-${TMPDIR:-/tmp}}
mkdir -p "$parent"
work=$(mktemp -d "$parent/zelvora-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
# The report reads a CountryIDs.txt or cty.csv of the current folder; this one holds neither.
cd "$work"

# One run of a command: "wall_s cpu_s". CPU time (user + system, from perf stat) is the
# steadier figure on a shared machine.
run_once() {
  local start end cpu
  start=$EPOCHREALTIME
  perf stat -x, -e task-clock -o "$work/stat.txt" "$@" >/dev/null 2>&1
  end=$EPOCHREALTIME
  cpu=$(awk -F, '/task-clock/ { print $1 / 1000 }' "$work/stat.txt")
  awk -v s="$start" -v e="$end" -v c="$cpu" 'BEGIN { printf "%.4f %.4f", e - s, c }'
}

# True when CPU time $1 beats $2 (or there is no $2 yet).
faster() { [ -z "$2" ] || awk -v a="$1" -v b="$2" 'BEGIN { exit !(a < b) }'; }

# The fastest of BENCH_REPEAT runs of `wc -l`, `cat` and the report, taken in turn, so that the
# machine's own changes of speed (a quarter within minutes here) touch the three alike and
# their ratios. Sets wc_cpu, cat_cpu, rep_wall and rep_cpu.
measure_log() {
  local log=$1 line
  shift
  wc_cpu="" cat_cpu="" rep_wall="" rep_cpu=""
  for ((i = 0; i < repeat; i++)); do
    line=$(run_once wc -l "$log")
    if faster "${line#* }" "$wc_cpu"; then wc_cpu=${line#* }; fi
    line=$(run_once cat "$log")
    if faster "${line#* }" "$cat_cpu"; then cat_cpu=${line#* }; fi
    line=$(run_once "$@")
    if faster "${line#* }" "$rep_cpu"; then rep_cpu=${line#* } rep_wall=${line% *}; fi
  done
}

peak_rss_mib() {
  /usr/bin/time -f "%M" -o "$work/time.txt" "$@" >/dev/null 2>&1
  awk '{ printf "%.1f", $1 / 1024 }' "$work/time.txt"
}

machine="$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), \
$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)"
load=$(cut -d' ' -f1-3 /proc/loadavg)

header="| log | records | MiB | report wall s | report CPU s | wc -l CPU s | cat CPU s | ×wc -l | ×cat | records/CPU s | peak RSS MiB | DX lists ms | WAS lists ms | slowest lists ms | DX summary ms | WAS summary ms |"
rule="|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
{
  echo "<!-- bench/run.sh on $(date -u '+%Y-%m-%d %H:%M UTC'); $machine; load average $load -->"
  echo "$header"
  echo "$rule"
} >"$out"

prefixes=${BENCH_PREFIX_FILE:-/usr/share/hamradio-files/cty.csv}
variants=(normal distinct)
if [ -r "$prefixes" ]; then variants+=(nocountry); else echo "no $prefixes: nocountry skipped" >&2; fi

windows=()
for variant in "${variants[@]}"; do
  for n in "${sizes[@]}"; do
    log=$work/$variant-$n.adi
    flag=()
    report=("$build/src/cli/zelvora-report" "$log")
    [ "$variant" = distinct ] && flag=(--distinct)
    if [ "$variant" = nocountry ]; then
      flag=(--no-country)
      report+=(--prefix-file "$prefixes")
    fi
    "$build/bench/adifgen" --records "$n" "${flag[@]}" -o "$log"
    cat "$log" >/dev/null  # warm the page cache for every contender alike
    mib=$(awk -v b="$(stat -c %s "$log")" 'BEGIN { printf "%.1f", b / 1048576 }')

    measure_log "$log" "${report[@]}"
    rss=$(peak_rss_mib "${report[@]}")
    lists=$("$build/bench/lists_bench" "$log" 20)
    field() { sed -E "s/.*$1=([0-9.]+).*/\1/" <<<"$lists"; }

    row=$(awk -v v="$variant" -v n="$n" -v mib="$mib" -v r="$rep_wall" -v c="$rep_cpu" \
      -v w="$wc_cpu" -v k="$cat_cpu" -v rss="$rss" -v dx="$(field dx_median_ms)" \
      -v was="$(field was_median_ms)" -v worst="$(field slowest_ms)" \
      -v dxs="$(field dx_summary_ms)" -v wass="$(field was_summary_ms)" 'BEGIN {
        printf "| %s | %d | %s | %.3f | %.3f | %.4f | %.4f | %.1f | %.1f | %.0f | %s | %s | %s | %s | %s | %s |",
          v, n, mib, r, c, w, k, c / w, c / k, n / c, rss, dx, was, worst, dxs, wass }')
    echo "$row" >>"$out"
    # The window, from Analyze to the lists on screen, against the report's wall time: the
    # largest log of each variant, the median of three runs after one to warm up.
    if [ "$window" = 1 ] && [ "$n" = "${sizes[-1]}" ] && [ "$variant" != nocountry ]; then
      cp "$root/resources/CountryIDs.txt" "$work/"
      ms=$("$build/bench/window_bench" "$log" 4 2>/dev/null | tail -n 3 |
        sed -E 's/window_ms=//' | sort -n | sed -n 2p)
      rm -f "$work/CountryIDs.txt" "$work/Zelvora.ini"
      windows+=("| $variant | $n | $(awk -v m="$ms" 'BEGIN { printf "%.3f", m / 1000 }') | $rep_wall | $(awk -v m="$ms" -v r="$rep_wall" 'BEGIN { printf "%.2f", m / 1000 / r }') |")
    fi
    rm -f "$log"
  done
done

if [ ${#windows[@]} -gt 0 ]; then
  {
    echo
    echo "The window (bench/window_bench, offscreen): from Analyze to the three lists on screen."
    echo
    echo "| log | records | window wall s | report wall s | window / report |"
    echo "|---|---:|---:|---:|---:|"
    printf '%s\n' "${windows[@]}"
  } >>"$out"
fi

{
  echo
  echo "Micro benchmarks (Google Benchmark, CPU time per call):"
  echo
  echo '```'
  "$build/bench/micro_bench" --benchmark_min_time=0.2 2>/dev/null |
    awk '/^(CountryNum|Dispose|FieldValue|CallDxcc)/ { printf "%-32s %10s %s\n", $1, $4, $5 }'
  echo '```'
} >>"$out"

cat "$out"
echo
echo "rows written to $out"
