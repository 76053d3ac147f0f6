#!/usr/bin/env bash
# Installs what is needed, builds Zelvora and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/src/app/zelvora ]; then
  exec build/src/app/zelvora "$@"
fi
# Until the window is built: the same analysis in the terminal.
exec build/src/cli/zelvora-report examples/sample-log.adi "$@"
