#!/usr/bin/env bash
# Builds the Debian package zelvora_VERSION_ARCH.deb and prints its path as the last line.
#   scripts/package.sh            a Release build of the two programs in build-release
#   scripts/package.sh BUILD_DIR  packages a tree already configured, as it is configured
#                                 (the test script passes the tree it has just tested)
# Needs dpkg-dev and file (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build-release}
if [ $# -eq 0 ]; then
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELVORA_BUILD_TESTS=OFF \
    "${launcher[@]}"
fi
cmake --build "$dir"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
deb="$(cd "$dir" && pwd)/zelvora_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
(cd "$dir" && cpack -G DEB)
[ -f "$deb" ] || { echo "package.sh: cpack made no $deb" >&2; exit 1; }
echo "$deb"
