#!/usr/bin/env bash
# Makes a release: adds to debian/changelog the entry of VERSION (numbers and dots, above the
# last one) for the same distribution as the last, with each CHANGE given as one item, dated now
# and signed by whoever releases (DEBFULLNAME and DEBEMAIL, as dch takes them). The programs'
# --version, the metainfo and the manual pages' headers take their version and date from that
# entry. Then commit it and make the packages (scripts/package.sh).
# Usage: DEBFULLNAME="Name" DEBEMAIL=address scripts/release.sh VERSION CHANGE [CHANGE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: DEBFULLNAME=\"Name\" DEBEMAIL=address scripts/release.sh VERSION CHANGE [CHANGE...]"
(($# >= 2)) || { echo "$usage" >&2; exit 2; }
version=$1
shift
[[ $version =~ ^[0-9]+(\.[0-9]+)+$ ]] || { echo "release: $version is not numbers and dots (1.0.1)" >&2; exit 2; }
[ -n "${DEBEMAIL:-${EMAIL:-}}" ] || { echo "release: say who releases: $usage" >&2; exit 2; }
"$root/scripts/setup.sh" release
cd "$root"
last=$(dpkg-parsechangelog -S Version)
dpkg --compare-versions "$version" gt "$last" || { echo "release: $version is not above the last release, $last" >&2; exit 2; }
distribution=$(dpkg-parsechangelog -S Distribution)
dch --newversion "$version" --distribution "$distribution" --force-distribution -- "$1"
shift
for change in "$@"; do dch --append -- "$change"; done
echo "release: $(head -n 1 debian/changelog)"
