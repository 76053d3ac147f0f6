#!/usr/bin/env bash
# Captures every report a build gives on a set of logs, so that two builds can be compared
# byte for byte after a change meant to make the analysis faster, not different.
#
#   bench/report-outputs.sh REPORT OUT_DIR [LOG...]
#   diff -r OUT_DIR_BEFORE OUT_DIR_AFTER
#
# REPORT is a zelvora-report binary. Without logs, it takes examples/sample-log.adi and the
# logs that bench/adifgen writes (normal and distinct, REPORT_SIZES records, default
# "10000 1000000"; ADIFGEN names the generator, default build-bench/bench/adifgen). Logs of
# up to 20,000 records are reported for DX and WAS, both band lists, every band and every
# mode class; larger ones for Mixed and 20M with Any Mode and CW. Each output file holds the
# JSON report, then stderr and the exit status.
set -euo pipefail
[ $# -ge 2 ] || {
  sed -n '4,5p' "$0"
  exit 2
}
root=$(cd "$(dirname "$0")/.." && pwd)
report=$(realpath "$1")
out=$(realpath -m "$2")
shift 2
mkdir -p "$out"

work=$(mktemp -d "${TMPDIR:-/tmp}/zelvora-outputs-XXXXXX")
trap 'rm -rf "$work"' EXIT

logs=("$@")
if [ ${#logs[@]} -eq 0 ]; then
  logs=("$root/examples/sample-log.adi")
  gen=${ADIFGEN:-$root/build-bench/bench/adifgen}
  for n in ${REPORT_SIZES:-10000 1000000}; do
    "$gen" --records "$n" -o "$work/normal-$n.adi"
    "$gen" --records "$n" --distinct -o "$work/distinct-$n.adi"
    logs+=("$work/normal-$n.adi" "$work/distinct-$n.adi")
  done
fi

basic=(Mixed 160M 80M 60M 40M 30M 20M 17M 15M 12M 10M 6M 2M)
extended=(Mixed 2200M 630M 160M 80M 60M 40M 30M 20M 17M 15M 12M 10M 6M 2M 1.25M 70cm 33cm 23cm)

# Runs one report in a folder of its own, so that no country file or prefix file is picked up.
one() {
  local log=$1 file=$2
  shift 2
  local status=0
  (cd "$work" && "$report" "$log" --format json "$@" >"$file" 2>"$work/stderr") || status=$?
  {
    echo "--- stderr"
    cat "$work/stderr"
    echo "--- exit $status"
  } >>"$file"
}

for log in "${logs[@]}"; do
  log=$(realpath "$log")
  name=$(basename "$log" .adi)
  records=$(grep -aci '<eor>' "$log" || true)
  for award in dx was; do
    awardFlag=()
    [ "$award" = was ] && awardFlag=(--was)
    for list in basic extended; do
      listFlag=()
      bands=("${basic[@]}")
      if [ "$list" = extended ]; then
        listFlag=(--more-bands)
        bands=("${extended[@]}")
      fi
      modes=(any cw voice digital)
      if [ "$records" -gt 20000 ]; then
        bands=(Mixed 20M)
        modes=(any cw)
      fi
      for band in "${bands[@]}"; do
        for mode in "${modes[@]}"; do
          one "$log" "$out/$name.$award.$list.$band.$mode.txt" "${awardFlag[@]}" "${listFlag[@]}" \
            --band "$band" --mode "$mode"
        done
      done
    done
  done
done
echo "$(ls "$out" | wc -l) reports in $out"
