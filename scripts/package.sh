#!/usr/bin/env bash
# The package command: installs what making the packages needs (debian/control's build
# dependencies, debhelper, the repository's tools), makes Orvane's source package from the
# sources (less their build folders: debian/source/options) and builds it, unpacked in a folder
# of its own, with dpkg-buildpackage as a Debian builder does: in build-package/dpkg/, the
# source (.dsc, .tar.xz), orvane, orvane-data, orvane-dbgsym, the .buildinfo and the .changes.
# Then adds them to the apt repository folder (build-package/apt/, or the folder given) with
# packaging/repository.sh, which keeps the earlier versions there. With ORVANE_APT_KEY naming a
# GnuPG key, the folder is signed with it and the key's public part written to
# build-package/orvane-archive-keyring.gpg, outside the folder it vouches for.
# Usage: scripts/package.sh [REPOSITORY FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
repo=$(realpath -m "${1:-$root/build-package/apt}")
"$root/scripts/setup.sh" package
out=$root/build-package/dpkg
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
# What a build from the sources' own folder leaves there is no part of the source package.
(cd "$root" && debian/rules clean >/dev/null)
rm -rf "$out"
mkdir -p "$out/source"
(cd "$out/source" && dpkg-source -b "$root")
dpkg-source --no-check -x "$out/source/orvane_$version.dsc" "$out/orvane-$version"
rm -rf "$out/source"
(cd "$out/orvane-$version" && dpkg-buildpackage -us -uc)
"$root/packaging/repository.sh" "$out/orvane_${version}_$(dpkg --print-architecture).changes" "$repo"
if [ -n "${ORVANE_APT_KEY:-}" ]; then
  gpg --batch --yes --export "$ORVANE_APT_KEY" >"$root/build-package/orvane-archive-keyring.gpg"
  echo "package: the key that signs $repo is in $root/build-package/orvane-archive-keyring.gpg:"
  gpg --batch --show-keys --with-fingerprint "$root/build-package/orvane-archive-keyring.gpg"
fi
