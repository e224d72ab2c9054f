#!/bin/sh
# Renders each manual page (English in MAN_DIR, French in MAN_DIR/fr, German in MAN_DIR/de) in its
# language with groff's and man's warnings on, and fails on any warning or on a page that is missing or
# does not render to text of its own sections.
# Usage: check_man_pages.sh MAN_DIR
set -u
dir=$1
status=0
for entry in ":C.UTF-8:NAME" "fr:fr_FR.UTF-8:NOM" "de:de_DE.UTF-8:BEZEICHNUNG"; do
  sub=${entry%%:*}
  rest=${entry#*:}
  lang=${rest%%:*}
  heading=${rest#*:}
  for page in quillmar.1 quillmar-charts.1; do
    file=$dir/${sub:+$sub/}$page
    if [ ! -f "$file" ]; then
      echo "check_man_pages: missing $file"; status=1; continue
    fi
    out=$(LANG=$lang LC_ALL=$lang MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    if [ -n "$out" ]; then
      echo "check_man_pages: $file ($lang) warns:"; echo "$out"; status=1
    fi
    text=$(LANG=$lang LC_ALL=$lang MANWIDTH=80 man -E UTF-8 -l "$file" 2>/dev/null | col -b)
    if ! printf '%s\n' "$text" | grep -qx "$heading"; then
      echo "check_man_pages: $file ($lang) has no section $heading"; status=1
    fi
  done
done
[ $status -eq 0 ] && echo "check_man_pages: every manual page renders without a warning"
exit $status
