#!/usr/bin/env bash
# The command lines of both programs, as a user meets them with no display at all: --help and
# --version answer and exit 0, a mistyped option or a stray argument gets one line and exit 2, and
# Qt's own options still reach Qt. Usage: command_line.sh QUILLMAR QUILLMAR-CHARTS
set -uo pipefail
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
expect "quillmar --bogus" 2 '' 1 -- "$quillmar" --bogus
expect "quillmar with a file" 2 '' 1 -- "$quillmar" QUILLMAR.DA1
expect "quillmar -platform without its value" 2 '' 1 -- "$quillmar" -platform
expect "quillmar-charts --version" 0 '^quillmar-charts 2\.0$' 0 -- "$charts" --version

# Qt's own options are Qt's: the program starts on the platform named and runs until stopped.
"$quillmar" -platform offscreen -style Fusion -title QUILLMAR -name quillmar >"$work/out" 2>"$work/err" &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
  echo "ok   quillmar -platform offscreen -style Fusion -title QUILLMAR -name quillmar starts"
  passes=$((passes + 1))
  kill "$pid"
  wait "$pid" 2>/dev/null
else
  wait "$pid"
  echo "FAIL quillmar -platform offscreen -style Fusion -title QUILLMAR -name quillmar ended with $?"
  sed 's/^/  err: /' "$work/err" | head -5
  failures=$((failures + 1))
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
