#!/usr/bin/env bash
# Runs lintian on the package with every tag shown (info, pedantic and experimental ones too) and fails on any
# tag that README.md's lintian table does not answer (rows starting "| E/W/I/P/X `tag`").
# Usage: check_lintian.sh PACKAGE.deb README.md
set -uo pipefail
package=$1
readme=$2
output=$(lintian --display-info --pedantic --display-experimental --tag-display-limit 0 "$package" 2>&1)
status=$?
printf '%s\n' "$output"
# lintian exits 0, or 2 where it found tags of the kinds that fail by default; anything else is a failure of its own.
[ $status -eq 0 ] || [ $status -eq 2 ] || { echo "check_lintian: lintian failed ($status)"; exit 1; }
answered=$(sed -n 's/^| [EWIPX] `\([a-z0-9.+-]*\)[ `].*/\1/p' "$readme" | sort -u)
unanswered=0
while IFS= read -r line; do
  [[ $line =~ ^[EWIPXON]:\ [^:]+:\ ([a-z0-9.+-]+) ]] || continue
  tag=${BASH_REMATCH[1]}
  if ! grep -qxF "$tag" <<<"$answered"; then
    echo "check_lintian: not answered in README.md: $line"
    unanswered=1
  fi
done <<<"$output"
[ $unanswered -eq 0 ] && echo "check_lintian: every tag lintian shows is answered in README.md"
exit $unanswered
