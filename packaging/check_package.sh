#!/usr/bin/env bash
# Builds the Debian package from this build, installs it with apt-get, starts the installed launcher in
# a virtual X server, finds the main window, and removes the package again: also when a step fails.
# Needs root and a machine whose /usr it may change (the CI machine); skipped (77) otherwise.
# Usage: check_package.sh BUILD_DIR WORK_DIR
set -uo pipefail
build=$1
work=$2
skip=77

if [ "$(id -u)" -ne 0 ]; then
  echo "check_package: skipped, installing a package needs root"
  exit $skip
fi
if dpkg-query -W -f='${Status}' quillmar 2>/dev/null | grep -q 'install ok installed'; then
  echo "check_package: skipped, quillmar is already installed here and is left alone"
  exit $skip
fi

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=120 "$@"
}

program_pid=""
cleanup() {
  status=$?
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  if dpkg-query -W -f='${Status}' quillmar 2>/dev/null | grep -q 'install'; then
    apt_get purge quillmar >/dev/null || dpkg --purge quillmar || status=1
  fi
  exit $status
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() { echo "check_package: $*"; exit 1; }

# 1. Build the package.
rm -rf "$work" && mkdir -p "$work" || fail "cannot make $work"
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
package=$(ls "$work"/quillmar_2.0-1_amd64.deb 2>/dev/null) || fail "no quillmar_2.0-1_amd64.deb in $work"
echo "check_package: built $(basename "$package")"

# 2. Install it the way a user does.
(cd "$work" && apt_get install ./quillmar_2.0-1_amd64.deb) >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "apt-get install failed"; }
for path in /usr/bin/quillmar /usr/bin/quillmar-charts /usr/lib/quillmar/quillmar /usr/lib/quillmar/QUILLMAR.DA1 \
            /usr/lib/quillmar/QUILLMAR.DA2 /usr/lib/quillmar/QUILLMAR.DA3 /usr/lib/quillmar/QUILLMAR.HLP \
            /usr/share/man/man1/quillmar.1.gz /usr/share/man/man1/quillmar-charts.1.gz \
            /usr/share/applications/uk.co.quillmar.Quillmar.desktop \
            /usr/share/metainfo/uk.co.quillmar.Quillmar.metainfo.xml \
            /usr/share/icons/hicolor/256x256/apps/uk.co.quillmar.Quillmar.png; do
  [ -e "$path" ] || fail "not installed: $path"
done
/usr/bin/quillmar-charts check wood /usr/lib/quillmar/QUILLMAR.DA1 >/dev/null || fail "the installed chart tool cannot check the installed wood chart"
"$(dirname "$0")/check_runpath.sh" /usr/lib/quillmar /usr/bin/quillmar-charts ||
  fail "an installed program or library searches the current folder for libraries"
version=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/quillmar --version 2>&1) &&
  [ "$version" = "quillmar 2.0" ] || fail "the installed quillmar --version without a display said: $version"

# 3. Start the installed launcher from elsewhere in a virtual X server and find the main window.
cat >"$work/start.sh" <<'INNER'
#!/usr/bin/env bash
set -u
cd /
QT_QPA_PLATFORM=xcb quillmar &
echo $! >"$1"
trap 'kill "$(cat "$1")" 2>/dev/null' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^QUILLMAR  2\.0  - ' | head -1)
[ -n "$wid" ] || { echo "check_package: no main window"; exit 1; }
echo "check_package: main window $wid: $(xdotool getwindowname "$wid")"
INNER
chmod +x "$work/start.sh"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp/runtime-root}
PATH=/usr/bin:$PATH timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" "$work/start.sh" "$work/program.pid" ||
  { program_pid=$(cat "$work/program.pid" 2>/dev/null); fail "the installed program showed no main window"; }

# 4. Remove it, and nothing of it stays.
apt_get purge quillmar >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get purge failed"; }
for path in /usr/bin/quillmar /usr/bin/quillmar-charts /usr/lib/quillmar; do
  [ ! -e "$path" ] || fail "left behind after removal: $path"
done
echo "check_package: installed, started and removed"
