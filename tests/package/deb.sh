#!/usr/bin/env bash
# Checks the Debian packages as a school's administrator gets them: packaging/build.sh makes
# them from the sources (with a maintainer named as Debian's tools name one, and a signing key
# of the test's own); lintian finds nothing wrong, hardening included; the binaries are
# hardened; the control fields, the changelog and the lists of files are the expected ones;
# nothing names an address or a site that is not there; the desktop entry and the AppStream
# metainfo pass their validators; apt installs both packages from the repository folder; the
# program without a display says so. Then both are unpacked into <scratch>/root, where the next
# test plays the unpacked program. An install under a user's ~/.local, from the build folder,
# must lay out the same files, stripped.
# Usage: deb.sh <build folder> <repository root> <scratch folder>
set -euo pipefail
build=$1
root=$2
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "package: FAILED: $*" >&2; exit 1; }
# A short folder: the key agent's sockets go into it.
GNUPGHOME=$(mktemp -d)
export GNUPGHOME
trap 'gpgconf --kill gpg-agent 2>/dev/null || true; rm -rf "$GNUPGHOME"' EXIT

# A key to sign the repository with, as a school's administrator would make one.
gpg --batch --passphrase '' --quick-gen-key "Orvane repository test <apt@lycee.invalid>" ed25519 sign never \
  >"$scratch/gpg.log" 2>&1 || { cat "$scratch/gpg.log"; fail "gpg --quick-gen-key"; }
maintainer="Marie Curie <marie.curie@lycee.invalid>"
DEBFULLNAME="Marie Curie" DEBEMAIL="marie.curie@lycee.invalid" ORVANE_APT_KEY=apt@lycee.invalid \
  "$root/packaging/build.sh" "$scratch/build" >"$scratch/build.log" 2>&1 ||
  { tail -n 30 "$scratch/build.log"; fail "packaging/build.sh"; }
repo=$scratch/build/apt
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$scratch/build/CPackConfig.cmake")
deb=$repo/orvane_${version}_$(dpkg --print-architecture).deb
data=$repo/orvane-data_${version}_all.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $repo"
[ -f "$data" ] || fail "no $(basename "$data") in $repo"
[ "$(find "$repo" -name '*.deb' | wc -l)" -eq 2 ] || fail "other packages in $repo: $(ls "$repo")"

# The control fields. orvane's Depends: its content, the libraries it links (found by
# dpkg-shlibdeps) and the one face it opens; nothing recommended.
field() { dpkg-deb -f "$1" "$2"; }
for pair in "$deb:orvane:$(dpkg --print-architecture)" "$data:orvane-data:all"; do
  IFS=: read -r file name arch <<<"$pair"
  [ "$(field "$file" Package)" = "$name" ] || fail "package name $(field "$file" Package)"
  [ "$(field "$file" Architecture)" = "$arch" ] || fail "$name: architecture $(field "$file" Architecture)"
  [ "$(field "$file" Section)" = education ] || fail "$name: section $(field "$file" Section)"
  [ "$(field "$file" Maintainer)" = "$maintainer" ] || fail "$name: maintainer $(field "$file" Maintainer)"
  [ -z "$(field "$file" Recommends)" ] || fail "$name recommends $(field "$file" Recommends)"
  [ -z "$(field "$file" Homepage)" ] || fail "$name names a homepage: $(field "$file" Homepage)"
