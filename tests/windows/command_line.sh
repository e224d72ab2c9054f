#!/usr/bin/env bash
# The command lines of both programs: --help and --version answer with no display at all and exit 0;
# a mistyped option or a stray argument, whatever Qt has not taken as its own, gets one line and
# exit 2; Qt's own options reach Qt, the X11 ones (-display, -title, -name, -icon) in a virtual X
# server. Usage: command_line.sh QUILLMAR QUILLMAR-CHARTS
set -uo pipefail
# The program speaks the desktop's language: the test reads its English, whatever the machine's.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
quillmar=$1
charts=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-$(id -u)}
failures=0
passes=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect WHAT CODE STDOUT-PATTERN STDERR-LINES -- COMMAND...  (an empty pattern: nothing printed)
expect() {
  local what=$1 code=$2 out=$3 errlines=$4
  shift 5
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local lines
  lines=$(wc -l <"$work/err")
  local printed=true
  if [ -z "$out" ]; then [ -s "$work/out" ] && printed=false; else grep -qE -- "$out" "$work/out" || printed=false; fi
  if [ "$got" -ne "$code" ] || ! $printed || [ "$lines" -ne "$errlines" ]; then
    echo "FAIL $what: exit $got (want $code), $lines error lines (want $errlines)"
    sed 's/^/  out: /' "$work/out" | head -5
    sed 's/^/  err: /' "$work/err" | head -5
    failures=$((failures + 1))
  else
    echo "ok   $what"
    passes=$((passes + 1))
  fi
}

expect "quillmar --version" 0 '^quillmar 2\.0$' 0 -- "$quillmar" --version
expect "quillmar -v" 0 '^quillmar 2\.0$' 0 -- "$quillmar" -v
expect "quillmar --help" 0 '^Usage: quillmar ' 0 -- "$quillmar" --help
expect "quillmar -h" 0 '--version' 0 -- "$quillmar" -h
expect "quillmar --bogus" 2 '' 1 -- "$quillmar" -platform offscreen --bogus
expect "quillmar with a file" 2 '' 1 -- "$quillmar" -platform offscreen QUILLMAR.DA1
expect "quillmar -style without its value" 2 '' 1 -- "$quillmar" -platform offscreen -style
expect "quillmar -title on a platform without it" 2 '' 1 -- "$quillmar" -platform offscreen -title QUILLMAR
expect "quillmar-charts --version" 0 '^quillmar-charts 2\.0$' 0 -- "$charts" --version

# Qt's own options are Qt's: the program starts on the platform named and runs until stopped, with the
# X11 platform's own options in a virtual X server.
# starts WHAT COMMAND...
starts() {
  local what=$1
  shift
  "$@" >"$work/out" 2>"$work/err" &
  local pid=$!
  sleep 3
  if kill -0 "$pid" 2>/dev/null; then
    echo "ok   $what starts"
    passes=$((passes + 1))
    kill "$pid"
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    echo "FAIL $what ended with $?"
    sed 's/^/  err: /' "$work/err" | head -5
    failures=$((failures + 1))
  fi
}
starts "quillmar -platform offscreen -style Fusion -qwindowtitle QUILLMAR" \
  "$quillmar" -platform offscreen -style Fusion -qwindowtitle QUILLMAR
# A virtual X server of the test's own, which picks a free display itself.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
starts "quillmar -display -title -name -icon on X11" \
  "$quillmar" -display ":$(head -1 "$work/display")" -title QUILLMAR -name quillmar -icon icon.png -style Fusion
kill "$xvfb"
wait "$xvfb" 2>/dev/null

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
