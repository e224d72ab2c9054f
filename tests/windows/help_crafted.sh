#!/usr/bin/env bash
# The real program, under a window manager in a real X server, given help files made to hurt it: for
# each, at and just past each limit, Alt+H in the main window opens the help viewer (at the topic or at
# its refusal page), the program lives on within a bounded memory, the viewer stays on the screen, and
# another window still answers a key. The times printed are the measure (each well within a second on
# an idle machine); the test asserts only generous watchdogs.
# Usage (inside xvfb-run): help_crafted.sh PROGRAM CHECK_H SHIPPED_HELP
set -euo pipefail
# The program speaks the desktop's language: the test reads its English, whatever the machine's.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
program=$(readlink -f "$1")
check_h=$2
shipped=$3
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d /tmp/quillmar-crafted-XXXXXX)
pid=
openbox >/dev/null 2>&1 &
wm=$!
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "$wm" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One folder per file, each with its QUILLMAR.HLP (and what it names).
python3 - "$work" "$check_h" "$shipped" <<'PY'
import os, random, re, struct, sys, zlib
work, check_h, shipped = sys.argv[1:]
limits = {}
for name, value in re.findall(r'constexpr \w+ (Max\w+) = ([^;]+);', open(check_h).read()):
    limits[name] = eval(value, {}, limits)
size, depth, tables = limits['MaxFileBytes'], limits['MaxDepth'], limits['MaxTableDepth']
cells, columns, word = limits['MaxTableCells'], limits['MaxTableColumns'], limits['MaxWordBytes']
length, font, picture = int(limits['MaxLength']), int(limits['MaxFontSize']), limits['MaxPicturePixels']
side = int(picture ** 0.5)
def png(width, height): # one grey picture, a few kilobytes however large
    chunk = lambda kind, data: struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    rows = zlib.compress((b'\0' + b'\x80' * width) * height, 9)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 0, 0, 0, 0)) +
            chunk(b'IDAT', rows) + chunk(b'IEND', b''))
def pictures(name, count):
    return head + b'<p>' + b''.join(b'<img src="%s?%d#x" width="8" height="8">' % (name, i) for i in range(count)) + b'</p>' + tail
def grid(rows, span): # rows of one cell spanning span columns
    return head + b'<table>' + b'<tr><td colspan="%d">a</td></tr>' % span * rows + b'</table>' + tail
head = b'<html><body><h1><a name="contents"></a>Contents</h1>'
tail = b'</body></html>'
# The piece repeated (at most count times), then paragraphs, up to the size limit.
def filled(piece, count=10**9, head=head, middle=b''):
    body = bytearray(head)
    while count > 0 and len(body) + len(piece) + len(middle) + len(tail) <= size:
        body += piece
        count -= 1
    body += middle
    paragraph = b'<p>arrow shaft spine</p>'
    while len(body) + len(paragraph) + len(tail) <= size:
        body += paragraph
    return bytes(body + tail)
def nested(open_, close, n):
    return head + open_ * n + b'deep' + close * n + tail
