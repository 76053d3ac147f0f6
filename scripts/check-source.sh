#!/usr/bin/env bash
# Checks what the compiler does not: every C++ file is formatted with the root .clang-format,
# no file in src/ includes a folder its layer must not see (the arrows in
# docs/ARCHITECTURE.md), and the file map of docs/ARCHITECTURE.md lists exactly the files of
# src/ and tests/support/. Prints each offence; exits 1 if there was one.
#
#   scripts/check-source.sh [--no-format]
set -uo pipefail
cd "$(dirname "$0")/.."
status=0

# What each folder of src/ may include besides itself.
declare -A allowed=(
  [base]=""
  [reference]="base"
  [engine]="base reference"
  [net]="base reference engine"
  [ui]="base reference engine net"
  [cli]="base reference engine"
  [app]="base reference engine net ui"
)

for dir in src/*/; do
  layer=$(basename "$dir")
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "src/$layer: a folder with no place in the layers (add it to ${BASH_SOURCE[0]})"
    status=1
    continue
  fi
  ok=" $layer ${allowed[$layer]} "
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^#include "([^"]*)".*/\1/' <<<"$text")
    folder=${target%%/*}
    if [ "$folder" = "$target" ]; then
      echo "$file:$line: include without its folder: $text"
      status=1
    elif [[ "$ok" != *" $folder "* ]]; then
      echo "$file:$line: $layer must not include $folder/: $text"
      status=1
    fi
  done < <(grep -rnE '^#include "' "$dir" --include='*.h' --include='*.cpp' --include='*.in')
done

# The file map: one "### folder/" section per folder, its table naming each file in backticks
# in the first column.
map=docs/ARCHITECTURE.md
for dir in src/*/ tests/support/; do
  listed=$(awk -v head="### $dir" '
    $0 == head { inside = 1; next }
    /^#/ { inside = 0 }
    inside && /^\|/ { split($0, cell, "|"); print cell[2] }' "$map" |
    grep -oE '`[^`]+`' | tr -d '`' | sort)
  present=$(cd "$dir" && ls | grep -vx CMakeLists.txt | sort)
  while read -r file; do
    [ -n "$file" ] && echo "$map: $dir$file is not in the file map" && status=1
  done < <(comm -13 <(echo "$listed") <(echo "$present"))
  while read -r file; do
    [ -n "$file" ] && echo "$map: the file map lists $dir$file, which is not there" && status=1
  done < <(comm -23 <(echo "$listed") <(echo "$present"))
done

if [ "${1:-}" != "--no-format" ]; then
  if ! command -v clang-format >/dev/null; then
    echo "clang-format not found (scripts/setup.sh installs it)"
    status=1
  else
    unformatted=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 |
                  grep -oE '^[^:]+\.(cpp|h):' | sort -u | tr -d ':')
    for file in $unformatted; do
      echo "$file: not formatted (clang-format -i $file)"
      status=1
    done
  fi
fi
exit $status
