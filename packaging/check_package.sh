#!/usr/bin/env bash
# Builds the Debian package from this build and checks it as it is installed and used: hardening-check
# on every packaged ELF file, the installed layout, `quillmar --version` without a display, an archer's
# own edited wood chart read by the installed chart tool and shown by the installed program (as an
# unprivileged user, under a virtual X server), then a purge that leaves nothing behind. It removes the
# package and the test user again whatever step fails.
# Needs root and a machine whose /usr it may change (the CI machine); skipped (77) otherwise.
# Usage: check_package.sh BUILD_DIR WORK_DIR
set -uo pipefail
build=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
skip=77
user=quillmartest

if [ "$(id -u)" -ne 0 ]; then
  echo "check_package: skipped, installing a package needs root"
  exit $skip
fi
if dpkg-query -W -f='${Status}' quillmar 2>/dev/null | grep -q 'install ok installed'; then
  echo "check_package: skipped, quillmar is already installed here and is left alone"
  exit $skip
fi
if id "$user" >/dev/null 2>&1; then
  echo "check_package: skipped, a user $user is already there and is left alone"
  exit $skip
fi

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=120 "$@"
}

user_made=""
shared=""
cleanup() {
  status=$?
  if [ -n "$user_made" ]; then
    pkill -KILL -u "$user" 2>/dev/null
    userdel -r "$user" 2>/dev/null
  fi
  [ -n "$shared" ] && rm -rf "$shared"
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
# Qt Multimedia, which only the sound module links and no window loads, is recommended, not depended on.
depends=$(dpkg-deb -f "$package" Depends)
recommends=$(dpkg-deb -f "$package" Recommends)
case $depends in *multimedia*) fail "the package depends on Qt Multimedia: $depends" ;; esac
case $recommends in *libqt6multimedia6*) ;; *) fail "the package does not recommend libqt6multimedia6: $recommends" ;; esac
case $recommends in *qt6-translations-l10n*) ;; *) fail "the package does not recommend Qt's catalogues: $recommends" ;; esac

# 2. Install it the way a user does.
(cd "$work" && apt_get install ./quillmar_2.0-1_amd64.deb) >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "apt-get install failed"; }
dpkg -L quillmar >"$work/files" || fail "dpkg -L quillmar failed"
for path in /usr/bin/quillmar /usr/bin/quillmar-charts /usr/lib/quillmar/sound/libquillmar-sound.so \
            /usr/lib/quillmar/print/libquillmar-print.so \
            /usr/share/quillmar/QUILLMAR.DA1 /usr/share/quillmar/QUILLMAR.DA2 /usr/share/quillmar/QUILLMAR.DA3 \
            /usr/share/quillmar/QUILLMAR.HLP /usr/share/man/man1/quillmar.1.gz /usr/share/man/man1/quillmar-charts.1.gz \
            /usr/share/quillmar/QUILLMAR_fr.HLP /usr/share/quillmar/QUILLMAR_de.HLP \
            /usr/share/man/fr/man1/quillmar.1.gz /usr/share/man/fr/man1/quillmar-charts.1.gz \
            /usr/share/man/de/man1/quillmar.1.gz /usr/share/man/de/man1/quillmar-charts.1.gz \
            /usr/share/applications/uk.co.quillmar.Quillmar.desktop \
            /usr/share/metainfo/uk.co.quillmar.Quillmar.metainfo.xml \
            /usr/share/icons/hicolor/256x256/apps/uk.co.quillmar.Quillmar.png; do
  [ -f "$path" ] || fail "not installed: $path"
done
# The program itself is /usr/bin/quillmar, not a script that starts it.
head -c 4 /usr/bin/quillmar | grep -q $'^\x7fELF' || fail "/usr/bin/quillmar is no program"
/usr/bin/quillmar-charts check wood /usr/share/quillmar/QUILLMAR.DA1 >/dev/null ||
  fail "the installed chart tool cannot check the installed wood chart"
"$here/check_runpath.sh" /usr/lib/quillmar /usr/bin/quillmar /usr/bin/quillmar-charts ||
  fail "an installed program or library searches the current folder for libraries"
"$here/check_hardening.sh" $(while read -r f; do [ -f "$f" ] && head -c 4 "$f" | grep -q $'^\x7fELF' && echo "$f"; done <"$work/files") ||
  fail "hardening-check finds a packaged ELF file less hardened than the README says"
version=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/quillmar --version 2>&1) &&
  [ "$version" = "quillmar 2.0" ] || fail "the installed quillmar --version without a display said: $version"
