#!/usr/bin/env bash
# Takes a PNG of Zelvora's main window under a virtual X server.
#   scripts/screenshot.sh OUT.png [LOG.adi] [WIDTHxHEIGHT]
# With a log, the window analyses it first (Alt+A) and shows the three lists. The size is
# the window's size; without one it opens at its design size. Needs a built program
# (build/src/app/zelvora) and the packages of scripts/setup.sh (xvfb, xdotool, imagemagick).
# ZELVORA_SHOT=summary takes View / Summary of the analysed log instead of the main window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${ZELVORA_PROGRAM:-$root/build/src/app/zelvora}"

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 OUT.png [LOG.adi] [WIDTHxHEIGHT]" >&2
  exit 2
fi
out="$(realpath -m "$1")"
log="${2:+$(realpath "$2")}"
size="${3:-}"
[ -x "$program" ] || { echo "$0: $program is not built" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ] || [ -z "${ZELVORA_IN_XVFB:-}" ]; then
  exec env ZELVORA_IN_XVFB=1 xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$@"
fi

# A folder of its own: the country list (so nothing is fetched and no first-run notice
# shows) and settings naming the log and the size.
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$root/resources/CountryIDs.txt" "$work/"
# Dated as the list itself is, so the window shows the list's date rather than today's.
list_date="$(sed -n 's/.*LastUpdate = "\([0-9-]*\)".*/\1/p' "$root/src/reference/ReferenceTables.h")"
[ -n "$list_date" ] && touch -d "$list_date 12:00" "$work/CountryIDs.txt"
height=""; width=""
if [ -n "$size" ]; then width="${size%x*}"; height="${size#*x}"; fi
printf '%s\r\nFALSE\r\n0\r\n%s\r\n%s\r\n%s\r\n' "$work" "$log" "$height" "$width" > "$work/Zelvora.ini"

cd "$work"
"$program" 0 >"$work/stdout.txt" 2>&1 &
pid=$!
wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvora - Version' | head -1)"
sleep 1  # the deferred start-up has run and applied the settings
if [ -n "$log" ]; then
  xdotool windowfocus --sync "$wid"
  xdotool key alt+a
  # The run ends with the Country Errors window and notices when the log calls for them:
  # answer each with Enter until only the main window is left.
  quiet=0
  for _ in $(seq 1 120); do
    sleep 0.5
    others="$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$wid" || true)"
    for w in $others; do
      xdotool windowfocus --sync "$w" key Return 2>/dev/null || true
    done
    if [ -z "$others" ]; then
      quiet=$((quiet + 1))
      [ "$quiet" -ge 3 ] && break
    else
      quiet=0
    fi
  done
  sleep 1
fi
if [ "${ZELVORA_SHOT:-}" = summary ]; then
  xdotool windowfocus --sync "$wid"
  xdotool key alt+v
  sleep 0.5
  xdotool key u
  wid="$(timeout 20 xdotool search --sync --onlyvisible --name '^Summary$' | head -1)"
  sleep 1
fi
import -window "$wid" "$out"
echo "$out"
