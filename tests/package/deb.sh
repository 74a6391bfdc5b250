#!/usr/bin/env bash
# Checks the Debian packages as a school's administrator makes and serves them, from a clone's
# worth of the sources (copy-sources.sh): the package command builds them through
# dpkg-buildpackage (the source, orvane, orvane-data, orvane-dbgsym, the .buildinfo and the
# .changes) and writes the repository folder, signed with a key of the test's own; lintian
# finds nothing in the .changes, not even an informational or pedantic tag, beyond those
# overridden with their reasons; the binaries are hardened; the control fields, the changelog
# and the lists of files are the expected ones; everything that shows the version shows the
# changelog's top entry; the desktop entry and the metainfo pass their validators; apt reads
# the folder's signed Release (Origin, Label, Suite, Codename) and would install both packages.
# Then a release (scripts/release.sh) and the package command again: the pool keeps the earlier
# version, apt would upgrade to the new one and go back to the old one, and a build that cannot
# be added leaves the served folder as it was. The first version's packages are unpacked into
# <scratch>/root, where package_tour plays the program, and its pool is what
# package_reproducible builds again from the second clone. Last, an install under a user's ~/.local from
# the build folder, and its uninstall.
# Usage: deb.sh <build folder> <repository root> <scratch folder>
set -euo pipefail
build=$1
root=$2
scratch=$3
here=$(cd "$(dirname "$0")" && pwd)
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
export ORVANE_APT_KEY=apt@lycee.invalid

# Two clones at two paths, made at once: this test builds the first, package_reproducible the
# second, in a folder named as Debian names a source folder (the name the source package's top
# folder takes).
clone=$scratch/clone/orvane
"$here/copy-sources.sh" "$root" "$clone"
"$here/copy-sources.sh" "$root" "$scratch/another/path/orvane-$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Version)"
out=$clone/build-package/dpkg
repo=$clone/build-package/apt
keyring=$clone/build-package/orvane-archive-keyring.gpg
arch=$(dpkg --print-architecture)
package_command() {
  bash "$clone/scripts/package.sh" >"$scratch/package-$1.log" 2>&1 ||
    { tail -n 40 "$scratch/package-$1.log"; fail "scripts/package.sh (log: $scratch/package-$1.log)"; }
}
version=$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Version)
package_command "$version"

# What dpkg-buildpackage makes, and nothing else.
built=("orvane_$version.dsc" "orvane_$version.tar.xz" "orvane_${version}_$arch.deb" "orvane-data_${version}_all.deb"
       "orvane-dbgsym_${version}_$arch.deb" "orvane_${version}_$arch.buildinfo" "orvane_${version}_$arch.changes")
(cd "$out" && find . -maxdepth 1 -type f -printf '%P\n' | sort) >"$scratch/built.txt"
diff -u <(printf '%s\n' "${built[@]}" | sort) "$scratch/built.txt" || fail "dpkg-buildpackage made other files than these"
deb=$out/orvane_${version}_$arch.deb
data=$out/orvane-data_${version}_all.deb
dbgsym=$out/orvane-dbgsym_${version}_$arch.deb
changes=$out/orvane_${version}_$arch.changes
grep -qx "Architecture: source all $arch" "$changes" || fail "the .changes is not of the source and both architectures"

# lintian, on the source and the three packages: no tag at all, each informational one left
# overridden with its reason.
status=0
lintian -I --pedantic --fail-on error,warning,info,pedantic --tag-display-limit 0 "$changes" >"$scratch/lintian.txt" 2>&1 ||
  status=$?
grep -v 'root privileges' "$scratch/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian -I --pedantic on $(basename "$changes")"