files = {
    'shipped': open(shipped, 'rb').read(),
    'tables_10000': nested(b'<table><tr><td>', b'</td></tr></table>', 10000),
    'tables_18': nested(b'<table><tr><td>', b'</td></tr></table>', 18),
    'html_50MB': head + b'<p>arrow shaft spine</p>' * (50 * 1024 * 1024 // 24) + tail,
    'lists_10000': nested(b'<ul><li>', b'</li></ul>', 10000),
    'unclosed_10000': nested(b'<b>', b'', 10000),
    'random': bytes(random.Random(18).randrange(256) for _ in range(1024 * 1024)),
    'empty': b'',
    'worst_tables': filled(b'<table border="1"><tr><td>' * tables + b'spine' + b'</td></tr></table>' * tables,
                           cells // (2 * tables)),
    'worst_words_in_cells': filled(b'<tr>' + (b'<td>' + b'x' * word + b'</td>') * columns + b'</tr>',
                                   (cells - 1) // columns, head + b'<table border="1">', b'</table>'),
    'worst_lists': filled(b'<ul><li>' * ((depth - 2) // 2) + b'x' + b'</li></ul>' * ((depth - 2) // 2)),
    'fifo_picture': head + b'<p><img src="pipe.png"></p>' + tail,
    # What Qt reads as markup where the old check did not.
    'xmp_25000_divs': head + b'<xmp>' + b'<div>' * 25000 + tail,
    'textarea_25000_divs': head + b'<textarea>' + b'<div>' * 25000 + tail,
    'quote_in_value_40000_b': head + b'<p x=a">' + b'<b>' * 40000 + tail,
    'quote_in_value_word': head + b'<p x=a">' + b'x' * 100000 + tail,
    'inline_at_depth': head + b'<b>' * (depth - 2) + b'x' + tail,
    'inline_past_depth': head + b'<b>' * (depth - 1) + b'x' + tail,
    # Spanned columns.
    'grid_at_limit': grid((cells - 1) // columns, columns),
    'grid_past_limit': grid((cells - 1) // columns + 1, columns),
    'columns_past_limit': grid(1, columns + 1),
    'colspan_30_tables': head + b'<table><tr><td colspan="10000">a</td></tr><tr><td>b</td></tr></table>' * 30 + tail,
    'colspan_333_tables': head + b'<table><tr><td colspan="10000">a</td></tr><tr><td>b</td></tr></table>' * 333 + tail,
    # Sizes from attributes and style.
    'picture_size_at_limit': head + b'<p><img width="%d" height="%d"></p>' % (length, length) + tail,
    'picture_size_past_limit': head + b'<p><img width="100000000" height="100000000"></p>' + tail,
    'type_at_limit': head + b'<p style="font-size: %dpt">x</p>' % font + tail,
    'type_past_limit': head + b'<p style="font-size: %dpt">x</p>' % (font + 1) + tail,
    # Pictures: forty addresses of one picture at the limit, forty of one past it.
    'pictures_at_limit': pictures(b'at.png', 40),
    'pictures_past_limit': pictures(b'past.png', 40),
    # A link whose fragment is 60,000 characters: followed, the viewer stays on screen.
    # (Its words fill the view, for a click to find it.)
    'long_fragment': head + b'<p><a href="#' + b'x' * 60000 + b'">' + b'far ' * 400 + b'</a></p>' + tail,
}
extra = {'pictures_at_limit': {'at.png': png(side, side)},
         'pictures_past_limit': {'past.png': png(4000, 4000)}}
for name, text in files.items():
    os.mkdir(os.path.join(work, name))
    with open(os.path.join(work, name, 'QUILLMAR.HLP'), 'wb') as f:
        f.write(text)
    for other, data in extra.get(name, {}).items():
        with open(os.path.join(work, name, other), 'wb') as f:
            f.write(data)
os.mkfifo(os.path.join(work, 'fifo_picture', 'pipe.png'))
PY

# Memory stays bounded: the program with the shipped help peaks near 60 MB; pictures may add 64 MB.
peak_limit_kb=$((300 * 1024))
failed=0
for folder in "$work"/*/; do
  name=$(basename "$folder")
  cp "$(dirname "$program")"/QUILLMAR.DA? "$folder" 2>/dev/null || true
  cd "$folder"
  "$program" >/dev/null 2>&1 &
  pid=$!
  main=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUILLMAR  2\.0  - ' | head -1)
  [ -n "$main" ] || { echo "crafted $name: no main window"; exit 1; }
  xdotool windowactivate --sync "$main"
  start=$(now_ms)
  xdotool key alt+h
  # Looked for every 10 ms (xdotool's own --sync looks every half second), for 20 s at most: shown, and
  # active, as the program makes it once the topic is in view (switching windows before would race it).
  viewer=
  while [ $(( $(now_ms) - start )) -lt 20000 ]; do
    viewer=$(xdotool search --onlyvisible --name '^QUILLMAR\.HLP - Help$' 2>/dev/null | head -1 || true)
    [ -n "$viewer" ] && [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$viewer" ] && break
    viewer=
    sleep 0.01
  done
  opened=$(( $(now_ms) - start ))
  if [ -z "$viewer" ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "crafted $name: FAILED, the help viewer did not open or the program died"
    failed=1; pid=; continue
  fi
  if [ "$name" = long_fragment ]; then
    # Click the link, and ask again: the viewer keeps its place and size, inside the screen.
    before=$(xdotool getwindowgeometry "$viewer" | tail -2 | tr -s ' ')
    xdotool windowactivate --sync "$viewer" mousemove --window "$viewer" 200 120 click 1
    sleep 0.5
    xdotool windowactivate --sync "$main" key alt+h
    sleep 0.5
    after=$(xdotool getwindowgeometry "$viewer" | tail -2 | tr -s ' ')
    eval "$(xdotool getwindowgeometry --shell "$viewer")"
    screen=$(xdotool getdisplaygeometry)
    if [ "$before" != "$after" ] || [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ "$WIDTH" -gt "${screen% *}" ] ||
       [ "$HEIGHT" -gt "${screen#* }" ]; then
      echo "crafted $name: FAILED, the viewer moved or grew past the screen ($screen): $before, then $after"
      failed=1
    fi
  fi
  # Another window answers a key. The time is printed as the measure; the test waits 10 s, a watchdog
  # that tells a program held by the file from one slowed by a busy machine.
  # The main window is made active again until it stays so (the viewer, still laying its text out,
  # may take the activation back once), within the same watchdog.
  start=$(now_ms)
  while [ $(( $(now_ms) - start )) -lt 10000 ]; do
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    sleep 0.05
    [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$main" ] && break
  done
  # The key is pressed again each second, on the main window made active again: the viewer, still laying
  # its text out, may have taken the activation back and the key with it.
  start=$(now_ms)
  pressed=$start
  xdotool key alt+w
  answered=
  while [ $(( $(now_ms) - start )) -lt 10000 ]; do
    if xdotool search --onlyvisible --name '^Wood Arrows - QUILLMAR 2\.0$' >/dev/null 2>&1; then
      answered=$(( $(now_ms) - start )); break
    fi
    if [ $(( $(now_ms) - pressed )) -ge 1000 ]; then
      xdotool windowactivate --sync "$main" key alt+w 2>/dev/null || true
      pressed=$(now_ms)
    fi
    sleep 0.02
  done
  rss=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  if [ -z "$answered" ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "crafted $name: FAILED, no answer to a key within 10 s (viewer after ${opened} ms)"
    failed=1
  elif [ "$rss" -gt "$peak_limit_kb" ]; then
    echo "crafted $name: FAILED, peak memory ${rss} KB, above ${peak_limit_kb} KB"
    failed=1
  else
    echo "crafted $name: viewer after ${opened} ms, the wood window after ${answered} ms, peak ${rss} KB"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
done
exit $failed
