"""The two Debian packages of a build, checked as a Debian user meets them. Each step is one CTest
test; the first makes the packages and unpacks them (dpkg -x) into a scratch root, the others
read that root. The scratch folder lies outside the build folder, so that the installed game
cannot find the build's assets above it instead of its own, and stays until the next run for a
person to look into:

  package_checks.py STEP BUILD_FOLDER SOURCE_FOLDER

build     cpack makes both packages; they are unpacked into <scratch>/root
lint      lintian finds no error (warnings are printed); the server pulls in no SDL, fonts or game
          files, the game pulls in its fonts, notify-send and xdg-open
metadata  the desktop entry, the AppStream metainfo, the icons and the manuals
installed the installed game, run from the scratch root on the current display with its home and
          XDG folders in the scratch folder, answers --version and --help and reaches the main
          menu; the installed server answers --version and --help; no installed file names the
          build or source folder
service   the unit verifies (systemd-analyze, on a copy that runs the unpacked server), and its
          command line with the options file's values starts a server that answers

A sanitized build's packages are checked too, but for two things that only a normal build can
show: its instrumentation keeps every library linked (the server then depends on SDL) and writes
source file names into the programs."""
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Window"))
from ui_tree_driver import Game  # noqa: E402

GAME, SERVER = "quillory", "quillory-server"
ICON_SIZES = (48, 64, 128, 256, 512)


