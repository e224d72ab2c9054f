"""The desktop an archer sits at, for the end-to-end run: an X server (Xvfb) with a window manager
(openbox), a session bus with the accessibility bus on it (what a screen reader reads, through
pyatspi), the keyboard (xdotool), what the window manager says of the windows (xprop), pictures of
them (ImageMagick), the cards the CUPS-PDF queue writes (pdftotext), and a print service of the test's
own whose queue states the test may change.

Everything started here dies with the test: each child gets SIGTERM when the test's process goes,
however it goes, and every wait is a poll with a time limit."""

import ctypes
import os
import re
import shutil
import signal
import subprocess
import time

PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Failure(AssertionError):
    pass


def poll(what, probe, timeout=10.0, interval=0.05):
    """The first true value of probe() within timeout seconds, else a Failure naming what and the
    last value seen."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what} (last seen: {last!r})")
        time.sleep(interval)


def settle(probe, quiet=0.4, timeout=5.0, interval=0.05):
    """probe()'s value once it has stayed the same for quiet seconds (or when timeout runs out)."""
    deadline = time.monotonic() + timeout
    value = probe()
    since = time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(interval)
        now = probe()
        if now != value:
            value, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            break
    return value


def start(argv, env=None, cwd=None, log=None):
    return subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                            stdout=log or subprocess.DEVNULL,
                            stderr=subprocess.STDOUT if log else subprocess.DEVNULL,
                            preexec_fn=_die_with_parent)


def stop(process, grace=5.0):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def run(argv, env=None, check=True, timeout=20, input=None):
    done = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=timeout, input=input)
    if check and done.returncode != 0:
        raise Failure(f"{' '.join(argv)} failed ({done.returncode}): {done.stderr.strip()}")
    return done


def chart_lookup(tool, kind, charts, **choices):
    """What `quillmar-charts lookup KIND --charts CHARTS --CHOICE VALUE...` answers: its "Name: value"
    lines as a dict, with the tab-separated shaft rows under "rows" and the AMO line under "amo"."""
    argv = [tool, "lookup", kind, "--charts", charts]
    for name, value in choices.items():
        argv += [f"--{name.replace('_', '-')}", str(value)]
    fields, rows, amo = {}, [], None
    for line in run(argv).stdout.splitlines():
        if "\t" in line:
            rows.append(tuple(line.split("\t")))
        elif line.startswith("AMO Minimum"):
            amo = line
        elif ": " in line:
            name, value = line.split(": ", 1)
            fields[name] = value
    fields["rows"], fields["amo"] = rows, amo
    return fields


