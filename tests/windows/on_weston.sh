#!/usr/bin/env bash
# Runs a command as a Wayland client of a headless weston of its own (its own runtime folder and
# socket, so nothing else running can see or take it), and ends with the command's status. The
# command finds weston's log in WESTON_LOG. Usage: on_weston.sh COMMAND [ARGUMENT...]
set -uo pipefail
# The program speaks the desktop's language: the test reads its English, whatever the machine's.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
socket=quillmar-test-$$
weston --backend=headless-backend.so --socket="$socket" --use-pixman --idle-time=0 \
  --log="$work/weston.log" >/dev/null 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 400); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "on_weston: weston did not open its socket"; cat "$work/weston.log"; exit 1; }
unset DISPLAY
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WESTON_LOG=$work/weston.log
"$@"
