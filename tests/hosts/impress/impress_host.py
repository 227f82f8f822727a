#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The vantile developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The plug-in inside LibreOffice Impress, driven as a user would: the extension
installed with unopkg into a private profile, Impress started on a deck under Xvfb with
a window manager, the File menu's command dispatched over a UNO socket, the dialog's
controls clicked on the screen. With --vcl qt5 or kf5 the plug-in runs inside LibreOffice; with
another interface (gtk3, gen) in the extension's companion program.

impress_host.py (--install-dir DIR | --build-dir DIR) --deck DECK [--work-dir DIR] [--vcl qt5|kf5|gtk3|gen]
                [--installed-as unopkg|bundled]
                [--tools DIR] [--reference-export PROGRAM] [--screenshots DIR]
                [--language zh_CN.UTF-8] [--min-psnr DB] [--bench]
"""
import argparse
import glob
import json
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import zipfile

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

# LibreOffice's interfaces built on Qt 5, inside which the plug-in runs without the companion.
QT_INTERFACES = ("qt5", "kf5")
DIALOG_TITLES = ("Export as picture deck", "Export Vantile", "输出图片PPT")
MESSAGE_TITLE = "Export to picture presentation"
SIGN_IN_TITLES = ("Sign in", "登录")
SIGNED_IN_USER = "tester"


class Failure(Exception):
    pass


STARTED = time.monotonic()


def log(*words):
    print("impress_host: %5.1f s:" % (time.monotonic() - STARTED), *words, flush=True)


def wait_for(what, probe, timeout, step=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out after %d s waiting for %s" % (timeout, what))
        time.sleep(step)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Session:
    """Xvfb, a window manager and one soffice, all ended on exit."""

    def __init__(self, args):
        self.args = args
        self.processes = []
        self.work = os.path.abspath(args.work_dir)
        shutil.rmtree(self.work, ignore_errors=True)
        for sub in ("home", "profile", "deck", "tmp"):
            os.makedirs(os.path.join(self.work, sub))
        # unopkg refuses to install for a user as root; so do it, and run Impress, as nobody.
        self.user = []
        if os.getuid() == 0:
            self.user = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
            for root, dirs, files in os.walk(self.work):
                for name in dirs + files + [""]:
                    os.chown(os.path.join(root, name), 65534, 65534)
        self.env = dict(os.environ)
        for key in list(self.env):
            if key.startswith("VANTILE_") or key.startswith("QT_") or key.startswith("SAL_"):
                del self.env[key]
        self.env.update({
            "HOME": os.path.join(self.work, "home"),
            "TMPDIR": os.path.join(self.work, "tmp"),
            "LANG": args.language, "LC_ALL": args.language, "LANGUAGE": args.language.split(".")[0],
            "VANTILE_EVENTS_FILE": os.path.join(self.work, "home", "events.jsonl"),
            "VANTILE_TEST_LOCATE_FILE": os.path.join(self.work, "home", "located"),
        })
        # Compared picture by picture with the reference host's export, so both keep PNGs.
        if not args.bench:
            self.env["VANTILE_LOSSLESS_PICTURES"] = "true"
        self.profile_url = "file://" + os.path.join(self.work, "profile")
        self.cores = ["taskset", "-c", "0-%d" % (args.cores - 1)] if args.cores else []

    def start(self, command, **kwargs):
        process = subprocess.Popen(command, env=self.env, **kwargs)
        self.processes.append(process)
        return process

    def as_user(self, command):
        return self.user + command

    def start_display(self):
        # With other X servers starting beside it, the one chosen may lose its display
        # number; another one then gets another number.
        said = os.path.join(self.work, "xvfb.log")
        for attempt in range(3):
            read, write = os.pipe()
            server = self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1600x1000x24", "-ac",
                                 "-nolisten", "tcp"], pass_fds=[write], stderr=open(said, "w"))
            os.close(write)
            # Up to its newline: Xvfb may write that apart, and ends when it cannot.
            number = b""
            while not number.endswith(b"\n"):
                chunk = os.read(read, 32)
                if not chunk:
                    break
                number += chunk
            number = number.decode().strip()
            os.close(read)
            self.env["DISPLAY"] = ":" + number
            reachable = lambda: server.poll() is None and subprocess.run(
                ["xdotool", "getdisplaygeometry"], env=self.env, capture_output=True).returncode == 0
            try:
                wait_for("the X server", reachable, 10, 0.1)
                break
            except Failure as failure:
                server.kill()
                if attempt == 2:
                    raise Failure("%s (display %r): %s" % (failure, number, open(said).read()[-1000:]))
        manager = shutil.which("openbox") or shutil.which("xfwm4")
        if not manager:
            raise Failure("no window manager (openbox or xfwm4)")
        self.start([manager], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)

    def write_host_settings(self, text):
        """The host settings file both hosts read, in the user's configuration folder."""
        folder = os.path.join(self.work, "home", ".config")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "vantile-host.conf"), "w") as settings:
            settings.write(text)
        if self.user:
            for path in (folder, os.path.join(folder, "vantile-host.conf")):
                os.chown(path, 65534, 65534)

    def sign_in(self, user):
        """As the extension's account menu does: the user is kept in the profile."""
        folder = os.path.join(self.work, "profile", "user", "vantile")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "account.ini"), "w") as account:
            account.write("[account]\nuser=%s\n" % user)
        if self.user:
            for path in (os.path.dirname(folder), folder, os.path.join(folder, "account.ini")):
                os.chown(path, 65534, 65534)

    def install_extension(self, oxt):
        started = time.monotonic()
        subprocess.run(self.as_user(["unopkg", "add", "--suppress-license", "-env:UserInstallation=" + self.profile_url,
                                     oxt]), env=self.env, check=True, timeout=120)
        listed = subprocess.run(self.as_user(["unopkg", "list", "-env:UserInstallation=" + self.profile_url]),
                                env=self.env, check=True, timeout=120, capture_output=True, text=True).stdout
        if "vnd.vantile.impress" not in listed:
            raise Failure("unopkg does not list the extension:\n" + listed)
        log("extension installed in %.1f s" % (time.monotonic() - started))

    def start_impress(self, deck, vcl, bundled=None):
        """With bundled, the folder of extensions that come with the installation, as the
        package installs them under LibreOffice's share/extensions."""
        self.port = free_port()
        env = dict(self.env, SAL_USE_VCLPLUGIN=vcl)
        where = ["-env:BUNDLED_EXTENSIONS=" + uno.systemPathToFileUrl(bundled)] if bundled else []
        self.soffice = subprocess.Popen(self.cores + self.as_user([
            "soffice", "--impress", "--norestore", "--nologo", "--nofirststartwizard",
            "-env:UserInstallation=" + self.profile_url] + where + [
            "--accept=socket,host=127.0.0.1,port=%d;urp;StarOffice.ComponentContext" % self.port, deck]),
            env=env, stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.work, "soffice.log"), "w"))
        self.processes.append(self.soffice)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        url = "uno:socket,host=127.0.0.1,port=%d;urp;StarOffice.ComponentContext" % self.port

        def connect():
            if self.soffice.poll() is not None:
                raise Failure("soffice ended with %s before it could be reached" % self.soffice.returncode)
            try:
                return resolver.resolve(url)
            except NoConnectException:
                return None
        self.context = wait_for("soffice's UNO socket", connect, 120, 0.25)
        self.desktop = self.context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", self.context)
        deck_url = uno.systemPathToFileUrl(deck)
        self.model = wait_for("the deck open in Impress", lambda: self.document(deck_url), 120, 0.25)

    def document(self, url):
        components = self.desktop.Components.createEnumeration()
        while components.hasMoreElements():
            component = components.nextElement()
            if getattr(component, "URL", None) == url and component.CurrentController:
                return component
        return None

    def office_language(self):
        """LibreOffice's interface language, as it chose it at start (en-US where only its
        English language pack is installed, whatever the system's language)."""
        provider = self.context.ServiceManager.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", self.context)
        node = provider.createInstanceWithArguments("com.sun.star.configuration.ConfigurationAccess", (
            PropertyValue(Name="nodepath", Value="/org.openoffice.Setup/L10N"),))
        return node.getByName("ooLocale")

    def component_urls(self):
        urls = []
        components = self.desktop.Components.createEnumeration()
        while components.hasMoreElements():
            urls.append(getattr(components.nextElement(), "URL", ""))
        return sorted(urls)

    def office_pids(self):
        """LibreOffice's own process, behind the soffice script."""
        found = subprocess.run(["pgrep", "-f", "soffice.bin.*" + self.profile_url], capture_output=True, text=True)
        return found.stdout.split()

    def companions(self):
        """The extension's companion programs LibreOffice started."""
        found = []
        for pid in self.office_pids():
            found += subprocess.run(["pgrep", "-P", pid, "-f", "vantile-impress-companion"], capture_output=True,
                                    text=True).stdout.split()
        return found

    def channels(self, pid):
        """The pipes and sockets the process holds open, each named by its inode."""
        folder = "/proc/%s/fd" % pid
        held = set()
        for fd in os.listdir(folder):
            try:
                target = os.readlink(os.path.join(folder, fd))
            except OSError:  # closed meanwhile
                continue
            if target.startswith(("pipe:", "socket:")):
                held.add(target)
        return held

    def shared_channels(self, companions):
        """The pipes and sockets of LibreOffice's process the companion programs have a
        copy of: one kept open stops LibreOffice from seeing the other end close. Under
        its X11 interface, LibreOffice hung as it quit on a pipe of its own the companion
        held."""
        office = set()
        for pid in self.office_pids():
            office |= self.channels(pid)
        shared = set()
        for pid in companions:
            shared |= self.channels(pid) & office
        return sorted(shared)

    def memory_kb(self, field):
        """VmRSS or VmHWM of LibreOffice's own process and of its companion program."""
        total = 0
        for pid in self.office_pids() + self.companions():
            for line in open("/proc/%s/status" % pid):
                if line.startswith(field + ":"):
                    total += int(line.split()[1])
        return total

    def check_interface(self, vcl):
        """LibreOffice falls back to another interface, without a word, when the one asked
        for is not installed."""
        plugin = "libvclplug_%slo.so" % vcl
        for pid in self.office_pids():
            if plugin in open("/proc/%s/maps" % pid).read():
                return
        raise Failure("LibreOffice does not run with its %s interface (%s not loaded)" % (vcl, plugin))

    def dispatch(self, command, **arguments):
        helper = self.context.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", self.context)
        frame = self.model.CurrentController.Frame
        values = []
        for name, value in arguments.items():
            values.append(PropertyValue(Name=name, Value=value))
        helper.executeDispatch(frame, command, "", 0, tuple(values))

    def xdotool(self, *words, check=True):
        result = subprocess.run(["xdotool"] + list(words), env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure("xdotool %s: %s" % (" ".join(words), result.stderr.strip()))
        return result.stdout.split()

    def visible_windows(self, title):
        # Compared here: xdotool's own pattern matching misses names that are not ASCII.
        found = []
        for window in self.xdotool("search", "--onlyvisible", "--name", ".", check=False):
            name = subprocess.run(["xdotool", "getwindowname", window], env=self.env, capture_output=True,
                                  text=True).stdout.strip()
            if name == title:
                found.append(window)
        return found

    def dialog_window(self):
        for title in DIALOG_TITLES:
            found = self.visible_windows(title)
            if found:
                return found[0]
        return None

    def locate(self, name):
        located = os.path.join(self.work, "home", "located")
        if os.path.exists(located):
            os.remove(located)
        self.dispatch("vnd.vantile:test-locate", Name=name)
        wait_for("the host to locate " + name, lambda: os.path.exists(located), 10)
        words = open(located).read().split()
        return [int(w) for w in words] if words else None

    def click(self, name, timeout=30):
        where = wait_for(name + " on the screen", lambda: self.locate(name), timeout, 0.2)
        # The window manager may still move a window it has just mapped.
        while True:
            time.sleep(0.3)
            settled = wait_for(name + " on the screen", lambda: self.locate(name), timeout, 0.2)
            if settled == where:
                break
            where = settled
        x, y, width, height = where
        self.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2))
        self.xdotool("click", "1")

    def transient_parent_name(self, window):
        """The title of the window the window manager keeps this one above."""
        said = subprocess.run(["xprop", "-id", window, "WM_TRANSIENT_FOR"], env=self.env, capture_output=True,
                              text=True).stdout
        parent = said.split("window id # ")[-1].strip() if "window id # " in said else ""
        return self.xdotool("getwindowname", parent, check=False) if parent else []

    def colours(self, rect):
        """How many colours the screen shows within the rectangle."""
        x, y, width, height = rect
        said = subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "png:-"],
                              env=self.env, capture_output=True)
        return int(subprocess.run(["identify", "-format", "%k", "png:-"], input=said.stdout,
                                  capture_output=True).stdout or 0)

    def screenshot(self, name):
        if not self.args.screenshots:
            return
        os.makedirs(self.args.screenshots, exist_ok=True)
        path = os.path.join(self.args.screenshots, name + ".png")
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def terminate(self):
        try:
            return self.desktop.terminate()
        except Exception:  # the bridge goes with the process
            return True

    def impress_windows(self):
        windows = [w for w in self.xdotool("search", "--onlyvisible", "--class", "libreoffice", check=False)
                   if self.xdotool("getwindowname", w, check=False)]
        if not windows:
            raise Failure("no window of Impress")
        return windows

    def quit(self):
        """As a user quits: Ctrl+Q in Impress's window. A terminate() over the bridge may
        hang for good in LibreOffice's Qt interface when the machine is loaded: it waits on
        the bridge's thread for the main thread to handle events, which misses the call."""
        self.xdotool("windowactivate", "--sync", self.impress_windows()[0], check=False)
        self.xdotool("key", "ctrl+q")
        try:
            self.soffice.wait(60)
        except subprocess.TimeoutExpired:
            raise Failure("LibreOffice did not quit on Ctrl+Q")

    def end(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        # LibreOffice started as nobody may leave its helper processes behind.
        if self.user:
            subprocess.run(["pkill", "-u", "65534", "-f", self.profile_url], check=False)


def events(session):
    path = session.env["VANTILE_EVENTS_FILE"]
    if not os.path.exists(path):
        return []
    return [json.loads(line) for line in open(path, encoding="utf-8") if line.strip()]


def slide_pictures(pptx):
    """The background picture of each slide, in order, as bytes."""
    with zipfile.ZipFile(pptx) as package:
        names = package.namelist()
        count = len([n for n in names if n.startswith("ppt/slides/slide") and n.endswith(".xml")])
        pictures = []
        for number in range(1, count + 1):
            rels = package.read("ppt/slides/_rels/slide%d.xml.rels" % number).decode()
            target = rels.split('Target="../media/')[1].split('"')[0]
            pictures.append((target, package.read("ppt/media/" + target)))
        return pictures


# What the test changes in the live document, unsaved, before it exports: a push after
# 3 s on slide 1 with a web link on its first shape, a jump to the last slide on slide 2,
# a mail link in the text of slide 3's title, a link to a file on slide 4 (which must not
# come along), a title, and a looping show.
LINK_ADDRESS = "https://example.org/vantile?from=impress"
MAIL_ADDRESS = "mailto:team@example.org"
FILE_ADDRESS = "file:///etc/passwd"
TITLE = "Quarterly figures \u2013 draft"
# A density other than the default, set in the host settings file: the sample's slides are
# 13.33 inches wide.
PICTURE_DPI = 96
PICTURE_WIDTH = 1280


def edit_show_state(model):
    def constant(name):
        return uno.getConstantByName("com.sun.star.animations." + name)
    first = model.DrawPages.getByIndex(0)
    first.TransitionType = constant("TransitionType.PUSHWIPE")
    first.TransitionSubtype = constant("TransitionSubType.FROMBOTTOM")
    first.TransitionDuration = 1.25
    first.Change = 1
    first.HighResDuration = 3.0
    shape = first.getByIndex(0)
    shape.OnClick = uno.Enum("com.sun.star.presentation.ClickAction", "DOCUMENT")
    shape.Bookmark = LINK_ADDRESS
    button = model.DrawPages.getByIndex(1).getByIndex(0)
    button.OnClick = uno.Enum("com.sun.star.presentation.ClickAction", "LASTPAGE")
    title = model.DrawPages.getByIndex(2).getByIndex(0)
    field = model.createInstance("com.sun.star.text.textfield.URL")
    field.URL = MAIL_ADDRESS
    field.Representation = title.String
    words = title.Text.createTextCursor()
    words.gotoStart(False)
    words.gotoEnd(True)
    title.Text.insertTextContent(words, field, True)
    model.DrawPages.getByIndex(3).getByIndex(0).OnClick = uno.Enum("com.sun.star.presentation.ClickAction", "DOCUMENT")
    model.DrawPages.getByIndex(3).getByIndex(0).Bookmark = FILE_ADDRESS
    model.DocumentProperties.Title = TITLE
    model.Presentation.IsEndless = True
    # Kept, but not flagged, so that quitting at the end asks nothing.
    model.setModified(False)
    return {1: (shape.Position, shape.Size), 2: (button.Position, button.Size), 3: (title.Position, title.Size)}


def check_show_state(output, areas):
    """The edits came into the picture deck: read from its XML."""
    with zipfile.ZipFile(output) as package:
        def part(name):
            return package.read(name).decode()
        first, second = part("ppt/slides/slide1.xml"), part("ppt/slides/slide2.xml")
        for needed, where, what in (('<p:push dir="u"', first, "the push up"), ('advTm="3000"', first, "3 s"),
                                    ('jump=lastslide', second, "the jump to the last slide"),
                                    (LINK_ADDRESS.replace("&", "&amp;"), part("ppt/slides/_rels/slide1.xml.rels"),
                                     "the web link"),
                                    (MAIL_ADDRESS, part("ppt/slides/_rels/slide3.xml.rels"), "the link in the text"),
                                    ("<dc:title>%s</dc:title>" % TITLE, part("docProps/core.xml"), "the title"),
                                    ('loop="1"', part("ppt/presProps.xml"), "the loop")):
            if needed not in where:
                raise Failure("the export lost %s: no %r" % (what, needed))
        if "file:" in part("ppt/slides/_rels/slide4.xml.rels") or "hlink" in part("ppt/slides/slide4.xml"):
            raise Failure("the link to a file came into the export")
        # Impress keeps 1/100 mm (360 EMU); a side near a whole point is taken as one. A
        # link on a shape covers the shape; one on words (slide 3's) lies over them, inside it.
        for number, (position, size) in areas.items():
            wanted = [v * 360 for v in (position.X, position.Y, size.Width, size.Height)]
            link = re.search(r'<p:sp>(?:(?!</p:sp>).)*hlink(?:(?!</p:sp>).)*</p:sp>', part("ppt/slides/slide%d.xml" % number))
            found = link and re.search(r'<a:off x="(\d+)" y="(\d+)"/><a:ext cx="(\d+)" cy="(\d+)"/>', link.group(0))
            place = found and [int(v) for v in found.groups()]
            if number == 3:
                # The drawing gives its rectangles in whole points.
                slack = 12700
                right = place and place[2] < wanted[2] and place[0] >= wanted[0] - slack and place[1] >= wanted[1] - slack \
                    and place[0] + place[2] <= wanted[0] + wanted[2] + slack \
                    and place[1] + place[3] <= wanted[1] + wanted[3] + slack
            else:
                right = place and all(abs(v - w) < 360 for v, w in zip(place, wanted))
            if not right:
                raise Failure("slide %d's link area is at %s, not at %s" % (number, place, wanted))
    log("transition, timing, links, title and loop kept")


def judge(args, session, output, deck):
    tools = args.tools
    checked = subprocess.run([os.path.join(tools, "pptx-check"), "--picture-deck", output],
                             capture_output=True, text=True)
    if checked.returncode != 0:
        raise Failure("pptx-check --picture-deck:\n" + checked.stdout + checked.stderr)
    log(checked.stdout.strip())
    inspected = json.loads(subprocess.run([os.path.join(tools, "pptx-inspect"), output], check=True,
                                          capture_output=True, text=True).stdout)
    reference_dir = os.path.join(session.work, "reference")
    os.makedirs(reference_dir)
    # In Impress's language: LibreOffice draws a family that is not installed in a face it
    # picks for the language of the user.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", VANTILE_LOSSLESS_PICTURES="true",
               HOME=os.path.join(session.work, "home"),
               **{key: session.env[key] for key in ("LANG", "LC_ALL", "LANGUAGE")})
    started = time.monotonic()
    warned = subprocess.run([args.reference_export, "--dir", reference_dir, deck], check=True, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True).stderr
    log("reference host's export took %.2f s" % (time.monotonic() - started))
    # Both hosts name the families the pictures were drawn without.
    replaced = re.findall(r"warning: (fonts replaced by other families: .*)", warned)
    told = open(os.path.join(session.work, "soffice.log"), errors="replace").read()
    for line in replaced:
        if "%s: %s" % (os.path.basename(deck), line) not in told:
            raise Failure("the reference host's export says %r, Impress's does not" % line)
    if replaced:
        log("both name the fonts replaced: %s" % "; ".join(replaced))
    reference = glob.glob(os.path.join(reference_dir, "*.pptx"))[0]
    expected = json.loads(subprocess.run([os.path.join(tools, "pptx-inspect"), reference], check=True,
                                         capture_output=True, text=True).stdout)
    # The link areas added in Impress are shapes the reference host's export has not.
    for number in range(3):
        expected["slides"][number]["shapes"] += 1
    for key in ("slideCount", "slideSize", "slides"):
        if key in expected and inspected.get(key) != expected.get(key):
            raise Failure("POI sees %s %s in Impress's export, %s in the reference host's"
                          % (key, inspected.get(key), expected.get(key)))
    ours, theirs = slide_pictures(output), slide_pictures(reference)
    if len(ours) != len(theirs):
        raise Failure("%d slides against %d" % (len(ours), len(theirs)))
    pictures = os.path.join(session.work, "pictures")
    os.makedirs(pictures)
    worst = float("inf")
    for number, ((_, a), (_, b)) in enumerate(zip(ours, theirs), 1):
        if a == b:
            continue
        pa, pb = os.path.join(pictures, "a%d.png" % number), os.path.join(pictures, "b%d.png" % number)
        open(pa, "wb").write(a)
        open(pb, "wb").write(b)
        # LibreOffice lays text out a little wider with its Qt interface than without a
        # display: the same slide drawn both ways is 26-29 dB apart where it has text.
        # Slide 3's title became a link in Impress, which lays it out anew: a title that
        # fills a line moves by a few pixels (23 dB on HandoutExample's).
        least = min(20, args.min_psnr) if number == 3 else args.min_psnr
        said = subprocess.run([os.path.join(tools, "image-diff"), "--min-psnr", str(least), pa, pb],
                              capture_output=True, text=True)
        if said.returncode != 0:
            raise Failure("slide %d: %s" % (number, said.stdout + said.stderr))
        worst = min(worst, float(said.stdout.split("psnr=")[1].split()[0]))
    log("slide pictures against the reference host's: lowest PSNR %s dB" % worst)


