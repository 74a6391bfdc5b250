#!/usr/bin/env bash
# Serves Orvane to a fresh Debian 12 (debootstrap, minbase) as a school serves it to its
# machines, over a release and back. On this machine, from a clone's worth of the sources
# (copy-sources.sh), the package command writes the repository folder into the system's
# /srv/orvane, signed with a key of the script's own, whose public part is carried into the
# system's /etc/apt/keyrings, not taken from the folder. In the system: apt installs orvane,
# a pupil's account (not root) plays a whole test on a virtual screen, the teacher's check
# reads the installed content, the program with no display says so. Then a release is made in
# the clone (scripts/release.sh) and the package command adds it to the same folder: in the
# system, unattended-upgrade, given the README's Origins-Pattern line, takes it in a dry run and
# then for real; apt goes back to the first version (the README's command) and, with Orvane
# held, unattended-upgrade leaves it there; apt purges both packages, which leaves none of their
# files. Not part of the test command: it needs root and downloads a Debian system. Run as root:
#   tests/package/fresh-debian.sh [folder for the system [Debian mirror]]
# The system is made in the folder given (a temporary one if not), and left there with the
# tour's screenshots in its /home/eleve/tour and the logs in its /root/orvane; its packages are
# fetched from the mirror given, else from debootstrap's own default.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
target=$(realpath -m "${1:-$(mktemp -d /tmp/orvane-debian.XXXXXX)}")
mirror=${2:-}
[ "$(id -u)" -eq 0 ] || { echo "fresh-debian.sh: run it as root (debootstrap, chroot)" >&2; exit 2; }
fail() { echo "fresh Debian: FAILED: $*" >&2; exit 1; }
say() { echo "fresh Debian: $*"; }

work=$(mktemp -d /tmp/orvane-sources.XXXXXX)
GNUPGHOME=$work/gnupg
export GNUPGHOME
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" || true; done
  gpgconf --kill gpg-agent 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
in_system() { chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
version_in_system() { in_system dpkg-query -W -f='${Version}' "$1"; }

if [ ! -x "$target/usr/bin/apt-get" ]; then
  say "making a Debian 12 system (minbase) in $target"
  debootstrap --variant=minbase bookworm "$target" ${mirror:+"$mirror"} >"$target.debootstrap.log" 2>&1 ||
    { tail -n 20 "$target.debootstrap.log"; fail "debootstrap (log in $target.debootstrap.log)"; }
fi
for fs in proc sys dev dev/pts dev/shm; do
  mkdir -p "$target/$fs"
  mount --bind "/$fs" "$target/$fs"
  mounted+=("$target/$fs")
done
logs=$target/root/orvane
mkdir -p "$logs"

# The administrator's side: the sources, a signing key, the package command into the folder the
# system serves itself from (a shared folder, file:), and the key carried apart from it.
clone=$work/orvane
"$here/copy-sources.sh" "$root" "$clone"
mkdir -m 700 "$GNUPGHOME"
gpg --batch --passphrase '' --quick-gen-key "Orvane, lycée de test <apt@lycee.invalid>" ed25519 sign never \
  >"$logs/gpg.log" 2>&1 || { cat "$logs/gpg.log"; fail "gpg --quick-gen-key"; }
package_command() {
  ORVANE_APT_KEY=apt@lycee.invalid bash "$clone/scripts/package.sh" "$target/srv/orvane" >"$logs/package-$1.log" 2>&1 ||
    { tail -n 30 "$logs/package-$1.log"; fail "scripts/package.sh (log in $logs/package-$1.log)"; }
}
first=$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Version)
rm -rf "$target/srv/orvane"
package_command "$first"
mkdir -p "$target/etc/apt/keyrings"
cp "$clone/build-package/orvane-archive-keyring.gpg" "$target/etc/apt/keyrings/orvane.gpg"
echo "deb [signed-by=/etc/apt/keyrings/orvane.gpg] file:/srv/orvane ./" >"$target/etc/apt/sources.list.d/orvane.list"
say "the package command served $first in $target/srv/orvane"

in_system apt-get update -q >"$logs/apt-update.log" 2>&1 || { cat "$logs/apt-update.log"; fail "apt-get update"; }
before=$(in_system dpkg-query -W -f='${Package}\n' | wc -l)
in_system apt-get install -y -q orvane >"$logs/install.log" 2>&1 || { tail -n 20 "$logs/install.log"; fail "apt-get install orvane"; }
after=$(in_system dpkg-query -W -f='${Package}\n' | wc -l)
[ "$(version_in_system orvane)" = "$first" ] && [ "$(version_in_system orvane-data)" = "$first" ] ||
  fail "apt installed orvane $(version_in_system orvane), orvane-data $(version_in_system orvane-data), not $first"
say "apt installed $((after - before)) packages: orvane and orvane-data $first and what they depend on"

# The teacher's check of the installed content, and the program where there is no display.
in_system orvane-check /usr/share/orvane >"$logs/orvane-check.log" 2>&1 ||
  { cat "$logs/orvane-check.log"; fail "orvane-check /usr/share/orvane"; }
say "$(grep -m 1 ' lus : ' "$logs/orvane-check.log")"
rm -rf "$target/opt/orvane-tests"
mkdir -p "$target/opt/orvane-tests/debian"
cp -r "$root/tests/app" "$root/tests/e2e" "$root/scripts" "$target/opt/orvane-tests/"
cp "$root/debian/control" "$target/opt/orvane-tests/debian/"
in_system /opt/orvane-tests/app/no_display.sh /usr/bin/orvane >/dev/null || fail "the program with no display"

