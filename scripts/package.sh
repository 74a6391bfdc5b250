#!/usr/bin/env bash
# Sets up what packaging needs, then makes Orvane's Debian package, build/orvane_<version>_<arch>.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build package
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" -j"$(nproc)"
cd "$root/build"
cpack -G DEB