echo "check_package: quillmar --version without a display: $version"
# man shows each installed manual page in the reader's language: French, German, else English.
for entry in "fr_FR.UTF-8:NOM" "de_DE.UTF-8:BEZEICHNUNG" "C.UTF-8:NAME"; do
  lang=${entry%%:*}
  heading=${entry#*:}
  for page in quillmar quillmar-charts; do
    shown=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=$lang MANWIDTH=80 man -P cat "$page" 2>&1 | col -b)
    printf '%s\n' "$shown" | grep -qx "$heading" ||
      fail "LANG=$lang man $page did not show the page in that language: $(printf '%s\n' "$shown" | head -5)"
  done
done
echo "check_package: man quillmar and man quillmar-charts in French, German and English"

# 3. An archer edits the wood chart in their own chart folder, as the manual page shows, and both the
#    chart tool and the program, started in the archer's home folder (which holds no chart), read it;
#    the program's help viewer reads the archer's own help file likewise.
useradd -m -s /bin/bash "$user" || fail "useradd $user failed"
user_made=1
as_user() { runuser -u "$user" -- env -i HOME="/home/$user" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
as_user sh -c 'mkdir -p ~/.local/share/quillmar &&
  quillmar-charts dump wood /usr/share/quillmar/QUILLMAR.DA1 > ~/wood.csv &&
  sed -i "s/^286,[^,]*,[^,]*$/286,EDITED,99/" ~/wood.csv &&
  grep -q "^286,EDITED,99$" ~/wood.csv &&
  quillmar-charts build wood ~/wood.csv ~/.local/share/quillmar/QUILLMAR.DA1' ||
  fail "the archer could not make an edited wood chart"
answer=$(as_user sh -c 'cd && quillmar-charts lookup wood' 2>&1)
printf '%s\n' "$answer" | grep -qx "Spine: EDITED" ||
  fail "the installed quillmar-charts lookup wood did not read the archer's chart: $answer"
# ... beside the shipped others, and in the folder named by XDG_DATA_HOME when that is set.
as_user sh -c 'cd && quillmar-charts lookup amo' >/dev/null ||
  fail "the installed quillmar-charts lookup amo did not read the shipped AMO chart"
as_user sh -c 'mkdir -p ~/data/quillmar && cp ~/.local/share/quillmar/QUILLMAR.DA1 ~/data/quillmar/ &&
  rm ~/.local/share/quillmar/QUILLMAR.DA1 && cd && XDG_DATA_HOME=$HOME/data quillmar-charts lookup wood' |
  grep -qx "Spine: EDITED" || fail "quillmar-charts did not read the chart in \$XDG_DATA_HOME/quillmar"
echo "check_package: the installed chart tool reads the archer's own wood chart"

# The program, driven through a virtual desktop as a screen reader sees it. Its helpers are copied where
# the test user can read them.
shared=$(mktemp -d /tmp/quillmar-package-XXXXXX) && chmod 755 "$shared" || fail "no shared folder"
cp "$source_dir/tests/e2e/desktop.py" "$source_dir/tests/e2e/quillmar.py" "$here/check_user_chart.py" "$shared/" ||
  fail "cannot copy the test helpers"
# The archer's own help file too, with the wood topic's heading changed.
as_user sh -c 'sed "s|<h1>Wood arrows</h1>|<h1>Wood arrows, our own notes</h1>|" /usr/share/quillmar/QUILLMAR.HLP \
  > ~/data/quillmar/QUILLMAR.HLP && grep -q "our own notes" ~/data/quillmar/QUILLMAR.HLP' ||
  fail "the archer could not make an own help file"
as_user mkdir -p "/home/$user/desktop"
as_user env XDG_DATA_HOME="/home/$user/data" PYTHONPATH="$shared" \
  timeout 120 /usr/bin/python3 "$shared/check_user_chart.py" "/home/$user/desktop" EDITED 99 "Wood arrows, our own notes" ||
  { cat "/home/$user/desktop/quillmar.log" 2>/dev/null; fail "the installed program did not show the archer's own chart and help file"; }

# 4. Purge it, and nothing of it stays.
pkill -KILL -u "$user" 2>/dev/null
userdel -r "$user" || fail "userdel $user failed"
user_made=""
id "$user" >/dev/null 2>&1 && fail "the test user $user is still there"
apt_get purge quillmar >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get purge failed"; }
dpkg-query -W -f='${Status}' quillmar 2>/dev/null | grep -q 'install\|config-files' && fail "quillmar is still known to dpkg"
[ -z "$(dpkg -L quillmar 2>/dev/null)" ] || fail "dpkg -L quillmar still lists files"
while read -r path; do
  case $path in *quillmar*) ;;
    *) continue ;; esac
  [ ! -e "$path" ] || fail "left behind after purge: $path"
done <"$work/files"
echo "check_package: installed, checked, used as an archer and purged; nothing left"
