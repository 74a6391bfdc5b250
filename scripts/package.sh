#!/usr/bin/env bash
# Installs only what making the packages needs (the compiler, CMake, Qt's development files, the
# faces the build draws with, the packaging tools), then makes Orvane's Debian packages in
# build-package/ with Debian's build flags, building only what ships, and the apt repository
# folder build-package/apt/ that holds them (packaging/build.sh says how, and how to sign it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build package
exec "$root/packaging/build.sh" "$root/build-package"
