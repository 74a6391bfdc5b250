#!/usr/bin/env bash
# Installs Orvane as a school's machine gets it, into a fresh Debian 12 (debootstrap, minbase):
# apt installs orvane from the apt repository folder the package command writes, then a pupil's
# account (not root) plays a whole test on a virtual screen, the teacher's check reads the
# installed content, the program with no display says so, and apt purges both packages. Not part
# of the test command: it needs root and downloads a Debian system. Run as root:
#   tests/package/fresh-debian.sh build-package/apt [folder for the system [Debian mirror]]
# The system is made in the folder given (a temporary one if not), and left there with the
# tour's screenshots in its /home/eleve/tour; its packages are fetched from the mirror given,
# else from debootstrap's own default.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(realpath "${1:?usage: fresh-debian.sh <apt repository folder> [system folder [mirror]]}")
target=$(realpath -m "${2:-$(mktemp -d /tmp/orvane-debian.XXXXXX)}")
mirror=${3:-}
[ "$(id -u)" -eq 0 ] || { echo "fresh-debian.sh: run it as root (debootstrap, chroot)" >&2; exit 2; }
[ -f "$repo/Packages" ] || { echo "fresh-debian.sh: no Packages in $repo: run scripts/package.sh first" >&2; exit 2; }
fail() { echo "fresh Debian: FAILED: $*" >&2; exit 1; }
say() { echo "fresh Debian: $*"; }

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" || true; done
}
trap cleanup EXIT
in_system() { chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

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

# The repository folder as a school serves it, here as a folder of the machine; signed if the
# package command signed it.
rm -rf "$target/srv/orvane"
mkdir -p "$target/srv"
cp -r "$repo" "$target/srv/orvane"
if [ -f "$repo/InRelease" ]; then
  mkdir -p "$target/etc/apt/keyrings"
  cp "$repo/orvane-archive-keyring.gpg" "$target/etc/apt/keyrings/orvane.gpg"
  echo "deb [signed-by=/etc/apt/keyrings/orvane.gpg] file:/srv/orvane ./" >"$target/etc/apt/sources.list.d/orvane.list"
else
  echo "deb [trusted=yes] file:/srv/orvane ./" >"$target/etc/apt/sources.list.d/orvane.list"
fi
in_system apt-get update -q >/dev/null
before=$(in_system dpkg-query -W -f='${Package}\n' | wc -l)
in_system apt-get install -y -q orvane >"$target/orvane-install.log" 2>&1 ||
  { tail -n 20 "$target/orvane-install.log"; fail "apt-get install orvane"; }
after=$(in_system dpkg-query -W -f='${Package}\n' | wc -l)
in_system dpkg-query -W orvane-data >/dev/null || fail "orvane-data is not installed"
say "apt installed $((after - before)) packages: orvane, orvane-data and what they depend on"

# The teacher's check of the installed content, and the program where there is no display.
in_system orvane-check /usr/share/orvane >"$target/orvane-check.log" 2>&1 ||
  { cat "$target/orvane-check.log"; fail "orvane-check /usr/share/orvane"; }
say "$(grep -m 1 ' lus : ' "$target/orvane-check.log")"
mkdir -p "$target/opt/orvane-tests"
cp -r "$here/../app" "$here/../e2e" "$here/../../scripts" "$target/opt/orvane-tests/"
in_system /opt/orvane-tests/app/no_display.sh /usr/bin/orvane || fail "the program with no display"

# A pupil's account plays a whole test, on a virtual screen with the tools the tour needs.
in_system /opt/orvane-tests/scripts/setup.sh tour >"$target/tour-setup.log" 2>&1 ||
  { tail -n 20 "$target/tour-setup.log"; fail "setting up the tour's tools"; }
in_system id eleve >/dev/null 2>&1 || in_system useradd --create-home eleve
in_system install -d -m 700 -o eleve -g eleve /tmp/runtime-eleve
chroot --userspec=eleve:eleve "$target" env -i PATH=/usr/bin:/bin HOME=/home/eleve LANG=C.UTF-8 \
  XDG_RUNTIME_DIR=/tmp/runtime-eleve bash /opt/orvane-tests/e2e/tour.sh /usr/bin/orvane /home/eleve/tour ||
  fail "the tour, as the pupil eleve"
say "the pupil's tour passed: screenshots in $target/home/eleve/tour"

in_system apt-get purge -y -q orvane orvane-data >/dev/null
[ ! -e "$target/usr/share/orvane" ] && [ ! -e "$target/usr/bin/orvane" ] || fail "apt purge left Orvane's files"
say "apt purge removed both packages; the system stays in $target"
