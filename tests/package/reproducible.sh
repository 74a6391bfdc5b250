#!/usr/bin/env bash
# Two builds from two clones at two paths are byte-identical: a clone's worth of the sources
# (copy-sources.sh) at another path than package_deb's, built there by dpkg-buildpackage from
# its own folder, as a Debian packager builds it, makes the very files the package command made
# in package_deb's clone (those its repository's pool keeps): the source package, orvane,
# orvane-data and orvane-dbgsym. The folder is named as Debian names a source folder,
# orvane-VERSION, the name the source package's top folder takes.
# Usage: reproducible.sh <repository root> <package_deb's scratch folder> <scratch folder>
set -euo pipefail
root=$1
pool=$2/clone/orvane/build-package/apt/pool
scratch=$3
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "reproducible: FAILED: $*" >&2; exit 1; }
rm -rf "$scratch"
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
tree=$scratch/another/path/orvane-$version
"$here/copy-sources.sh" "$root" "$tree"
(cd "$tree" && dpkg-buildpackage -us -uc --jobs-try=auto) >"$scratch/build.log" 2>&1 ||
  { tail -n 40 "$scratch/build.log"; fail "dpkg-buildpackage in $tree (log: $scratch/build.log)"; }
differ=0
for file in "orvane_$version.dsc" "orvane_$version.tar.xz" "orvane_${version}_$arch.deb" "orvane-data_${version}_all.deb" \
            "orvane-dbgsym_${version}_$arch.deb"; do
  [ -f "$pool/$file" ] || fail "package_deb's pool has no $file"
  if ! cmp "$pool/$file" "$scratch/another/path/$file"; then
    differ=1
    # Which of the package's files differ, to start looking from.
    if [[ $file == *.deb ]]; then
      dpkg-deb -R "$pool/$file" "$scratch/first/$file"
      dpkg-deb -R "$scratch/another/path/$file" "$scratch/second/$file"
      diff -rq "$scratch/first/$file" "$scratch/second/$file" || true
    fi
  fi
done
[ "$differ" -eq 0 ] || fail "the two builds differ"
echo "reproducible: the source, orvane, orvane-data and orvane-dbgsym $version built in $tree are byte for byte those of package_deb's"
