#!/usr/bin/env bash
# Makes Orvane's two Debian packages (orvane, orvane-data) as a distribution builds them, in a
# build folder of their own: only what ships (no tests), with Debian's build flags
# (dpkg-buildflags, every hardening feature on). Then writes FOLDER/apt, a small apt repository
# holding them (the packages, Packages, Release) that any web server or shared folder can serve.
# With ORVANE_APT_KEY naming a GnuPG key, the repository is signed with it (InRelease,
# Release.gpg) and the key's public part written beside them (orvane-archive-keyring.gpg).
# Installs nothing: scripts/package.sh sets up what this needs.
# Usage: packaging/build.sh FOLDER
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:?usage: packaging/build.sh FOLDER}")

# Run from the sources, which the flags map to "." in the debugging information.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DBUILD_TESTING=OFF -DORVANE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=None \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)"

repo=$build/apt
rm -rf "$repo" "$build/cpack"
mkdir -p "$repo"
cpack --config "$build/CPackConfig.cmake" -B "$build/cpack" >"$build/cpack.log" 2>&1 ||
  { cat "$build/cpack.log"; echo "packaging: cpack failed" >&2; exit 1; }
mv "$build/cpack"/*.deb "$repo/"

# A flat repository: one Packages index for both packages, and the Release file apt checks it by.
cd "$repo"
apt-ftparchive packages . >Packages
gzip -9 -n -k Packages
apt-ftparchive -o APT::FTPArchive::Release::Origin=Orvane -o APT::FTPArchive::Release::Label=Orvane \
  release . >"$build/Release"
mv "$build/Release" Release
if [ -n "${ORVANE_APT_KEY:-}" ]; then
  gpg --batch --yes --local-user "$ORVANE_APT_KEY" --armor --detach-sign --output Release.gpg Release
  gpg --batch --yes --local-user "$ORVANE_APT_KEY" --clearsign --output InRelease Release
  gpg --batch --yes --export "$ORVANE_APT_KEY" >orvane-archive-keyring.gpg
fi
echo "packaging: $(ls "$repo"/*.deb | xargs -n 1 basename | tr '\n' ' ')in $repo"
