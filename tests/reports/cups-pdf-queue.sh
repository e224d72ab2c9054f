#!/usr/bin/env bash
# Starts or stops the print service for the printing tests: cupsd with a CUPS-PDF queue "PDF" as the
# default printer, whose jobs land as PDF files in $HOME/PDF of the printing user.
#   cups-pdf-queue.sh start USER-ID    cups-pdf-queue.sh stop USER-ID
# Several test runs (build folders) may share the service: each registers under its own USER-ID, and
# the cupsd that this script started is stopped when the last of them leaves. A cupsd that was
# already running is used as it is and left running.
set -euo pipefail
action=${1:?start or stop}
user=$(printf '%s' "${2:?user id}" | tr -c 'A-Za-z0-9._-' '_')
state=${QUILLMAR_CUPS_STATE:-/tmp/quillmar-cups}
mkdir -p "$state/users"
exec 9>"$state/lock"
flock -w 60 9

running() { lpstat -r 2>/dev/null | grep -q 'is running'; }

ours() { # the pid of the cupsd this script started, if it still runs
    local pid
    pid=$(cat "$state/cupsd.pid" 2>/dev/null) || return 1
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ] && echo "$pid"
}

case $action in
start)
    touch "$state/users/$user"
    if ! running; then
        [ -x /usr/sbin/cupsd ] || { echo "cupsd is not installed (run scripts/setup)" >&2; exit 1; }
        # In the foreground of a background job of ours, with its own session and no hold on the
        # test's output, so that CTest does not wait for it and we know its pid.
        setsid /usr/sbin/cupsd -f </dev/null >>"$state/cupsd.log" 2>&1 9>&- &
        echo $! >"$state/cupsd.pid"
        for _ in $(seq 100); do running && break; sleep 0.1; done
        running || { echo "cupsd did not start; see $state/cupsd.log" >&2; exit 1; }
    fi
    # pdftocairo makes the PDF's text read back exactly; TitlePref names the file after the document.
    lpadmin -p PDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo -o TitlePref=1 2>/dev/null
    lpadmin -d PDF
    lpstat -d | grep -q 'PDF' || { echo "the PDF queue is not the default printer" >&2; exit 1; }
    echo "cups-pdf-queue: PDF is the default printer; files go to ${HOME:-/root}/PDF"
    ;;
stop)
    rm -f "$state/users/$user"
    if [ -z "$(ls -A "$state/users")" ] && pid=$(ours); then
        kill "$pid"
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        rm -f "$state/cupsd.pid"
        echo "cups-pdf-queue: stopped cupsd $pid"
    fi
    ;;
*)
    echo "usage: $0 start|stop USER-ID" >&2
    exit 2
    ;;
esac
