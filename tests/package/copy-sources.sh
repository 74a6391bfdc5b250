#!/usr/bin/env bash
# Copies the sources of a git work tree as a clone of it would hold them, uncommitted changes
# included: the tracked files and those not yet added, none that .gitignore leaves out (the
# build folders). The package tests build from such copies, each at a path of its own.
# Usage: copy-sources.sh <work tree> <new folder>
set -euo pipefail
tree=$1
copy=$2
[ ! -e "$copy" ] || { echo "copy-sources.sh: $copy exists" >&2; exit 2; }
mkdir -p "$copy"
# Tracked files deleted in the work tree are skipped (--ignore-failed-read).
git -C "$tree" ls-files -z --cached --others --exclude-standard |
  tar -C "$tree" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$copy" -xf -
