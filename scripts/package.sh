#!/usr/bin/env bash
# Sets everything up, then makes Orvane's Debian package, build/orvane_<version>_<arch>.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root/build"
cpack -G DEB
