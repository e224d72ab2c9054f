#!/usr/bin/env bash
# The real program, under a window manager in a real X server, given help files made to hurt it: for
# each, Alt+H in the main window opens the help viewer (at the topic or at its refusal page), the
# program lives on, and another window still answers a key within a second.
# Usage (inside xvfb-run): help_crafted.sh PROGRAM CHECK_H SHIPPED_HELP
set -euo pipefail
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
import os, random, re, sys
work, check_h, shipped = sys.argv[1:]
limits = {name: eval(value) for name, value in
          re.findall(r'constexpr \w+ (Max\w+) = ([^;]+);', open(check_h).read())}
size, depth, tables = limits['MaxFileBytes'], limits['MaxDepth'], limits['MaxTableDepth']
cells, word = limits['MaxTableCells'], limits['MaxWordBytes']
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
    'worst_words_in_cells': filled(b'<td>' + b'x' * word + b'</td>', cells - 1,
                                   head + b'<table border="1"><tr>', b'</tr></table>'),
    'worst_lists': filled(b'<ul><li>' * ((depth - 2) // 2) + b'x' + b'</li></ul>' * ((depth - 2) // 2)),
    'fifo_picture': head + b'<p><img src="pipe.png"></p>' + tail,
}
for name, text in files.items():
    os.mkdir(os.path.join(work, name))
    with open(os.path.join(work, name, 'QUILLMAR.HLP'), 'wb') as f:
        f.write(text)
os.mkfifo(os.path.join(work, 'fifo_picture', 'pipe.png'))
PY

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
  viewer=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUILLMAR\.HLP - Help$' | head -1 || true)
  opened=$(( $(now_ms) - start ))
  if [ -z "$viewer" ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "crafted $name: FAILED, the help viewer did not open or the program died"
    failed=1; pid=; continue
  fi
  # Another window answers a key within a second.
  xdotool windowactivate --sync "$main"
  start=$(now_ms)
  xdotool key alt+w
  answered=
  while [ $(( $(now_ms) - start )) -lt 1000 ]; do
    if xdotool search --onlyvisible --name '^Wood Arrows - QUILLMAR 2\.0$' >/dev/null 2>&1; then
      answered=$(( $(now_ms) - start )); break
    fi
    sleep 0.02
  done
  rss=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
  if [ -z "$answered" ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "crafted $name: FAILED, no answer to a key within a second (viewer after ${opened} ms)"
    failed=1
  else
    echo "crafted $name: viewer seen (xdotool looks every half second) after ${opened} ms, the wood window after ${answered} ms, peak ${rss} KB"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
done
exit $failed
