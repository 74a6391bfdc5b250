#!/usr/bin/env bash
# Checks the Debian package as a school's administrator gets it: CPack makes it from the build
# tree, lintian finds nothing wrong, its control fields and its list of files are the expected
# ones, the desktop entry and the AppStream metainfo pass their validators; then it is unpacked
# into <scratch>/root, where the next test plays the unpacked program. An install under a
# user's ~/.local must lay out the same files.
# Usage: deb.sh <build folder> <repository root> <scratch folder>
set -euo pipefail
build=$1
root=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "package: FAILED: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$scratch/out/orvane_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $scratch/out"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = orvane ] || fail "package name $(field Package)"
[ "$(field Section)" = education ] || fail "section $(field Section)"
# Depends: the libraries the program links (found by dpkg-shlibdeps) and its font.
for needed in libqt6widgets6 libc6 fonts-liberation; do
  field Depends | tr ',' '\n' | grep -q "^ *$needed\b" || fail "Depends lacks $needed: $(field Depends)"
done
[ "$(field Recommends)" = fonts-urw-base35 ] || fail "Recommends $(field Recommends)"

# No error and no warning (the informational tags are printed, not held against the package).
status=0
lintian --fail-on error,warning --tag-display-limit 0 -I "$deb" >"$scratch/lintian.txt" 2>&1 || status=$?
grep -v 'root privileges' "$scratch/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian"

# Every file of the package, relative to the prefix; the content is the repository's share/.
id=fr.orvane.Orvane
expected() {
  echo bin/orvane
  echo bin/orvane-check
  echo share/applications/$id.desktop
  echo share/metainfo/$id.metainfo.xml
  for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
  echo share/man/man1/orvane.1.gz
  echo share/man/fr/man1/orvane.1.gz
  echo share/man/man1/orvane-check.1.gz
  echo share/man/fr/man1/orvane-check.1.gz
  echo share/doc/orvane/copyright
  echo share/doc/orvane/changelog.gz
  (cd "$root" && find share/orvane -type f)
}
expected | sort >"$scratch/expected.txt"
dpkg-deb -x "$deb" "$scratch/root"
(cd "$scratch/root/usr" && find . -type f -printf '%P\n' | sort) >"$scratch/packaged.txt"
diff -u "$scratch/expected.txt" "$scratch/packaged.txt" || fail "the package's files are not the expected ones"

desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -qx "Icon=$id" "$scratch/root/usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"

# A user's own install: the same files under ~/.local, where XDG_DATA_HOME finds the content.
cmake --install "$build" --prefix "$scratch/home/.local" >/dev/null
(cd "$scratch/home/.local" && find . -type f -printf '%P\n' | sort) >"$scratch/local.txt"
diff -u "$scratch/expected.txt" "$scratch/local.txt" || fail "cmake --install --prefix ~/.local lays out other files"
echo "package: $(basename "$deb") passed lintian and the validators, $(wc -l <"$scratch/packaged.txt") files as expected"
