#!/usr/bin/env bash
# Two builds from two clones at two paths are byte-identical: the second clone package_deb made
# (at another path than its first, in a folder named orvane-VERSION, the name the source
# package's top folder takes), built there by dpkg-buildpackage from its own folder, as a Debian
# packager builds it, makes the very files the package command made from the first (those its
# repository's pool keeps): the source package, orvane, orvane-data and orvane-dbgsym.
# Usage: reproducible.sh <package_deb's scratch folder>
set -euo pipefail
scratch=$1
pool=$scratch/clone/orvane/build-package/apt/pool
fail() { echo "reproducible: FAILED: $*" >&2; exit 1; }
trees=("$scratch"/another/path/orvane-*/)
[ "${#trees[@]}" -eq 1 ] && [ -d "${trees[0]}" ] || fail "no second clone in $scratch/another/path"
tree=${trees[0]%/}
built=$(dirname "$tree")
rm -f "$built"/orvane*_*
version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
(cd "$tree" && dpkg-buildpackage -us -uc) >"$built/build.log" 2>&1 ||
  { tail -n 40 "$built/build.log"; fail "dpkg-buildpackage in $tree (log: $built/build.log)"; }
differ=0
for file in "orvane_$version.dsc" "orvane_$version.tar.xz" "orvane_${version}_$arch.deb" "orvane-data_${version}_all.deb" \
            "orvane-dbgsym_${version}_$arch.deb"; do
  [ -f "$pool/$file" ] || fail "package_deb's pool has no $file"
  if ! cmp "$pool/$file" "$built/$file"; then
    differ=1
    # Which of the package's files differ, to start looking from.
    if [[ $file == *.deb ]]; then
      rm -rf "$built/first" "$built/second"
      dpkg-deb -R "$pool/$file" "$built/first"
      dpkg-deb -R "$built/$file" "$built/second"
      diff -rq "$built/first" "$built/second" || true
    fi
  fi
done
[ "$differ" -eq 0 ] || fail "the two builds differ"
echo "reproducible: the source, orvane, orvane-data and orvane-dbgsym $version built in $tree are byte for byte those of package_deb's first clone"
