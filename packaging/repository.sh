#!/usr/bin/env bash
# Adds the packages of one build (those its .changes lists: the source, orvane, orvane-data,
# orvane-dbgsym) to the apt repository folder a school serves. The new folder is written beside
# it and moved into its place whole, so that a failure leaves the served folder as it was: its
# pool keeps every earlier version (apt can go back to one), its indexes (Packages, Sources)
# list them all, and its Release names Origin and Label "Orvane", and as Suite and Codename the
# distribution the build is for (the changelog's). With ORVANE_APT_KEY naming a GnuPG key, the
# Release is signed with it (InRelease, Release.gpg).
# A file once served never changes: the same name with other bytes is refused; and a signed
# folder is not written again unsigned.
# Usage: packaging/repository.sh CHANGES FOLDER
set -euo pipefail
changes=$(realpath "${1:?usage: packaging/repository.sh CHANGES FOLDER}")
repo=$(realpath -m "${2:?usage: packaging/repository.sh CHANGES FOLDER}")
fail() { echo "repository: $*" >&2; exit 1; }
built=$(dirname "$changes")
distribution=$(sed -n 's/^Distribution: //p' "$changes")
[ -n "$distribution" ] || fail "$changes names no distribution"

# Machines that take only what its key signed would take nothing more from a folder left unsigned.
if [ -f "$repo/InRelease" ] && [ -z "${ORVANE_APT_KEY:-}" ]; then
  fail "$repo is signed: name its key in ORVANE_APT_KEY to add to it"
fi

# The build's files but its .buildinfo, each as the .changes gives its checksum.
sums=$(awk '/^[^ ]/ {on = /^Checksums-Sha256:/; next} on && $3 !~ /\.buildinfo$/ {print $1 "  " $3}' "$changes")
[ -n "$sums" ] || fail "$changes lists no file"
if grep -qv '^[0-9a-f]\{64\}  [A-Za-z0-9][A-Za-z0-9.+~_-]*$' <<<"$sums"; then fail "$changes names a file outside its folder"; fi
(cd "$built" && sha256sum --quiet --strict -c <<<"$sums") || fail "the files of $changes are not those it lists"

new=$repo.new
trap 'rm -rf "$new"' EXIT
rm -rf "$new"
mkdir -p "$new/pool"
if [ -d "$repo/pool" ]; then cp -al "$repo/pool/." "$new/pool/"; fi
while read -r _ file; do
  if [ -e "$new/pool/$file" ]; then
    cmp -s "$built/$file" "$new/pool/$file" ||
      fail "$repo already serves a $file of other bytes: make a new release (scripts/release.sh)"
  else
    cp "$built/$file" "$new/pool/"
  fi
done <<<"$sums"

cd "$new"
apt-ftparchive packages pool >Packages
apt-ftparchive -qq sources pool >Sources
gzip -9 -n -k Packages Sources
apt-ftparchive -o APT::FTPArchive::Release::Origin=Orvane -o APT::FTPArchive::Release::Label=Orvane \
  -o APT::FTPArchive::Release::Suite="$distribution" -o APT::FTPArchive::Release::Codename="$distribution" \
  release . >"$new.Release"
mv "$new.Release" Release
if [ -n "${ORVANE_APT_KEY:-}" ]; then
  gpg --batch --yes --local-user "$ORVANE_APT_KEY" --armor --detach-sign --output Release.gpg Release
  gpg --batch --yes --local-user "$ORVANE_APT_KEY" --clearsign --output InRelease Release
fi

# Into place: the old folder out of the way, the new one in its name, then the old one removed.
rm -rf "$repo.old"
if [ -e "$repo" ]; then mv "$repo" "$repo.old"; fi
mv "$new" "$repo"
rm -rf "$repo.old"
echo "repository: $(ls "$repo/pool" | wc -l) files in $repo/pool; $(grep -c '^Package:' "$repo/Packages") packages listed"