# The control fields. orvane's Depends: its content of the same source version (binary
# rebuilds of orvane alone included), the libraries it links and the one face it opens.
field() { dpkg-deb -f "$1" "$2"; }
for row in "$deb:orvane:$arch:no" "$data:orvane-data:all:foreign" "$dbgsym:orvane-dbgsym:$arch:no"; do
  IFS=: read -r file name architecture multiarch <<<"$row"
  [ "$(field "$file" Package)" = "$name" ] || fail "package name $(field "$file" Package)"
  [ "$(field "$file" Version)" = "$version" ] || fail "$name: version $(field "$file" Version)"
  [ "$(field "$file" Architecture)" = "$architecture" ] || fail "$name: architecture $(field "$file" Architecture)"
  [ "$(field "$file" Multi-Arch)" = "$multiarch" ] || fail "$name: Multi-Arch \"$(field "$file" Multi-Arch)\""
  [ -z "$(field "$file" Recommends)" ] || fail "$name recommends $(field "$file" Recommends)"
  [ -z "$(field "$file" Homepage)" ] || fail "$name names a homepage: $(field "$file" Homepage)"
done
for file in "$deb" "$data"; do
  [ "$(field "$file" Section)" = education ] || fail "$(basename "$file"): section $(field "$file" Section)"
done
depends_of() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/ *$//'; }
depends=$(depends_of "$(field "$deb" Depends)")
grep -qxF "orvane-data (= $version)" <<<"$depends" || fail "Depends lacks orvane-data (= $version): $depends"
for needed in libqt6widgets6 libc6 fonts-liberation; do
  grep -qxF "$needed" <<<"$(cut -d ' ' -f 1 <<<"$depends")" || fail "Depends lacks $needed: $depends"
done
[ -z "$(field "$data" Depends)" ] || fail "orvane-data depends on $(field "$data" Depends)"
# A binary rebuild of orvane alone (version +b1) still wants the content of its source version.
rebuilt=$(cd "$out/orvane-$version" && dpkg-gencontrol -porvane -v"$version+b1" -Tdebian/orvane.substvars -Pdebian/orvane -O)
grep -qxF "orvane-data (= $version)" <<<"$(depends_of "$(sed -n 's/^Depends: //p' <<<"$rebuilt")")" ||
  fail "orvane $version+b1 would not depend on orvane-data (= $version): $rebuilt"

# Every file of each package, relative to /usr; the content is the repository's share/.
id=fr.orvane.Orvane
expected_installed() {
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
  (cd "$root" && find share/orvane -type f)
}
# Beside them, what debhelper adds to each package: its copyright, changelog and lintian overrides.
debian_files() { printf '%s\n' "share/doc/$1/copyright" "share/doc/$1/changelog.gz" "share/lintian/overrides/$1"; }
expected_installed | sort >"$scratch/expected-installed.txt"
{ grep -v '^share/orvane/' "$scratch/expected-installed.txt"; debian_files orvane; } | sort >"$scratch/expected-orvane.txt"
{ grep '^share/orvane/' "$scratch/expected-installed.txt"; debian_files orvane-data; } | sort >"$scratch/expected-data.txt"
for pair in "$deb:orvane" "$data:data"; do
  file=${pair%%:*}
  dpkg-deb -x "$file" "$scratch/only-${pair#*:}"
  (cd "$scratch/only-${pair#*:}/usr" && find . -type f -printf '%P\n' | sort) >"$scratch/packaged-${pair#*:}.txt"
  diff -u "$scratch/expected-${pair#*:}.txt" "$scratch/packaged-${pair#*:}.txt" ||
    fail "the files of $(basename "$file") are not the expected ones"
  dpkg-deb -x "$file" "$scratch/root"
done

