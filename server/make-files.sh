#!/usr/bin/env bash
# Writes the files the maker's server publishes: CountryIDs.txt from the program's built-in
# list and the version file Zelvora.txt for the version in CMakeLists.txt, both with CR LF.
# Usage: server/make-files.sh [BASE_URL] [RELEASE_DATE] [OUT_DIR]
#   BASE_URL      https address of the folder they are served from (default: the build's)
#   RELEASE_DATE  third line of the version file, MM/DD/YYYY (default: today)
#   OUT_DIR       default: server/public
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
base="${1:-https://zelvora.example.org}"
base="${base%/}"
released="${2:-$(date -u +%m/%d/%Y)}"
out="${3:-$here/public}"

case "$base" in
  https://*) ;;
  *) echo "make-files.sh: the base address must start with https://" >&2; exit 1 ;;
esac
version="$(sed -n 's/^project(Zelvora VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || { echo "make-files.sh: no version in CMakeLists.txt" >&2; exit 1; }

mkdir -p "$out"
sed 's/\r$//; s/$/\r/' "$root/resources/CountryIDs.txt" > "$out/CountryIDs.txt"
# The server sends the file's date as Last-Modified, which the program shows as the list's.
made="$(sed -n 's/.*LastUpdate = "\([0-9-]*\)".*/\1/p' "$root/src/reference/ReferenceTables.h")"
[ -z "$made" ] || touch -d "$made 12:00" "$out/CountryIDs.txt"
printf '%s\r\n%s\r\n%s\r\n%s\r\n' \
  "$base/whatsnew.html" "$base/Zelvora.zip" "$released" "$version" > "$out/Zelvora.txt"
echo "Wrote $out/CountryIDs.txt and $out/Zelvora.txt (version $version)"
