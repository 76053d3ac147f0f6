#!/usr/bin/env bash
# Installs the Debian package given, runs both installed programs and removes it again.
# Only as root (the CI machine); elsewhere it says so and leaves the system alone.
set -euo pipefail

deb=$(realpath "$1")
if [ "$(id -u)" -ne 0 ]; then
  echo "test-package.sh: not root, so $deb is not installed and tried"
  exit 0
fi
if dpkg-query -W -f='${Status}' zelvora 2>/dev/null | grep -q "install ok installed"; then
  echo "test-package.sh: zelvora is installed on this machine already; it is left as it is"
  exit 0
fi

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb"
trap 'apt-get remove -y -qq zelvora' EXIT

desktop-file-validate /usr/share/applications/zelvora.desktop
# An empty folder, so that no CountryIDs.txt or cty.csv of the checkout stands in for the
# installed program's own.
scratch=$(mktemp -d)
example=/usr/share/zelvora/examples/sample-log.adi
(cd "$scratch" && /usr/bin/zelvora-report "$example") >"$scratch/report.txt"
head -n 4 "$scratch/report.txt"
records=$(sed -n 's/^<APP_ZELVORA_NUMREC:[0-9]*>\([0-9]*\).*/\1/p' "$example")
grep -qx "Records Analyzed: $records" "$scratch/report.txt"
QT_QPA_PLATFORM=offscreen /usr/bin/zelvora --version | grep -x "zelvora [0-9.]*"
rm -rf "$scratch"
echo "test-package.sh: $(basename "$deb") installed and both programs ran; removing it"
