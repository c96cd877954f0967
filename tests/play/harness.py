"""Plays the game through orvale-drive, for the scenarios beside this file.

    class Title(Scenario):
        def test_options_open(self):
            game = self.start()
            game.wait_for_scene("TitleScene")
            game.press("Options")
            game.wait_for_popup("OptionPopup")
            game.shot("options")

A scenario fails when a game ends badly: a non-zero exit, a sanitizer's report or an "Unhandled:" line in its log.
Run one with `python3 tests/play/NAME_test.py [-k PATTERN]`; ORVALE_BIN names a build other than `sanitize`.
"""
import json
import os
import re
import subprocess
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
BIN = Path(os.environ.get("ORVALE_BIN", HERE.parents[1] / "build/sanitize/bin"))
SHOTS = BIN.parent / "shots"
FIXTURES = HERE / "fixtures"
TROUBLE = re.compile(r"Unhandled:|Sanitizer|runtime error:")

main = unittest.main


def environment(**changes):
    """The environment of a machine with no display and no sound card."""
    inherited = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return inherited | {"ALSOFT_DRIVERS": "null", "LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8"} | changes


class Game:
    """One running game. Points are fractions of the picture, from its top left."""

    def __init__(self, data_dir, arguments, env):
        self.data_dir = Path(data_dir)
        self.tolerated = []
        self._log = tempfile.NamedTemporaryFile(prefix="orvale-log-")
        self.process = subprocess.Popen(
            [BIN / "orvale-drive", "--data-dir", data_dir, *map(str, arguments)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log, encoding="utf-8", bufsize=1, env=env)

    def ask(self, *words):
        """Sends one command and gives the reply, whatever it says."""
        try:
            print(*words, file=self.process.stdin)
            return json.loads(self.process.stdout.readline())
        except (BrokenPipeError, json.JSONDecodeError):
            self._fail(f"the game ended during {words}")

    def do(self, *words):
        reply = self.ask(*words)
        if not reply["ok"]:
            self._fail(reply["error"])
        return reply

    # Looking

    def look(self):
        return self.do("look")

    def scene(self):
        return self.look()["scene"]

    def popups(self):
        return self.look()["popups"]

    def texts(self):
        return [text["text"] for text in self.look()["texts"]]

    def shows(self, words):
        return any(words in text for text in self.texts())

    def button(self, label, index=0):
        """The control within reach that has this name or this text, or None."""
        found = [button for button in self.look()["buttons"] if label in (button["name"], button["text"])]
        return found[index] if index < len(found) else None

    def flawed_texts(self):
        """The texts on the screen that overflow their place or lack a glyph."""
        return [text["text"] for text in self.look()["texts"] if text["overflows"] or text["missingGlyphs"]]

    def shot(self, name):
        """Saves the picture as shots/NAME.png in the build folder, and gives its path."""
        SHOTS.mkdir(exist_ok=True)
        self.do("shot", SHOTS / f"{name}.png")
        return SHOTS / f"{name}.png"

    def save(self):
        return json.loads((self.data_dir / "savedata.dat").read_text(encoding="utf-8"))

    def log(self):
        return Path(self._log.name).read_text(encoding="utf-8", errors="replace")

    # Waiting

    def wait(self, seconds):
        self.do("wait", seconds)

    def wait_until(self, condition, what="the condition", seconds=60, step=0.1):
        """Plays until the condition gives something true, and gives that."""
        for _ in range(round(seconds / step)):
            if result := condition():
                return result
            self.wait(step)
        view = self.look()
        self._fail(f"waited {seconds} s for {what}; in {view['scene']} with popups {view['popups']}, "
                   f"buttons {[button['name'] for button in view['buttons']]} and texts {self.texts()}")

    def wait_for_scene(self, name, **limits):
        self.wait_until(lambda: self.scene() == name, f"scene {name}", **limits)

    def wait_for_popup(self, key, **limits):
        self.wait_until(lambda: key in self.popups(), f"popup {key}", **limits)

    def wait_until_still(self, **limits):
        """Plays until every control within reach stands where it stood a frame before, as once a popup has grown in.
        A press on a control that is still moving lands where it was when looked at, which may be beside it by then."""
        def places():
            return [(button["name"], button["x"], button["y"]) for button in self.look()["buttons"]]

        def still():
            before = places()
            self.wait(0)
            return before and before == places()
        self.wait_until(still, "the controls to stand still", **limits)

    def wait_for_no_popup(self, **limits):
        self.wait_until(lambda: not self.popups(), "the popups to close", **limits)

    def wait_for_text(self, words, **limits):
        self.wait_until(lambda: self.shows(words), f"text {words!r}", **limits)

    def wait_for_log(self, words, **limits):
        self.wait_until(lambda: words in self.log(), f"log line {words!r}", **limits)

    def wait_for_button(self, label, index=0, **limits):
        """Waits until the control is within reach and enabled, and gives it."""
        def usable():
            button = self.button(label, index)
            return button if button and button["enabled"] else None
        return self.wait_until(usable, f"button {label!r}", **limits)

    # Acting

    def hold(self, x, y, seconds):
        self.do("down", x, y)
        self.wait(seconds)
        self.do("up")
        self.wait(0.1)

    def tap(self, x, y):
        self.hold(x, y, 0.05)

    def press(self, label, index=0, **limits):
        button = self.wait_for_button(label, index, **limits)
        self.tap(button["x"], button["y"])

    def drag(self, start, end, steps=1):
        """Moves one step a frame, so a single step is a swipe."""
        self.do("down", *start)
        for step in range(steps + 1):
            self.do("move", *(a + (b - a) * step / steps for a, b in zip(start, end)))
            self.wait(0)
        self.do("up")
        self.wait(0.1)

    def key(self, name):
        self.do("key", name)
        self.wait(0.1)

    def type(self, text):
        self.do("type", text)
        self.wait(0.1)

    def focus(self, has_focus):
        self.do("focus", int(has_focus))

    # Ending

    def quit(self):
        """Takes the quit path, if the game is still running, and checks that it ended well."""
        if self.process.stdout.closed:
            return
        try:
            self.process.communicate(timeout=120)
        finally:
            self.process.kill()
        trouble = [line for line in self.log().splitlines()
                   if TROUBLE.search(line) and not any(words in line for words in self.tolerated)]
        if trouble or self.process.returncode != 0:
            self._fail(f"the game ended with status {self.process.returncode}: {trouble}")

    def kill(self):
        """Ends the game as a crash would."""
        self.process.kill()
        self.process.communicate()

    def _fail(self, problem):
        tail = "\n".join(self.log().splitlines()[-80:])
        raise AssertionError(f"{problem}\n--- the end of the log ---\n{tail}")


class Scenario(unittest.TestCase):
    def folder(self):
        """An empty folder that lasts as long as the test."""
        return Path(self.enterContext(tempfile.TemporaryDirectory(prefix="orvale-play-")))

    def start(self, *arguments, data_dir=None, save=None, fixture=None, scene=None, seed=1, env=None):
        """Starts a game: on a new data folder or an earlier game's, with `save` (a dict) as its save file, and with a
        folder of fixtures/ laid over its content."""
        data_dir = data_dir or self.folder()
        if save is not None:
            (data_dir / "savedata.dat").write_text(json.dumps(save), encoding="utf-8")
        arguments += ("--seed", seed)
        arguments += ("--content", FIXTURES / fixture) if fixture else ()
        arguments += ("--scene", scene) if scene else ()
        game = Game(data_dir, arguments, environment(**env or {}))
        self.addCleanup(game._log.close)
        self.addCleanup(game.quit)
        return game

    def start_shift(self, site, level=0, **options):
        """Starts a game in a solo shift on a shipped site, and plays until its screen is uncovered."""
        fixture = self.folder()
        scene = fixture / "Assets/Scenes/HandOver.tableau"
        scene.parent.mkdir(parents=True)
        entry = {"name": "Entry", "components": {"RehearsalHomeEntry": {"groupId": site, "level": level}}}
        scene.write_text(json.dumps({"objects": [entry]}))
        game = self.start(scene="HandOver", fixture=fixture, **options)
        game.wait_until(lambda: "camera" in game.look(), "the shift to begin")
        return game