class Packages:
    def __init__(self, build, source):
        self.build, self.source = os.path.abspath(build), os.path.abspath(source)
        self.scratch = os.path.join(tempfile.gettempdir(), "quillory-packages-"
                                    + hashlib.sha256(self.build.encode()).hexdigest()[:12])
        self.debs = os.path.join(self.scratch, "debs")
        self.root = os.path.join(self.scratch, "root")
        self.version = re.search(r'CPACK_PACKAGE_VERSION "([^"]+)"',
                                 read(os.path.join(self.build, "CPackConfig.cmake"))).group(1)
        self.sanitized = "QUILLORY_SANITIZE:BOOL=ON" in read(os.path.join(self.build,
                                                                          "CMakeCache.txt"))

    def deb(self, package):
        return os.path.join(self.debs, "%s_%s_%s.deb" % (package, self.version, architecture()))

    def installed(self, path):
        return os.path.join(self.root, path.lstrip("/"))

    def build_step(self):
        shutil.rmtree(self.scratch, ignore_errors=True)
        os.makedirs(self.root)
        run(["cpack", "--config", os.path.join(self.build, "CPackConfig.cmake"), "-B", self.debs])
        shutil.rmtree(os.path.join(self.debs, "_CPack_Packages"))  # CPack's staging copies
        for package in (GAME, SERVER):
            run(["dpkg", "-x", self.deb(package), self.root])
            print(self.deb(package), "unpacked into", self.root)

    def lint_step(self):
        lintian = subprocess.run(["lintian", "--fail-on", "error", self.deb(GAME), self.deb(SERVER)],
                                 capture_output=True, text=True)
        print(lintian.stdout + lintian.stderr)
        expect(lintian.returncode == 0, "lintian found errors")
        game, server = self.field(GAME, "Depends"), self.field(SERVER, "Depends")
        for needed in ("fonts-quicksand", "fonts-lato", "fonts-noto-core", "libnotify-bin",
                       "xdg-utils", "libsdl2-2.0-0"):
            expect(needed in game, "the game does not depend on " + needed + ": " + game)
        for unwanted in ("fonts-", "quillory") + (() if self.sanitized else ("sdl",)):
            expect(unwanted not in server, "the server depends on " + unwanted + ": " + server)
        expect(run(["dpkg-deb", "-c", self.deb(SERVER)]).find("/usr/share/quillory/") < 0,
               "the server's package holds game assets")
        conffiles = run(["dpkg-deb", "--info", self.deb(SERVER), "conffiles"])
        expect(conffiles.split() == ["/etc/default/quillory-server"], "conffiles: " + conffiles)

    def field(self, package, name):
        return run(["dpkg-deb", "--field", self.deb(package), name]).strip()

    def metadata_step(self):
        run(["desktop-file-validate", self.installed("/usr/share/applications/quillory.desktop")])
        metainfo = self.installed("/usr/share/metainfo/example.quillory.Quillory.metainfo.xml")
        print(run(["appstreamcli", "validate", "--no-net", metainfo]))
        for size in ICON_SIZES:
            icon = self.installed("/usr/share/icons/hicolor/%dx%d/apps/quillory.png" % (size, size))
            with open(icon, "rb") as f:
                header = f.read(24)
            expect(header[:8] == b"\x89PNG\r\n\x1a\n", icon + " is no PNG")
            expect(struct.unpack(">II", header[16:24]) == (size, size), icon + " has another size")
        expect(os.path.isfile(self.installed("/usr/share/icons/hicolor/scalable/apps/quillory.svg")),
               "no scalable icon")
        for page, sections in (("/usr/share/man/man6/quillory.6.gz",
                                ("--ui-tree", "--version", "ENVIRONMENT", "FILES")),
                               ("/usr/share/man/man6/quillory-notify.6.gz", ("SCHEDULE_FILE",)),
                               ("/usr/share/man/man8/quillory-server.8.gz",
                                ("--database", "THE SERVICE", "/etc/default/quillory-server"))):
            shown = subprocess.run(["man", "--warnings", "-l", self.installed(page)],
                                   capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
            expect(shown.returncode == 0 and not shown.stderr, page + ": " + shown.stderr)
            for section in sections:
                expect(section in shown.stdout, page + " does not show " + section)

    def installed_step(self):
        game = self.installed("/usr/games/quillory")
        server = self.installed("/usr/bin/quillory-server")
        home = os.path.join(self.scratch, "home")
        shutil.rmtree(home, ignore_errors=True)
        env = {"HOME": home, "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
               "XDG_CONFIG_HOME": os.path.join(home, ".config"),
               "XDG_CACHE_HOME": os.path.join(home, ".cache"),
               "XDG_STATE_HOME": os.path.join(home, ".local", "state")}
        for setting in ("QUILLORY_ASSET_DIR", "QUILLORY_CLOUD_DIR", "QUILLORY_SERVER"):
            os.environ.pop(setting, None)
        for program, name in ((game, "quillory"), (server, "quillory-server")):
            expect(run([program, "--version"]) == "%s %s\n" % (name, self.version),
                   name + " --version")
            expect("--help" in run([program, "--help"]), name + " --help")

        played = Game(game, data=os.path.join(self.scratch, "driver"), env=env)
        try:
            # Without its assets the game still shows its screens, but with no texts.
            played.wait_for(lambda: shows_text(played, "LoadingCanvas/VersePanel/Card/Verse"), 30,
                            "the loading screen's verse, read from the installed assets")
            played.play_first_start()
            expect(shows_text(played, "MainMenuView/PlayButton"), "the Play button has no label")
            expect(subprocess.run(["xdotool", "search", "--class", "^quillory$"],
                                  capture_output=True).returncode == 0,
                   "no window of the class the desktop entry names (StartupWMClass)")
        finally:
            played.quit()
        expect(os.path.isdir(os.path.join(env["XDG_DATA_HOME"], "quillory")),
               "the game kept no data in the scratch home")
        print("the installed game reached the main menu")

        mentions = [path for path in self.files()
                    if self.mentions_the_build(path) and not (self.sanitized and is_program(path))]
        expect(not mentions, "installed files that name %s: %s" % (self.source, mentions[:10]))

    def files(self):
        for folder, _, names in os.walk(self.root):
            for name in names:
                path = os.path.join(folder, name)
                if not os.path.islink(path):
                    yield path

    def mentions_the_build(self, path):
        needles = {self.source.encode(), self.build.encode()}
        with open(path, "rb") as f:
            content = f.read()
        return any(needle in content for needle in needles)

    def service_step(self):
        unit = read(self.installed("/lib/systemd/system/quillory-server.service"))
        server = self.installed("/usr/bin/quillory-server")
        verify = os.path.join(self.scratch, "unit")
        shutil.rmtree(verify, ignore_errors=True)
        os.makedirs(verify)
        copy = os.path.join(verify, "quillory-server.service")
        with open(copy, "w") as f:
            f.write(unit.replace("ExecStart=/usr/bin/quillory-server", "ExecStart=" + server))
        # The manual that the unit's Documentation= names is looked up in the unpacked tree.
        checked = subprocess.run(["systemd-analyze", "verify", "--man=yes", copy],
                                 capture_output=True, text=True,
                                 env=dict(os.environ, MANPATH=self.installed("/usr/share/man")))
        expect(checked.returncode == 0 and not (checked.stdout + checked.stderr).strip(),
               "systemd-analyze verify: " + checked.stdout + checked.stderr)

        settings = options(read(self.installed("/etc/default/quillory-server")))
        settings.update(PORT="0", DATABASE=os.path.join(verify, "quillory-server.sqlite"),
                        FILES=self.installed(settings["FILES"]))
        command = exec_start(unit, settings)
        expect(command[0] == "/usr/bin/quillory-server", "ExecStart runs " + command[0])
        process = subprocess.Popen([server] + command[1:], stdout=subprocess.PIPE, text=True)
        try:
            line = process.stdout.readline()
            expect("listening on http://" in line, "the server said: " + line)
            url = line.split("listening on ")[1].split()[0]
            picture = next(path for path in self.files()
                           if path.startswith(settings["FILES"]) and path.endswith(".jpg"))
            stored = os.path.relpath(picture, settings["FILES"])
            for path in ("/storage/" + urllib.parse.quote(stored), "/leaderboard_v2.json"):
                with urllib.request.urlopen(url + path, timeout=10) as answer:
                    expect(answer.status == 200, path + " answered " + str(answer.status))
        finally:
            process.terminate()
            process.wait(10)
        print("the unit verifies, and its command line serves", stored)


def shows_text(game, path):
    """Whether the node at the end of the path, or one below it, shows a text."""
    return any(node.get("text") for node in game.nodes() if path + "/" in node["path"] + "/")


def is_program(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"


def options(text):
    """The variables of an EnvironmentFile= (no quotes are used in ours)."""
    values = {}
    for line in text.splitlines():
        if line.strip() and not line.lstrip().startswith("#"):
            name, _, value = line.partition("=")
            values[name.strip()] = value.strip()
    return values


def exec_start(unit, values):
    """The unit's ExecStart= as systemd expands it: ${NAME} is one word, $NAME split at spaces."""
    line = next(line for line in unit.splitlines() if line.startswith("ExecStart="))
    words = []
    for word in line[len("ExecStart="):].split():
        if re.fullmatch(r"\$\{\w+\}", word):
            words.append(values.get(word[2:-1], ""))
        elif re.fullmatch(r"\$\w+", word):
            words.extend(values.get(word[1:], "").split())
        else:
            words.append(word)
    return words


def architecture():
    return run(["dpkg", "--print-architecture"]).strip()


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    expect(done.returncode == 0, "%s failed (%d):\n%s%s"
           % (" ".join(command), done.returncode, done.stdout, done.stderr))
    return done.stdout


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


if __name__ == "__main__":
    step, build, source = sys.argv[1:4]
    getattr(Packages(build, source), step + "_step")()