done
depends=$(field "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//')
grep -qxF "orvane-data (= $version)" <<<"$depends" || fail "Depends lacks orvane-data (= $version): $depends"
for needed in libqt6widgets6 libc6 fonts-liberation; do
  grep -qxF "$needed" <<<"$(cut -d ' ' -f 1 <<<"$depends")" || fail "Depends lacks $needed: $depends"
done
[ -z "$(field "$data" Depends)" ] || fail "orvane-data depends on $(field "$data" Depends)"

# No error and no warning; and none of the hardening tags or the architecture-independent data
# tags, which are only informational (the informational tags are printed, not held against the
# packages).
status=0
lintian --fail-on error,warning --tag-display-limit 0 -I "$deb" "$data" >"$scratch/lintian.txt" 2>&1 || status=$?
grep -v 'root privileges' "$scratch/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian"
if grep -E ' (hardening-[a-z-]*|[a-z-]*big-usr-share[a-z-]*) ' "$scratch/lintian.txt"; then
  fail "lintian's hardening or big /usr/share tags above"
fi

# Every file of each package, relative to the prefix; the content is the repository's share/.
id=fr.orvane.Orvane
expected_orvane() {
  echo bin/orvane
  echo bin/orvane-check
  echo bin/orvane-import
  echo bin/orvane-export
  echo share/applications/$id.desktop
  echo share/metainfo/$id.metainfo.xml
  for size in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${size}x$size/apps/$id.png"; done
  echo share/man/man1/orvane.1.gz
  echo share/man/fr/man1/orvane.1.gz
  echo share/man/man1/orvane-check.1.gz
  echo share/man/fr/man1/orvane-check.1.gz
  echo share/man/man1/orvane-import.1.gz
  echo share/man/fr/man1/orvane-import.1.gz
  echo share/man/man1/orvane-export.1.gz
  echo share/man/fr/man1/orvane-export.1.gz
  echo share/doc/orvane/copyright
  echo share/doc/orvane/changelog.gz
}
expected_data() {
  echo share/doc/orvane-data/copyright
  echo share/doc/orvane-data/changelog.gz
  (cd "$root" && find share/orvane -type f)
}
expected_orvane | sort >"$scratch/expected-orvane.txt"
expected_data | sort >"$scratch/expected-data.txt"
sort "$scratch/expected-orvane.txt" "$scratch/expected-data.txt" >"$scratch/expected.txt"
for pair in "$deb:orvane" "$data:data"; do
  file=${pair%%:*}
  dpkg-deb -x "$file" "$scratch/only-${pair#*:}"
  (cd "$scratch/only-${pair#*:}/usr" && find . -type f -printf '%P\n' | sort) >"$scratch/packaged-${pair#*:}.txt"
  diff -u "$scratch/expected-${pair#*:}.txt" "$scratch/packaged-${pair#*:}.txt" ||
    fail "the files of $(basename "$file") are not the expected ones"
  dpkg-deb -x "$file" "$scratch/root"
done

# Hardened as Debian builds programs: read-only relocations bound at start, stack protection.
for program in "$scratch"/root/usr/bin/*; do
  name=$(basename "$program")
  grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -d "$program")" || fail "$name is not linked with BIND_NOW"
  grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "$name has no RELRO segment"
  grep -q __stack_chk_fail <<<"$(readelf --dyn-syms -W "$program")" || fail "$name has no stack protection"
done

# The changelog names the distribution the packages are built for, and their maintainer.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
changelog=$(zcat "$scratch/root/usr/share/doc/orvane/changelog.gz")
grep -qx "orvane ($version) $codename; urgency=medium" <<<"$(head -n 1 <<<"$changelog")" ||
  fail "the changelog's first line: $(head -n 1 <<<"$changelog")"
grep -q "^ -- $maintainer  " <<<"$changelog" || fail "the changelog's maintainer: $(tail -n 1 <<<"$changelog")"

# Nothing names a site or an address that is not there: no address but the maintainer's, no
# site but those of the licences and of the copyright file's format.
if grep -rIl 'orvane\.fr' "$scratch/root"; then fail "these files name orvane.fr"; fi
grep -rIhoE 'https?://[^ "<>)]+' "$scratch/root" | sort -u >"$scratch/urls.txt" || true
if grep -vE '^https://www\.(gnu\.org/licenses/|debian\.org/doc/packaging-manuals/copyright-format/1\.0/)' \
     "$scratch/urls.txt"; then
  fail "the packages name the sites above"
fi

desktop-file-validate "$scratch/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -qx "Icon=$id" "$scratch/root/usr/share/applications/$id.desktop" || fail "the desktop entry names another icon"

# apt, pointed at the repository folder alone, checks its signed index and, asked for orvane,
# would install both packages: on this machine as it is (the libraries and the font are
# installed), Orvane left out if it is installed.
aptroot=$scratch/apt-client
mkdir -p "$aptroot/lists/partial" "$aptroot/cache/archives/partial"
echo "deb [signed-by=$repo/orvane-archive-keyring.gpg] file:$repo ./" >"$aptroot/sources.list"
awk -v RS= -v ORS='\n\n' '!/^Package: orvane(-data)?\n/' /var/lib/dpkg/status >"$aptroot/status"
apt_options=(-o "Dir::Etc::SourceList=$aptroot/sources.list" -o Dir::Etc::SourceParts=- -o "Dir::State::Lists=$aptroot/lists"
             -o "Dir::State::status=$aptroot/status" -o "Dir::Cache=$aptroot/cache" -o "APT::Sandbox::User=$(id -un)"
             -o Debug::NoLocking=1)
apt-get "${apt_options[@]}" update >"$scratch/apt-update.txt" 2>&1 || { cat "$scratch/apt-update.txt"; fail "apt-get update"; }
if grep -E '^(W|E):' "$scratch/apt-update.txt"; then fail "apt-get update warned"; fi
apt-get "${apt_options[@]}" install --simulate orvane >"$scratch/apt-install.txt" 2>&1 ||
  { cat "$scratch/apt-install.txt"; fail "apt-get install --simulate orvane"; }
for name in orvane orvane-data; do
  grep -q "^Inst $name ($version " "$scratch/apt-install.txt" ||
    { cat "$scratch/apt-install.txt"; fail "apt would not install $name $version"; }
done

# Without a display, the packaged program says so.
"$root/tests/app/no_display.sh" "$scratch/root/usr/bin/orvane" >/dev/null || fail "the packaged program with no display"

# A user's own install: the same files under ~/.local, stripped, where XDG_DATA_HOME finds the content.
cmake --install "$build" --prefix "$scratch/home/.local" --strip >/dev/null
(cd "$scratch/home/.local" && find . -type f -printf '%P\n' | sort) >"$scratch/local.txt"
diff -u "$scratch/expected.txt" "$scratch/local.txt" || fail "cmake --install --prefix ~/.local lays out other files"
for program in "$scratch"/home/.local/bin/*; do
  grep -q ', stripped' <<<"$(file "$program")" || fail "cmake --install --strip left $(basename "$program") unstripped"
done
echo "package: $(basename "$deb") and $(basename "$data") passed lintian and the validators, $(wc -l <"$scratch/expected.txt") files as expected; apt installs them from $repo"