class Picture:
    """A window's picture as RGB rows, from ImageMagick's PPM."""

    def __init__(self, ppm):
        header = []
        pos = 0
        while len(header) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            header.append(ppm[pos:end])
            pos = end
        if header[0] != b"P6" or header[3] != b"255":
            raise Failure(f"unexpected picture header {header}")
        self.width, self.height = int(header[1]), int(header[2])
        self.data = ppm[pos + 1:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def share(self, test, left=0, top=0, width=None, height=None):
        """The share of the pixels of a rectangle for which test(r, g, b) holds."""
        width = self.width - left if width is None else width
        height = self.height - top if height is None else height
        hits = 0
        for y in range(top, min(top + height, self.height)):
            for x in range(left, min(left + width, self.width)):
                if test(*self.pixel(x, y)):
                    hits += 1
        return hits / max(1, width * height)


def is_navy(r, g, b):
    return r < 24 and g < 24 and 100 < b < 160


class Desktop:
    """Xvfb and openbox, for the length of a with-block."""

    def __init__(self, workdir, size="1024x768x24"):
        self.workdir = workdir
        self.size = size
        self.xvfb = self.wm = self.bus = self.a11y = None
        self.env = None

    def __enter__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", self.size, "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.workdir, "xvfb.log"), "w"), preexec_fn=_die_with_parent)
        os.close(write)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise Failure("Xvfb gave no display number (see xvfb.log)")
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        self.env = dict(os.environ, DISPLAY=":" + number.decode().strip(), XDG_RUNTIME_DIR=runtime)
        # The program speaks the desktop's language: the tests read its English, whatever the machine's.
        self.env["LANG"] = "C.UTF-8"
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
            self.env.pop(name, None)
        for name in ("WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"):
            self.env.pop(name, None)
        # A session bus and the accessibility bus on it: the boxes' texts are read as a screen reader
        # reads them.
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL,
                                    preexec_fn=_die_with_parent)
        address = self.bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.a11y = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                          env=self.env)
        # The program looks for the accessibility bus as it starts.
        poll("the accessibility bus", lambda: run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, check=False).returncode == 0, timeout=20)
        self.wm = start(["openbox", "--sm-disable"], env=self.env,
                        log=open(os.path.join(self.workdir, "openbox.log"), "w"))
        poll("the window manager", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.xprop_root(
            "_NET_SUPPORTING_WM_CHECK"), timeout=20)
        return self

    def __exit__(self, *exc):
        stop(self.wm)
        stop(self.a11y)
        stop(self.bus)
        stop(self.xvfb)

    # ---- what the window manager says
    def xprop_root(self, *atoms):
        return run(["xprop", "-root", *atoms], env=self.env, check=False).stdout

    def _ids(self, atom):
        text = self.xprop_root(atom)
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", text.split("#", 1)[-1])] if "#" in text else []

    def stacking(self):
        """The managed windows from bottom to top."""
        return self._ids("_NET_CLIENT_LIST_STACKING")

    def title(self, wid):
        done = run(["xdotool", "getwindowname", str(wid)], env=self.env, check=False)
        return done.stdout.rstrip("\n") if done.returncode == 0 else None

    def states(self, wid):
        text = run(["xprop", "-id", str(wid), "_NET_WM_STATE"], env=self.env, check=False).stdout
        return set(re.findall(r"_NET_WM_STATE_[A-Z_]+", text))

    def active(self):
        done = run(["xdotool", "getactivewindow"], env=self.env, check=False)
        return int(done.stdout) if done.returncode == 0 and done.stdout.strip() else None

    def windows(self):
        """(id, title, minimised) of the managed windows, bottom to top."""
        return [(w, self.title(w), "_NET_WM_STATE_HIDDEN" in self.states(w)) for w in self.stacking()]

    # ---- the keyboard
    def key(self, *keys):
        run(["xdotool", "key", "--delay", "40", *keys], env=self.env)

    def activate(self, wid):
        run(["xdotool", "windowactivate", "--sync", str(wid)], env=self.env, check=False)

    def minimise(self, wid):
        run(["xdotool", "windowminimize", "--sync", str(wid)], env=self.env)

    # ---- pictures and the boxes' texts
    def picture(self, wid):
        done = subprocess.run(["/usr/bin/import", "-window", str(wid), "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=20)
        if done.returncode != 0:
            raise Failure(f"import -window {wid} failed: {done.stderr.decode(errors='replace').strip()}")
        return Picture(done.stdout)

    def save_picture(self, wid, path):
        run(["/usr/bin/import", "-window", str(wid), path], env=self.env, check=False)

    def _pyatspi(self):
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        import pyatspi  # reads the bus addresses above when first imported

        return pyatspi

    def _windows(self, application, title):
        """The top-level windows of the application, as a screen reader finds them, of that title."""
        pyatspi = self._pyatspi()
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != application:
                continue
            for top in app:
                if top is not None and top.name == title:
                    yield top

    def _find(self, application, title, answer):
        """The first answer (not None) that answer(node) gives, depth first through the windows of that
        title; None when no node gives one."""
        for top in self._windows(application, title):
            stack = [top]
            while stack:
                node = stack.pop()
                found = answer(node)
                if found is not None:
                    return found
                stack.extend(c for c in node if c is not None)
        return None

    def focused(self, application, window):
        """What a screen reader says has the keyboard focus in the window of that title: (role, name,
        the name of its parent), or None."""
        pyatspi = self._pyatspi()

        def answer(node):
            # A list's chosen item says it is focused whether or not its list is.
            if node.getRoleName() != "list item" and node.getState().contains(pyatspi.STATE_FOCUSED):
                parent = node.parent
                return node.getRoleName(), node.name, parent.name if parent is not None else None
            return None

        return self._find(application, window, answer)

    def tree(self, application, window):
        """What a screen reader finds in the window of that title, in order: dicts of role, name, the
        parent's name, whether it is enabled and on screen, and the text of a text field."""
        pyatspi = self._pyatspi()
        nodes = []

        def walk(node, parent):
            state = node.getState()
            role = node.getRoleName()
            text = None
            if role == "text":
                try:
                    field = node.queryText()
                    text = field.getText(0, field.characterCount)
                except NotImplementedError:
                    pass
            nodes.append({"role": role, "name": node.name, "parent": parent,
                          "enabled": state.contains(pyatspi.STATE_SENSITIVE),
                          "showing": state.contains(pyatspi.STATE_SHOWING), "text": text})
            for child in node:
                if child is not None:
                    walk(child, node.name)

        for top in self._windows(application, window):
            walk(top, None)
            return nodes
        return None

    def text_at_caret(self, application, window, name):
        """The line at the caret of the text named name in the top-level window a screen reader
        names window: where a reader starts reading."""

        def answer(node):
            if node.name != name:
                return None
            try:
                text = node.queryText()
            except NotImplementedError:
                return None
            return text.getText(text.caretOffset, text.characterCount).split("\n", 1)[0].strip()

        return self._find(application, window, answer)

    def box_text(self, application, caption):
        """The text of a message box, as a screen reader reads it: the description of the alert
        named by the caption, or else the text of its label."""

        def answer(node):
            if node.getRoleName() in ("alert", "dialog") and node.description:
                return node.description
            if node.getRoleName() == "label" and node.name:
                return node.name
            return None

        return self._find(application, caption, answer)


class Cards:
    """The cards the CUPS-PDF queue writes as $HOME/PDF/QUILLMAR-job_N.pdf, in job order. Cards that
    were there before are left alone; the ones this run made are removed by clean()."""

    def __init__(self, folder, env=None):
        self.folder = folder
        self.env = env
        self.seen = set(self._names())
        self.made = []

    def _names(self):
        try:
            return {n for n in os.listdir(self.folder) if re.fullmatch(r"QUILLMAR-job_\d+\.pdf", n)}
        except FileNotFoundError:
            return set()

    def _new(self):
        return sorted(self._names() - self.seen, key=lambda n: int(re.search(r"\d+", n).group()))

    def pending(self):
        """True while the print service holds a job not yet done."""
        return bool(run(["lpstat", "-o"], env=self.env, check=False).stdout.strip())

    def busy(self):
        return self.pending() or bool(self._new())

    def take(self, what, timeout=30, at_least_one=True):
        """The texts (pdftotext -layout) of the cards written since the last take, oldest first, once
        at least one has come (if asked) and the queue has finished every job it holds. Jobs of
        others on a shared queue only make it wait: their cards have other names."""
        if at_least_one:
            poll(f"a card ({what})", self._new, timeout=timeout)
        poll(f"the print queue to finish its jobs ({what})", lambda: not self.pending(), timeout=timeout)
        texts = []
        for name in self._new():
            self.seen.add(name)
            path = os.path.join(self.folder, name)
            self.made.append(path)

            def text():
                done = run(["pdftotext", "-layout", path, "-"], check=False)
                return done.stdout if done.returncode == 0 and done.stdout.strip() else None

            texts.append(poll(f"the card {name} to be readable", text, timeout=15))
        return texts

    def clean(self):
        # A job still in the queue would leave its card behind.
        try:
            poll("the print queue to finish", lambda: not self.pending(), timeout=15)
        except Failure:
            pass
        for path in self.made + [os.path.join(self.folder, n) for n in self._new()]:
            try:
                os.remove(path)
            except FileNotFoundError:
                pass


def copy_charts(source, target, names=("QUILLMAR.DA1", "QUILLMAR.DA2", "QUILLMAR.DA3", "QUILLMAR.HLP")):
    os.makedirs(target, exist_ok=True)
    for name in names:
        shutil.copyfile(os.path.join(source, name), os.path.join(target, name))


class PrivateQueue:
    """A print service of the test's own: cupsd with its own configuration, spool and socket in a
    temporary folder, and one queue "E2E" that is the default printer. The queue's device is
    /dev/null; the service keeps each job's document in its spool, and the card is read from there.
    Its queue states are the test's to change without touching the shared service."""

    QUEUE = "E2E"

    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "cups.sock")
        self.env = dict(os.environ, CUPS_SERVER=self.socket)
        self.spool = os.path.join(folder, "spool")
        self.seen = set()
        self.process = None

    def start(self):
        for name in ("root", "spool", "cache", "state", "tmp", "log"):
            os.makedirs(os.path.join(self.folder, name), exist_ok=True)
        os.chmod(self.folder, 0o755)
        files = os.path.join(self.folder, "cups-files.conf")
        with open(files, "w") as out:
            for directive, name in [("ServerRoot", "root"), ("RequestRoot", "spool"), ("CacheDir", "cache"),
                                    ("StateDir", "state"), ("TempDir", "tmp"), ("ErrorLog", "log/error_log"),
                                    ("AccessLog", "log/access_log"), ("PageLog", "log/page_log")]:
                out.write(f"{directive} {os.path.join(self.folder, name)}\n")
            out.write("FileDevice Yes\n")
        config = os.path.join(self.folder, "cupsd.conf")
        with open(config, "w") as out:
            out.write(f"Listen {self.socket}\nLogLevel info\nBrowsing No\nWebInterface No\n"
                      "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
        self.process = start(["/usr/sbin/cupsd", "-f", "-c", config, "-s", files],
                             log=open(os.path.join(self.folder, "log", "cupsd.out"), "w"))
        poll("the test's own cupsd", lambda: "is running" in self.lpstat("-r"), timeout=20)
        self.add(self.QUEUE)
        self.admin("lpadmin", "-d", self.QUEUE)

    def stop(self):
        stop(self.process)

    def lpstat(self, *args):
        return run(["lpstat", *args], env=self.env, check=False).stdout

    def admin(self, *argv):
        run(list(argv), env=self.env)

    def add(self, queue):
        self.admin("lpadmin", "-p", queue, "-v", "file:///dev/null", "-E")

    def _documents(self):
        try:
            names = os.listdir(self.spool)
        except FileNotFoundError:
            return []
        return sorted((n for n in names if re.fullmatch(r"d\d+-001", n) and n not in self.seen),
                      key=lambda n: int(n[1:].split("-")[0]))

    def pending(self):
        return bool(self.lpstat("-o").strip())

    def busy(self):
        return bool(self._documents())

    def take(self, what, timeout=30, at_least_one=True):
        """The texts of the documents of the jobs sent since the last take, once every job is done."""
        if at_least_one:
            poll(f"a job ({what})", self._documents, timeout=timeout)
        poll(f"the test's queue to finish its jobs ({what})", lambda: not self.pending(), timeout=timeout)
        texts = []
        for name in self._documents():
            self.seen.add(name)
            texts.append(run(["pdftotext", "-layout", os.path.join(self.spool, name), "-"]).stdout)
        return texts
