#!/usr/bin/env bash
# The real program as a Wayland client, on the headless weston on_weston.sh starts: the main window
# comes up as an xdg toplevel with the desktop file's id as its app id, draws into a buffer, and
# neither Qt nor the program writes a single warning; SIGTERM ends it, and weston saw no protocol
# error from it.
# The first start prints the protocol (WAYLAND_DEBUG) and is read for the window; the second, without
# it, must print nothing at all.
# Usage: on_weston.sh wayland.sh PROGRAM DESKTOP-FILE   (the app id is the desktop file's name
# without .desktop)
set -uo pipefail
# The program speaks the desktop's language: the test reads its English, whatever the machine's.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
program=$1
desktop_file=$2
[ -f "$desktop_file" ] || { echo "FAIL no desktop file $desktop_file"; exit 1; }
[ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${WESTON_LOG:-}" ] || { echo "FAIL run me under on_weston.sh"; exit 1; }
app_id=$(basename "$desktop_file" .desktop)
title='QUILLMAR  2.0  - '

work=$(mktemp -d)
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL $*"
  for log in "$work"/*.log "$WESTON_LOG"; do
    [ -s "$log" ] && { echo "--- $(basename "$log") (last lines)"; grep -v '^\[ *[0-9]*\.[0-9]*\] ' "$log" | tail -20; }
  done
  exit 1
}

# until SECONDS COMMAND...: runs the command every 50 ms until it succeeds (0) or the time is up (1).
until_true() {
  local tries=$(($1 * 20))
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

echo "ok   headless weston on $WAYLAND_DISPLAY"

unset QT_WAYLAND_SHELL_INTEGRATION QT_WAYLAND_DISABLE_WINDOWDECORATION

# start LOG [ENV...]: the program in the background, its stderr in LOG.
start() {
  local log=$1
  shift
  env "$@" "$program" >"$work/stdout.log" 2>"$log" &
  program_pid=$!
}

# stop: SIGTERM, and the program must end by it (143), not by a crash or an abort.
stop() {
  local what=$1 status
  kill -TERM "$program_pid"
  until_true 10 bash -c "! kill -0 $program_pid 2>/dev/null" || fail "$what: still running 10 s after SIGTERM"
  wait "$program_pid"
  status=$?
  program_pid=
  [ "$status" -eq 143 ] || fail "$what: ended with status $status on SIGTERM (want 143, ended by the signal)"
}

# The first start: the protocol as the program speaks it.
protocol=$work/protocol.log
start "$protocol" WAYLAND_DEBUG=1
shown() {
  grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$protocol" &&
    grep -q "xdg_toplevel@[0-9]*\.set_title(\"$title" "$protocol" &&
    grep -q ' -> wl_surface@[0-9]*\.attach(wl_buffer@' "$protocol" &&
    grep -q ' -> wl_surface@[0-9]*\.commit()' "$protocol"
}
if ! until_true 30 shown; then
  echo "the program's toplevels said:"
  grep -aoE 'xdg_toplevel@[0-9]+\.set_(app_id|title)\(.*' "$protocol" | sed 's/^/  /'
  fail "no main window with app id $app_id and a buffer within 30 s"
fi
# The toplevel was configured by weston and acknowledged, and a buffer was committed after that.
grep -q 'xdg_surface@[0-9]*\.ack_configure(' "$protocol" || fail "the main window never acknowledged weston's configure"
app_ids=$(grep -o 'set_app_id("[^"]*")' "$protocol" | sort -u)
[ "$app_ids" = "set_app_id(\"$app_id\")" ] || fail "app ids set: $app_ids"
echo "ok   main window as an xdg toplevel with app id $app_id, a buffer attached and committed"
stop "with WAYLAND_DEBUG"
echo "ok   SIGTERM ends it"

# The second start: nothing on stderr, neither from the program nor from Qt (qt.qpa.wayland included),
# while the window comes up and stays a moment.
quiet=$work/stderr.log
start "$quiet" QT_LOGGING_RULES="qt.qpa.wayland.warning=true"
sleep 4
kill -0 "$program_pid" 2>/dev/null || { wait "$program_pid"; fail "the program ended by itself with status $?"; }
stop "without WAYLAND_DEBUG"
if [ -s "$quiet" ]; then
  echo "FAIL the program wrote on stderr:"
  sed 's/^/  /' "$quiet"
  exit 1
fi
echo "ok   nothing on stderr"

if grep -iE 'protocol error|error in client communication' "$WESTON_LOG"; then
  fail "weston saw a protocol error"
fi
echo "ok   no protocol error in weston's log"