# Hardened as Debian builds programs: read-only relocations bound at start, stack protection;
# and each program's debugging information is in orvane-dbgsym, found by its build id.
dpkg-deb -x "$dbgsym" "$scratch/dbgsym"
for program in "$scratch"/root/usr/bin/*; do
  name=$(basename "$program")
  grep -q 'FLAGS.*BIND_NOW' <<<"$(readelf -d "$program")" || fail "$name is not linked with BIND_NOW"
  grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "$name has no RELRO segment"
  grep -q __stack_chk_fail <<<"$(readelf --dyn-syms -W "$program")" || fail "$name has no stack protection"
  buildid=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
  [ -n "$buildid" ] || fail "$name has no build id"
  debug=$scratch/dbgsym/usr/lib/debug/.build-id/${buildid:0:2}/${buildid:2}.debug
  [ -f "$debug" ] || fail "orvane-dbgsym has no debugging information for $name (build id $buildid)"
  grep -q '\.debug_info' <<<"$(readelf -SW "$debug" 2>/dev/null)" || fail "orvane-dbgsym's file for $name has no .debug_info"
  grep -qw "$buildid" <<<"$(field "$dbgsym" Build-Ids)" || fail "orvane-dbgsym's Build-Ids lack $name's"
done

# Each package's changelog is debian/changelog, whose top entry names the distribution the
# packages are built for.
for name in orvane orvane-data; do
  cmp -s <(zcat "$scratch/root/usr/share/doc/$name/changelog.gz") "$clone/debian/changelog" ||
    fail "$name's changelog is not debian/changelog"
done
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
[ "$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Distribution)" = "$codename" ] ||
  fail "the changelog's top entry is not for $codename"

# Nothing names a site or an address that is not there: no site but those of the licences and
# of the copyright file's format.
if grep -rIl 'orvane\.fr' "$scratch/root"; then fail "these files name orvane.fr"; fi
grep -rIhoE 'https?://[^ "<>)]+' "$scratch/root" | sort -u >"$scratch/urls.txt" || true
if grep -vE '^https://www\.(gnu\.org/licenses/|debian\.org/doc/packaging-manuals/copyright-format/1\.0/)' \
     "$scratch/urls.txt"; then
  fail "the packages name the sites above"
fi

# The desktop entry and the metainfo, as the validators and the desktop read them: the entry
# starts the program where the package installs it.
desktop_checks() { # <prefix> <the programs' folder>
  local entry=$1/share/applications/$id.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
  grep -qx "Icon=$id" "$entry" || fail "the desktop entry names another icon"
  [ "$(grep '^Exec=' "$entry")" = "$(printf 'Exec=%s\nExec=%s --corrige' "$2/orvane" "$2/orvane")" ] ||
    fail "the desktop entry does not start $2/orvane: $(grep '^Exec=' "$entry")"
}
desktop_checks "$scratch/root/usr" /usr/bin
appstreamcli validate --no-net "$scratch/root/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# Every program answers --help and --version without a display, and everything that shows the
# version shows the top entry of the changelog it was built from: each program's --version,
# the metainfo's release (with its date) and each manual page's header (with its month and
# year, in the page's language).
months_fr=(janvier février mars avril mai juin juillet août septembre octobre novembre décembre)
shows_version() { # <unpacked root> <changelog>
  local v day month year date month_en month_fr program page expected
  v=$(dpkg-parsechangelog -l "$2" -S Version)
  read -r _ day month year _ <<<"$(dpkg-parsechangelog -l "$2" -S Date)"
  date=$(LC_ALL=C date -u -d "$day $month $year" +%F)
  month_en=$(LC_ALL=C date -u -d "$date" '+%B %Y')
  month_fr="${months_fr[$((10#$(date -u -d "$date" +%m) - 1))]} $year"
  for program in "$1"/usr/bin/*; do
    for option in --help --version; do
      env -i PATH=/usr/bin:/bin HOME="$scratch" timeout 20 "$program" "$option" >"$scratch/answer.txt" 2>"$scratch/complaint.txt" &&
        [ -s "$scratch/answer.txt" ] && [ ! -s "$scratch/complaint.txt" ] ||
        fail "$(basename "$program") $option, without a display: $(cat "$scratch/answer.txt" "$scratch/complaint.txt")"
    done
    [ "$(cat "$scratch/answer.txt")" = "$(basename "$program") $v" ] ||
      fail "$(basename "$program") --version says \"$(cat "$scratch/answer.txt")\", not $v"
  done
  grep -qF "<release version=\"$v\" date=\"$date\"/>" "$1/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's release is not $v of $date: $(grep '<release ' "$1/usr/share/metainfo/$id.metainfo.xml")"
  for page in "$1"/usr/share/man/man1/*.1.gz "$1"/usr/share/man/fr/man1/*.1.gz; do
    expected="\"$month_en\" \"Orvane $v\""
    [[ $page != */fr/* ]] || expected="\"$month_fr\" \"Orvane $v\""
    zgrep -q "^\.TH [^ ]* 1 $expected " "$page" ||
      fail "${page#"$1"}: its header is not of $expected: $(zgrep '^\.TH' "$page")"
  done
}
shows_version "$scratch/root" "$clone/debian/changelog"

# The repository folder: signed, the key beside it and not in it, its Release naming Origin and
# Label Orvane, and as Suite and Codename the changelog's distribution, as apt reads them.
[ -f "$keyring" ] || fail "no $(basename "$keyring") beside the repository"
if find "$repo" -name '*.gpg' ! -name Release.gpg | grep .; then fail "a key is in the folder it vouches for"; fi
aptroot=$scratch/apt-client
mkdir -p "$aptroot/lists/partial" "$aptroot/cache/archives/partial"
echo "deb [signed-by=$keyring] file:$repo ./" >"$aptroot/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$aptroot/sources.list" -o Dir::Etc::SourceParts=- -o "Dir::State::Lists=$aptroot/lists"
             -o "Dir::State::status=$aptroot/status" -o "Dir::Cache=$aptroot/cache" -o "APT::Sandbox::User=$(id -un)"
             -o Debug::NoLocking=1)
# The machine's own packages, with Orvane's as given (a package file's control and its status).
machine_with() {
  awk -v RS= -v ORS='\n\n' '!/^Package: orvane(-data)?\n/' /var/lib/dpkg/status
  for file; do dpkg-deb -f "$file" | sed '1a Status: install ok installed'; echo; done
}
apt_update() {
  apt-get "${apt_options[@]}" update >"$scratch/apt-update.txt" 2>&1 || { cat "$scratch/apt-update.txt"; fail "apt-get update"; }
  if grep -E '^(W|E):' "$scratch/apt-update.txt"; then fail "apt-get update warned"; fi
}
machine_with >"$aptroot/status"
apt_update
policy=$(apt-cache "${apt_options[@]}" policy)
grep -qF "release o=Orvane,a=$codename,n=$codename,l=Orvane," <<<"$policy" ||
  fail "apt reads the Release as: $(grep -A1 "file:$repo" <<<"$policy")"
apt-get "${apt_options[@]}" install --simulate orvane >"$scratch/apt-install.txt" 2>&1 ||
  { cat "$scratch/apt-install.txt"; fail "apt-get install --simulate orvane"; }
for name in orvane orvane-data; do
  grep -q "^Inst $name ($version Orvane:$codename " "$scratch/apt-install.txt" ||
    { cat "$scratch/apt-install.txt"; fail "apt would not install $name $version"; }
done

# A release, signed by a teacher, then the package command again into the same folder.
mkdir -p "$scratch/earlier"
cp "$deb" "$data" "$scratch/earlier/"
earlier=("$scratch/earlier/$(basename "$deb")" "$scratch/earlier/$(basename "$data")")
next=$version.1
before=$(date +%s)
DEBFULLNAME="Marie Curie" DEBEMAIL=marie.curie@lycee.invalid \
  bash "$clone/scripts/release.sh" "$next" "Chapitres relus." >"$scratch/release.log" 2>&1 ||
  { cat "$scratch/release.log"; fail "scripts/release.sh $next"; }
entry() { dpkg-parsechangelog -l "$clone/debian/changelog" -S "$1"; }
[ "$(entry Version)" = "$next" ] || fail "the changelog's top entry is $(entry Version), not $next"
[ "$(entry Maintainer)" = "Marie Curie <marie.curie@lycee.invalid>" ] || fail "the release is signed by $(entry Maintainer)"
[ "$(entry Distribution)" = "$codename" ] || fail "the release is for $(entry Distribution)"
(($(entry Timestamp) >= before - 1 && $(entry Timestamp) <= $(date +%s))) || fail "the release is dated $(entry Date)"
grep -qx '  \* Chapitres relus\.' <<<"$(entry Changes)" || fail "the release's entry: $(entry Changes)"
package_command "$next"
for name in "orvane_${next}_$arch.deb" "orvane-data_${next}_all.deb"; do
  [ -f "$out/$name" ] || fail "no $name after the release"
done
dpkg-deb -x "$out/orvane_${next}_$arch.deb" "$scratch/root-$next"
dpkg-deb -x "$out/orvane-data_${next}_all.deb" "$scratch/root-$next"
shows_version "$scratch/root-$next" "$clone/debian/changelog"

# The pool keeps both versions, unchanged, and apt would go up to the new one and back.
for file in "${earlier[@]}"; do
  cmp -s "$file" "$repo/pool/$(basename "$file")" || fail "the pool lost or changed $(basename "$file")"
done
for v in "$version" "$next"; do
  for name in orvane orvane-data orvane-dbgsym; do
    grep -qx "Version: $v" <<<"$(awk -v RS= -v p="$name" '$0 ~ "^Package: " p "\n"' "$repo/Packages")" ||
      fail "Packages does not list $name $v"
  done
done
machine_with "${earlier[@]}" >"$aptroot/status"
apt_update
apt-get "${apt_options[@]}" upgrade --simulate >"$scratch/apt-upgrade.txt" 2>&1 ||
  { cat "$scratch/apt-upgrade.txt"; fail "apt-get upgrade --simulate"; }
machine_with "$out/orvane_${next}_$arch.deb" "$out/orvane-data_${next}_all.deb" >"$aptroot/status"
apt-get "${apt_options[@]}" install --simulate --allow-downgrades "orvane=$version" "orvane-data=$version" \
  >"$scratch/apt-rollback.txt" 2>&1 || { cat "$scratch/apt-rollback.txt"; fail "apt-get install orvane=$version, simulated"; }
for name in orvane orvane-data; do
  grep -q "^Inst $name \[$version\] ($next Orvane:$codename " "$scratch/apt-upgrade.txt" ||
    { cat "$scratch/apt-upgrade.txt"; fail "apt would not upgrade $name to $next"; }
  grep -q "^Inst $name \[$next\] ($version Orvane:$codename " "$scratch/apt-rollback.txt" ||
    { cat "$scratch/apt-rollback.txt"; fail "apt would not take $name back to $version"; }
done

# Builds that cannot be added leave the served folder as it was, with nothing beside it: one
# whose .changes names a file outside its folder, one whose file is not the one its .changes
# lists, one that would serve again a file of a name already served, with other bytes, and one
# without the key of the signed folder.
served() { (cd "$repo" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
served >"$scratch/served.txt"
mkdir -p "$scratch/bad/altered" "$scratch/bad/renamed"
cp "$out"/*.changes "$out"/*.dsc "$out"/*.tar.xz "$out"/*.deb "$scratch/bad/altered/"
echo >>"$scratch/bad/altered/orvane-data_${next}_all.deb"
cp "$out/orvane_${next}_$arch.deb" "$scratch/bad/renamed/orvane_${version}_$arch.deb"
cat >"$scratch/bad/renamed/orvane_${version}_$arch.changes" <<EOF
Format: 1.8
Source: orvane
Binary: orvane
Architecture: $arch
Version: $version
Distribution: $codename
Checksums-Sha256:
 $(sha256sum <"$scratch/bad/renamed/orvane_${version}_$arch.deb" | cut -d ' ' -f 1) $(stat -c %s "$scratch/bad/renamed/orvane_${version}_$arch.deb") orvane_${version}_$arch.deb
EOF
mkdir -p "$scratch/bad/outside"
cp "$out/orvane_${next}_$arch.deb" "$scratch/bad/"
printf 'Format: 1.8\nSource: orvane\nDistribution: %s\nChecksums-Sha256:\n %s %s ../%s\n' "$codename" \
  "$(sha256sum <"$scratch/bad/orvane_${next}_$arch.deb" | cut -d ' ' -f 1)" "$(stat -c %s "$scratch/bad/orvane_${next}_$arch.deb")" \
  "orvane_${next}_$arch.deb" >"$scratch/bad/outside/orvane_${next}_$arch.changes"
for row in "outside:$scratch/bad/outside/orvane_${next}_$arch.changes:$ORVANE_APT_KEY:names a file outside its folder" \
           "altered:$scratch/bad/altered/orvane_${next}_$arch.changes:$ORVANE_APT_KEY:are not those it lists" \
           "renamed:$scratch/bad/renamed/orvane_${version}_$arch.changes:$ORVANE_APT_KEY:already serves a orvane_${version}_$arch.deb of other bytes" \
           "unsigned:$out/orvane_${next}_$arch.changes::is signed: name its key in ORVANE_APT_KEY"; do
  IFS=: read -r case changes_file key message <<<"$row"
  if ORVANE_APT_KEY=$key "$root/packaging/repository.sh" "$changes_file" "$repo" >"$scratch/bad/$case.log" 2>&1; then
    fail "the repository took the $case build"
  fi
  grep -qF "$message" "$scratch/bad/$case.log" || fail "the repository refused the $case build saying: $(cat "$scratch/bad/$case.log")"
  served | diff -u "$scratch/served.txt" - || fail "the $case build changed the served folder"
  [ "$(ls "$(dirname "$repo")")" = "$(printf 'apt\ndpkg\norvane-archive-keyring.gpg')" ] ||
    fail "the $case build left beside the folder: $(ls "$(dirname "$repo")")"
done

# Without a display, the packaged program says so.
"$root/tests/app/no_display.sh" "$scratch/root/usr/bin/orvane" >/dev/null || fail "the packaged program with no display"

# A user's own install under ~/.local, from the build folder (the README builds it first): the
# same files as the packages install, stripped, the desktop entry starting the program there;
# then the README's uninstall removes every file of it. The build folder's record of its last
# install is left as it was.
home=$scratch/home
manifest=$build/install_manifest.txt
[ ! -f "$manifest" ] || cp "$manifest" "$scratch/install_manifest.txt"
cmake --install "$build" --prefix "$home/.local" --strip >/dev/null
(cd "$home/.local" && find . -type f -printf '%P\n' | sort) >"$scratch/local.txt"
diff -u "$scratch/expected-installed.txt" "$scratch/local.txt" || fail "cmake --install --prefix ~/.local lays out other files"
for program in "$home"/.local/bin/*; do
  grep -q ', stripped' <<<"$(file "$program")" || fail "cmake --install --strip left $(basename "$program") unstripped"
done
desktop_checks "$home/.local" "$home/.local/bin"
xargs -d '\n' rm -f <"$manifest"
if find "$home" -type f | grep .; then fail "the uninstall left the files above"; fi
if [ -f "$scratch/install_manifest.txt" ]; then cp "$scratch/install_manifest.txt" "$manifest"; else rm -f "$manifest"; fi
echo "package: $(basename "$changes") passed lintian -I --pedantic and the checks, $(wc -l <"$scratch/expected-installed.txt") files as expected;" \
  "apt installs $version from $repo, upgrades to $next and goes back"