# A pupil's account plays a whole test, on a virtual screen with the tools the tour needs.
in_system /opt/orvane-tests/scripts/setup.sh tour >"$logs/tour-setup.log" 2>&1 ||
  { tail -n 20 "$logs/tour-setup.log"; fail "setting up the tour's tools"; }
in_system id eleve >/dev/null 2>&1 || in_system useradd --create-home eleve
in_system install -d -m 700 -o eleve -g eleve /tmp/runtime-eleve
chroot --userspec=eleve:eleve "$target" env -i PATH=/usr/bin:/bin HOME=/home/eleve LANG=C.UTF-8 \
  XDG_RUNTIME_DIR=/tmp/runtime-eleve bash /opt/orvane-tests/e2e/tour.sh /usr/bin/orvane /home/eleve/tour \
  >"$logs/tour.log" 2>&1 || { tail -n 20 "$logs/tour.log"; fail "the tour, as the pupil eleve"; }
say "the pupil's tour passed: screenshots in $target/home/eleve/tour"

# A release, served into the same folder, comes unattended with the README's line.
next=$first.1
DEBFULLNAME="Marie Curie" DEBEMAIL=marie.curie@lycee.invalid bash "$clone/scripts/release.sh" "$next" \
  "Version d'essai de la mise à jour sans surveillance." >"$logs/release.log" 2>&1 ||
  { cat "$logs/release.log"; fail "scripts/release.sh $next"; }
package_command "$next"
say "the package command added $next to the folder, which keeps $first"
in_system apt-get install -y -q unattended-upgrades >"$logs/unattended-install.log" 2>&1 ||
  { tail -n 20 "$logs/unattended-install.log"; fail "apt-get install unattended-upgrades"; }
sed -n 's/^    \(Unattended-Upgrade::Origins-Pattern .*\)$/\1/p' "$root/README.md" >"$target/etc/apt/apt.conf.d/51orvane"
[ -s "$target/etc/apt/apt.conf.d/51orvane" ] || fail "the README gives no Unattended-Upgrade::Origins-Pattern line"
in_system apt-get update -q >"$logs/apt-update-$next.log" 2>&1 || { cat "$logs/apt-update-$next.log"; fail "apt-get update"; }
in_system unattended-upgrade --dry-run -d >"$logs/unattended-dry-run.log" 2>&1 ||
  { tail -n 30 "$logs/unattended-dry-run.log"; fail "unattended-upgrade --dry-run"; }
grep -qE "^Packages that will be upgraded:.* orvane( |$)" "$logs/unattended-dry-run.log" &&
  grep -qE "^Packages that will be upgraded:.* orvane-data( |$)" "$logs/unattended-dry-run.log" ||
  { tail -n 30 "$logs/unattended-dry-run.log"; fail "unattended-upgrade --dry-run would not take orvane $next"; }
[ "$(version_in_system orvane)" = "$first" ] || fail "the dry run installed orvane $(version_in_system orvane)"
in_system unattended-upgrade -d >"$logs/unattended.log" 2>&1 || { tail -n 30 "$logs/unattended.log"; fail "unattended-upgrade"; }
[ "$(version_in_system orvane)" = "$next" ] && [ "$(version_in_system orvane-data)" = "$next" ] ||
  fail "unattended-upgrade left orvane $(version_in_system orvane), orvane-data $(version_in_system orvane-data)"
[ "$(in_system orvane --version)" = "orvane $next" ] || fail "orvane --version says $(in_system orvane --version)"
say "unattended-upgrade took $next"

# Back to the first version, held there.
in_system apt-get install -y -q --allow-downgrades "orvane=$first" "orvane-data=$first" >"$logs/rollback.log" 2>&1 ||
  { tail -n 20 "$logs/rollback.log"; fail "apt-get install orvane=$first orvane-data=$first"; }
[ "$(version_in_system orvane)" = "$first" ] && [ "$(version_in_system orvane-data)" = "$first" ] ||
  fail "the rollback left orvane $(version_in_system orvane), orvane-data $(version_in_system orvane-data)"
[ "$(in_system orvane --version)" = "orvane $first" ] || fail "orvane --version says $(in_system orvane --version)"
in_system apt-mark hold orvane orvane-data >/dev/null
in_system unattended-upgrade -d >"$logs/unattended-held.log" 2>&1 || { tail -n 30 "$logs/unattended-held.log"; fail "unattended-upgrade"; }
[ "$(version_in_system orvane)" = "$first" ] || fail "unattended-upgrade took a held orvane to $(version_in_system orvane)"
say "apt went back to $first, and unattended-upgrade leaves it held there"

# Purged, nothing of Orvane stays: none of its files, nothing in dpkg's database.
in_system dpkg-query -L orvane orvane-data >"$logs/files.txt"
in_system apt-get purge -y -q --allow-change-held-packages orvane orvane-data >"$logs/purge.log" 2>&1 ||
  { tail -n 20 "$logs/purge.log"; fail "apt-get purge orvane orvane-data"; }
while read -r path; do
  [ -d "$target$path" ] || [ ! -e "$target$path" ] || fail "apt purge left $path"
done <"$logs/files.txt"
[ ! -e "$target/usr/share/orvane" ] && [ ! -e "$target/usr/share/doc/orvane" ] || fail "apt purge left Orvane's folders"
if in_system dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' orvane orvane-data 2>/dev/null | grep -v '^un '; then
  fail "dpkg still knows the packages above"
fi
if ls "$target"/var/lib/dpkg/info/orvane* 2>/dev/null; then fail "dpkg's database keeps the files above"; fi
say "apt purge removed both packages and every file of theirs; the system stays in $target"
