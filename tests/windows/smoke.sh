#!/usr/bin/env bash
# Starts the built program in a real X server, finds its main window by title, checks that start-up
# loaded none of what the program loads only on first use (the printing module with Qt's printing
# support and libcups, the sound module with Qt Multimedia) nor any image-format plugin, presses Exit
# and expects the program to end by itself. Usage: smoke.sh PROGRAM [SHOT.png]
set -euo pipefail
# The program speaks the desktop's language: the test reads its English, whatever the machine's.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
program=$1
shot=${2:-}
export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUILLMAR  2\.0  - ' | head -1)
[ -n "$wid" ] || { echo "smoke: no main window"; exit 1; }
echo "smoke: main window $wid: $(xdotool getwindowname "$wid")"
sleep 0.5
loaded=$(grep -oE '[^/ ]*(quillmar-print|PrintSupport|libcups|quillmar-sound|Multimedia)[^/ ]*$|imageformats/[^ ]*$' \
  "/proc/$pid/maps" | sort -u || true)
[ -z "$loaded" ] || { echo "smoke: loaded at start-up:" $loaded; exit 1; }
[ -n "$shot" ] && /usr/bin/import -window root "$shot"
# The Exit button spans 544-619 across and 396-437 down below the menu bar, which is about 20 high:
# 40 above the window's bottom edge lies inside it for any menu bar up to 30 high.
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --sync $(( X + 581 )) $(( Y + HEIGHT - 40 ))
xdotool click 1
for _ in $(seq 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
  echo "smoke: the program did not end after Exit"
  exit 1
fi
trap - EXIT
wait $pid
echo "smoke: the program ended with code $?"
