#!/usr/bin/env bash
# Fails when any ELF file under the folders given carries a library search path (RUNPATH or RPATH)
# with an empty entry or one relative to the current folder: either makes the loader take a library
# from wherever the program is started. Absolute and $ORIGIN-relative entries are fine.
# Usage: check_runpath.sh FOLDER...
set -uo pipefail
status=0
checked=0
while IFS= read -r -d '' file; do
  head -c 4 "$file" 2>/dev/null | grep -q $'^\x7fELF' || continue
  checked=$((checked + 1))
  paths=$(readelf -d "$file" 2>/dev/null | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]$/\2/p')
  [ -z "$paths" ] && continue
  while IFS= read -r path; do
    # Entries are split at ':'; a leading, trailing or doubled ':' is an empty entry.
    IFS=: read -r -a entries <<<"$path:"
    [ "${path: -1}" = ":" ] && entries+=("")
    for entry in "${entries[@]}"; do
      case $entry in
        /* | '$ORIGIN' | '$ORIGIN'/* | '${ORIGIN}' | '${ORIGIN}'/*) ;;
        *) echo "check_runpath: $file: search path \"$path\" has the entry \"$entry\", which is the current folder or relative to it"
           status=1 ;;
      esac
    done
  done <<<"$paths"
done < <(find "$@" -type f -not -path '*/CMakeFiles/*' -not -path '*/_CPack_Packages/*' -print0)
[ "$checked" -gt 0 ] || { echo "check_runpath: no ELF file found under $*"; exit 1; }
[ $status -eq 0 ] && echo "check_runpath: $checked ELF files, no search path reaches the current folder"
exit $status