def type_sign_in(session, user):
    """Nobody is signed in: Start opens the host's sign-in box, which takes the name typed
    into it, key by key, and the export goes on."""
    box = wait_for("the sign-in box", lambda: next(
        (w for title in SIGN_IN_TITLES for w in session.visible_windows(title)), None), 30)
    wait_for("the sign-in box to have the keys", lambda: session.xdotool("getactivewindow", check=False) == [box], 30)
    session.screenshot("04-sign-in")
    session.xdotool("type", "--delay", "40", user)
    session.xdotool("key", "Return")
    account = os.path.join(session.work, "profile", "user", "vantile", "account.ini")

    def signed_in():
        kept = re.search(r"^user=(.*)$", open(account).read(), re.M) if os.path.exists(account) else None
        return kept.group(1) if kept else None
    try:
        wait_for("the user signed in", lambda: signed_in() == user, 30)
    except Failure:
        raise Failure("the sign-in box took %r of the %r typed into it" % (signed_in(), user))
    log("signed in as %s by typing" % user)


def run_dialog(args, session, deck):
    areas = None if args.bench else edit_show_state(session.model)
    session.screenshot("01-impress")
    before = session.component_urls()
    rss_before = session.memory_kb("VmRSS")
    started = time.monotonic()
    if args.bench:
        session.dispatch("vnd.vantile:export")
    else:
        # The extension's shortcut, typed into Impress's window: GTK takes no keys sent to a window.
        session.xdotool("windowactivate", "--sync", session.impress_windows()[0])
        session.xdotool("key", "ctrl+shift+e")
    dialog = wait_for("the dialog", session.dialog_window, 60, 0.01)
    shown = time.monotonic() - started
    # Kept above Impress's frame by the window manager, in-process or from the companion.
    parent = " ".join(session.transient_parent_name(dialog))
    if os.path.basename(deck) not in parent:
        raise Failure("the dialog is not kept above Impress's frame, but above %r" % parent)
    # In LibreOffice's interface language, as the extension's menu items, whichever path shows it.
    language = session.office_language()
    wanted = DIALOG_TITLES[2] if language.startswith("zh") else DIALOG_TITLES[0]
    if session.xdotool("getwindowname", dialog, check=False) != wanted.split():
        raise Failure("the dialog is titled %r in LibreOffice whose interface speaks %r, not %r"
                      % (" ".join(session.xdotool("getwindowname", dialog, check=False)), language, wanted))
    companions = session.companions()
    if (args.vcl in QT_INTERFACES) == bool(companions):
        raise Failure("with the %s interface, companion programs %s" % (args.vcl, companions))
    shared = session.shared_channels(companions)
    if shared:
        raise Failure("the companion program holds LibreOffice's own %s" % ", ".join(shared))
    # The host answers on LibreOffice's main thread, so once the previews are drawn.
    session.locate("startButton")
    responsive = time.monotonic() - started
    log("command -> dialog shown: %.3f s, answering again: %.3f s" % (shown, responsive))
    # A preview not drawn is a box of one or two colours.
    for name in ("slideThumbnail1", "slideThumbnail2"):
        where = session.locate(name)
        wait_for(name + " to show its slide", lambda: where and session.colours(where) >= 8, 10, 0.2)
    time.sleep(0.5)
    session.screenshot("02-dialog")

    # Impress takes no input while the dialog is open: neither its menu nor Ctrl+N.
    impress = session.xdotool("search", "--onlyvisible", "--class", "libreoffice")
    impress = [w for w in impress if w != dialog]
    if impress:
        geometry = dict(line.split("=") for line in session.xdotool("getwindowgeometry", "--shell", impress[0]))
        session.xdotool("mousemove", "--sync", str(int(geometry["X"]) + 20), str(int(geometry["Y"]) + 12))
        session.xdotool("click", "1")
        session.xdotool("key", "--window", impress[0], "ctrl+n")
        time.sleep(1.5)
        session.screenshot("03-menu-refused")
    if session.component_urls() != before:
        raise Failure("Impress opened a document while the dialog was open: %s" % session.component_urls())
    if not session.dialog_window():
        raise Failure("the dialog went away after clicks on Impress")
    if session.terminate():
        raise Failure("LibreOffice agreed to quit under the open dialog")
    try:
        session.model.close(True)
        raise Failure("the deck closed under the open dialog")
    except uno.getClass("com.sun.star.util.CloseVetoException"):
        pass
    if session.soffice.poll() is not None:
        raise Failure("LibreOffice ended under the open dialog")

    deck_dir = os.path.dirname(deck)
    stem = os.path.splitext(os.path.basename(deck))[0]
    if not args.bench:
        # With the defaults, the copy goes to the cloud disk of the user signed in in Impress.
        session.click("cloudRadio")
    started = time.monotonic()
    session.click("startButton")
    if not args.bench:
        type_sign_in(session, SIGNED_IN_USER)

    def output():
        found = [p for p in glob.glob(os.path.join(deck_dir, stem + "_*.pptx"))]
        return found[0] if found else None
    exported = wait_for("the export", output, args.timeout)
    session.locate("viewDocumentButton") or wait_for("the success page", lambda: session.locate("viewDocumentButton"),
                                                      args.timeout, 0.1)
    exported_s = time.monotonic() - started
    log("Start -> success page: %.3f s" % exported_s)
    if args.bench:
        reference_dir = os.path.join(session.work, "reference")
        os.makedirs(reference_dir)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=os.path.join(session.work, "home"))
        env.pop("VANTILE_LOSSLESS_PICTURES", None)
        clock = time.monotonic()
        subprocess.run(session.cores + [args.reference_export, "--dir", reference_dir, deck], check=True, env=env,
                       stdout=subprocess.DEVNULL)
        print("BENCH deck=%s dialog_shown_s=%.3f previews_drawn_s=%.3f start_to_success_s=%.3f vantile_export_s=%.3f "
              "impress_rss_before_mb=%d impress_peak_rss_mb=%d"
              % (os.path.basename(deck), shown, responsive, exported_s, time.monotonic() - clock, rss_before // 1024,
                 session.memory_kb("VmHWM") // 1024), flush=True)
        return
    session.screenshot("05-success")
    cloud_disk = os.path.join(session.work, "home", ".local", "share", "vantile-host", "clouddisk")
    backed_up = [os.path.join(root, name) for root, _, names in os.walk(cloud_disk) for name in names]
    if [os.path.basename(p) for p in backed_up] != [os.path.basename(exported)]:
        raise Failure("the cloud disk holds %s, not the export" % backed_up)
    # The host settings file of the reference host applies in Impress too.
    width = struct.unpack(">I", slide_pictures(exported)[0][1][16:20])[0]
    if width != PICTURE_WIDTH:
        raise Failure("the first slide's picture is %d pixels wide, not %d as picture_dpi=%d gives"
                      % (width, PICTURE_WIDTH, PICTURE_DPI))

    log("viewing the export")
    session.click("viewDocumentButton")
    exported_url = uno.systemPathToFileUrl(exported)
    wait_for("the export open in Impress", lambda: session.document(exported_url), 60, 0.2)
    wait_for("the dialog to close", lambda: not session.dialog_window(), 30)
    time.sleep(1)
    session.screenshot("06-result-in-impress")

    # The toolbar's button opens it too; closed from its title bar, it is gone for good.
    session.model = session.document(exported_url)
    log("opening the dialog from the toolbar")
    session.dispatch("vnd.vantile:export-toolbar")
    dialog = wait_for("the dialog from the toolbar", session.dialog_window, 60, 0.05)
    # Kept above the document just opened, which LibreOffice raises once it is loaded: over
    # another window, the dialog could lie under it and the click go to Impress instead.
    parent = " ".join(session.transient_parent_name(dialog))
    if os.path.basename(exported) not in parent:
        raise Failure("the dialog is not kept above the document just opened, but above %r" % parent)
    session.click("closeButton")
    wait_for("the dialog to close", lambda: not session.dialog_window(), 10)
    log("judging")
    judge(args, session, exported, deck)
    check_show_state(exported, areas)
    names = [e["name"] for e in events(session)]
    for name in ("pictureppt_show", "pictureppt_start", "pictureppt_startppt", "pictureppt_endppt"):
        if name not in names:
            raise Failure("no %s among the usage events %s" % (name, names))
    origins = [e["params"].get("from") for e in events(session) if e["name"] == "pictureppt_start"]
    if origins != ["orp_filemenu", "orp_featuredapps"]:
        raise Failure("pictureppt_start from %s" % origins)
    log("quitting")
    companions = session.companions()
    # The companion's first argument names its pipe.
    pipe_names = [open("/proc/%s/cmdline" % p, "rb").read().split(b"\0")[1].decode() for p in companions]
    # The dialog is gone, so quitting is no longer refused; and a companion that does not
    # answer does not hold it up.
    for pid in companions:
        os.kill(int(pid), signal.SIGSTOP)
    session.quit()
    for pid in companions:
        os.kill(int(pid), signal.SIGCONT)
    log("LibreOffice ended")
    # The companion ends with the pipe to LibreOffice, and the pipe leaves no file behind.
    wait_for("the companion program to end", lambda: not any(os.path.exists("/proc/" + p) for p in companions), 30)
    pipes = [p for name in pipe_names for p in glob.glob("/tmp/OSL_PIPE_*_" + name)]
    if pipes:
        raise Failure("the companion's pipe is left behind: %s" % pipes)
    leftovers = [p for p in os.listdir(deck_dir) if p not in (os.path.basename(deck), os.path.basename(exported))]
    if leftovers:
        raise Failure("the export left %s beside the deck" % leftovers)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--install-dir", help="an installed tree")
    parser.add_argument("--build-dir", help="a build tree, installed into the work folder first")
    parser.add_argument("--deck", required=True)
    parser.add_argument("--work-dir", help="the profile's and the deck's folder; a new one in the temporary "
                        "folder by default, which LibreOffice run as nobody reaches wherever the build lies")
    parser.add_argument("--vcl", default="qt5")
    parser.add_argument("--installed-as", choices=("unopkg", "bundled"), default="unopkg",
                        help="added to the user's profile, or bundled with LibreOffice as the package installs it")
    parser.add_argument("--tools")
    parser.add_argument("--reference-export")
    parser.add_argument("--screenshots")
    parser.add_argument("--language", default="zh_CN.UTF-8")
    parser.add_argument("--timeout", type=int, default=240)
    parser.add_argument("--min-psnr", type=float, default=24,
                        help="how close a slide the test leaves as it is is drawn to the reference host's (dB)")
    parser.add_argument("--bench", action="store_true", help="times and memory instead of judging")
    parser.add_argument("--cores", type=int, help="LibreOffice and the reference host on this many cores")
    args = parser.parse_args()

    made = []
    if not args.work_dir:
        args.work_dir = os.path.join(temporary_folder(made), "run")
    if args.build_dir:
        args.install_dir = os.path.join(temporary_folder(made), "installed")
        subprocess.run(["cmake", "--install", args.build_dir, "--prefix", args.install_dir], check=True,
                       stdout=subprocess.DEVNULL)
    if not args.reference_export:
        args.reference_export = os.path.join(args.install_dir, "bin/vantile-export")
    oxt = os.path.join(args.install_dir, "lib/vantile/vantile.oxt")
    with zipfile.ZipFile(oxt) as package:
        inside = package.read("libvantile.so")
    if inside != open(os.path.join(args.install_dir, "lib/vantile/libvantile.so"), "rb").read():
        raise Failure("the extension's libvantile.so is not the reference host's")

    session = Session(args)
    try:
        deck = os.path.join(session.work, "deck", os.path.basename(args.deck))
        shutil.copyfile(args.deck, deck)
        if session.user:
            os.chown(deck, 65534, 65534)
        session.start_display()
        bundled = None
        if args.installed_as == "unopkg":
            session.install_extension(oxt)
        else:
            bundled = os.path.join(args.install_dir, "lib/libreoffice/share/extensions")
            if not os.path.exists(os.path.join(bundled, "vantile", "description.xml")):
                raise Failure("the install holds no bundled extension in " + bundled)
        if args.bench:
            session.sign_in(SIGNED_IN_USER)
        else:
            session.write_host_settings("picture_dpi=%d\n" % PICTURE_DPI)
        session.start_impress(deck, args.vcl, bundled)
        session.check_interface(args.vcl)
        run_dialog(args, session, deck)
    except Failure as failure:
        log("FAILED:", failure, "(its folders:", session.work, args.install_dir + ")")
        log_path = os.path.join(session.work, "soffice.log")
        if os.path.exists(log_path):
            sys.stdout.write(open(log_path, errors="replace").read()[-4000:])
        session.screenshot("failure")
        return 1
    finally:
        session.end()
    log("passed")
    for folder in made:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


def temporary_folder(made):
    """A folder of this run in the temporary folder, open to nobody; kept after a failure."""
    folder = tempfile.mkdtemp(prefix="vantile-impress-")
    os.chmod(folder, 0o755)
    made.append(folder)
    return folder


if __name__ == "__main__":
    sys.exit(main())
