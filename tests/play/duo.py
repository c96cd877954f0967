"""Two players on one real server, each a game of its own that follows the real clock, for the co-op scenarios.

    class Pair(DuoScenario):
        def test_a_room(self):
            host, guest = self.player("Akane"), self.player("Botan", delay=0.2, jitter=0.05)
            code = self.host_room(host, "4821")
            self.join_room(guest, code, "4821")
            self.shots("room", host, guest)

Each player reaches the server through a `Link` of its own, which can delay or cut that player's traffic; the server can
be killed and started again on the same folder, its accounts and address kept. Players act by pointer alone, finding
their buttons by looking.
"""
import json
import os
import re
import shutil
import signal
import subprocess

import unittest

import road
from harness import BIN, HERE, Scenario
from link import Link
from served import LANGUAGES, REGULAR

ROOM_CODE = re.compile(r"^\d{6}$")
CONTENT = HERE.parents[1] / "content"
SCENES = CONTENT / "Assets/Scenes"
RETURNING = REGULAR | {"IsOperationPopup": "True", "CompleteNormalPopup": "True"}


def needs(*scenes):
    """Skips a scenario whose road passes a screen that the game does not have yet."""
    missing = [scene for scene in scenes if not (SCENES / f"{scene}.tableau").exists()]
    return unittest.skipIf(missing, f"the game has no {', '.join(missing)}")


class Server:
    """One orvale-server on loopback. A restart keeps its folder, so its accounts and its certificate."""

    def __init__(self, folder):
        self.folder = folder
        self.process = None
        self.start()

    def start(self):
        command = [BIN / "orvale-server", "--data-dir", self.folder, "--listen", "127.0.0.1:0"]
        with open(self.folder / "server.log", "a") as log:
            self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=log, text=True)
        self.address = self.process.stdout.readline().removeprefix("listening on ").strip()
        assert self.address, f"the server did not start\n{self.log()}"
        self.port = int(re.search(r":(\d+)", self.address)[1])

    def kill(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)
        self.process.stdout.close()

    def log(self):
        return (self.folder / "server.log").read_text(errors="replace")


def edit_rows(path, edit):
    path.write_text(json.dumps({"Datas": edit(json.loads(path.read_text())["Datas"])}))


def coop_site(folder, anomalies, seconds, every=5, overflow=4):
    """A fixture of the farmhouse for two with only these anomalies, one drawn every few seconds, in a night of that
    length that so many unreported at once end; both players lay it over their content, as both have the same game."""
    tables = folder / "Assets/Master"
    tables.mkdir(parents=True)
    for table in ("stage_anomaly_list_100001", "anomaly_cycle_multi", "anomaly_time"):
        shutil.copy(CONTENT / f"Assets/Master/{table}.json", tables)
    edit_rows(tables / "stage_anomaly_list_100001.json",
              lambda rows: [row | {"CategoryId": 1} for row in rows if row["AnomalyId"] in anomalies])
    edit_rows(tables / "anomaly_cycle_multi.json", lambda rows: [row | {"NextCategory": 1} for row in rows[:2]])
    edit_rows(tables / "anomaly_time.json", lambda rows: [row | {"MinTime": every * 1000, "MaxTime": every * 1000}
                                                          for row in rows])
    scene = folder / "Assets/Scenes/MultiInGameScene.tableau"
    scene.parent.mkdir(parents=True)
    text = (SCENES / scene.name).read_text().replace('"realMilliseconds": 600000', f'"realMilliseconds": {seconds * 1000}')
    scene.write_text(text.replace('"endAnomalyCountThreshold": 4', f'"endAnomalyCountThreshold": {overflow}'))
    return folder


class DuoScenario(Scenario):
    def setUp(self):
        self.server = Server(self.folder())
        self.addCleanup(self.server.stop)
        self.links = []

    def player(self, name, delay=0.0, jitter=0.0, data_dir=None, is_new=False, **options):
        """A game that follows the real clock, on the server through a link of its own, at the mode select. A new
        player signs the oath and gives its name on the way; the others have done so before."""
        link = Link(self.server.port, delay, jitter, seed=len(self.links) + 1)
        self.addCleanup(link.close)
        self.links.append(link)
        if data_dir is None:
            options.setdefault("save", {"GameOption_LanguageType": LANGUAGES["en"]} if is_new else RETURNING | {"user_name": name})
        game = self.start("--real-time", "--server", link.address(self.server.address), data_dir=data_dir, **options)
        game.name, game.link = name, link
        road.to_mode_select(game, name)
        return game

    def again(self, game, **options):
        """The same player, started again on its own folder after a crash, through a new link."""
        return self.player(game.name, game.link.delay, game.link.jitter, data_dir=game.data_dir, **options)

    def restart_server(self):
        """Kills the server and starts it again on its folder; every link then leads to the new one."""
        self.server.kill()
        self.server.start()
        for link in self.links:
            link.upstream_port = self.server.port

    # Two players at once

    def shots(self, stage, *players):
        """Pictures of every player at this stage: shots/STAGE-NAME.png."""
        return [player.shot(f"{stage}-{player.name.lower()}") for player in players]

    def until_both(self, condition, what, *players, seconds=60):
        """Plays both in turn until the condition holds for each, and gives what each gave."""
        results = {}

        def holds(player):
            if player.name not in results and (result := condition(player)):
                results[player.name] = result
            return len(results) == len(players)

        players[0].wait_until(lambda: all([holds(player) for player in players]), what, seconds=seconds)
        return [results[player.name] for player in players]

    def freeze(self, game):
        """Stops the game as a phone stops an app it has put away; `thaw` lets it go on."""
        os.kill(game.process.pid, signal.SIGSTOP)

    def thaw(self, game):
        os.kill(game.process.pid, signal.SIGCONT)

    # The road into a room, by pointer

    def sign_in(self, game, role):
        """From the mode select, as "Host" or "Guest", to the popup that makes or joins a room."""
        form = "EosCreateLobbyPopup" if role == "Host" else "EosJoinLobbyPopup"
        for button in ("Coop", role):
            game.press(button)
            game.wait(0.5)
        game.wait_until(lambda: {"EosLoginPopup", form} & set(game.popups()), "the sign-in or the room form")
        if "EosLoginPopup" in game.popups():
            game.wait(0.5)
            game.press("DeviceId")
        game.wait_for_popup(form)
        game.wait(0.5)

    def host_room(self, game, password):
        """Makes a room with this password, and gives its code as the room screen shows it."""
        self.sign_in(game, "Host")
        game.press("PasswordField")
        game.type(password)
        game.press("Create")
        self.enter_home(game)
        return game.wait_until(lambda: next(filter(ROOM_CODE.match, game.texts()), None), "the room code")

    def join_room(self, game, code, password, arrives=True):
        self.sign_in(game, "Guest")
        game.press("CodeField")
        game.type(code)
        game.press("PasswordField")
        game.type(password)
        game.press("Join")
        if arrives:
            self.enter_home(game)

    def enter_home(self, game):
        """Waits for the co-op home to take presses, reading the guides that it shows the first time."""
        def settled():
            if any("Operation" in popup for popup in game.popups()):
                game.wait(1.5)
                game.press("Close")
                game.wait(1.5)
                return False
            leave = game.button("Leave")
            return leave and leave["enabled"]

        game.wait_for_scene("MultiHomeScene")
        game.wait_until(settled, "the co-op home to settle")

    def pair(self, host_name="Akane", guest_name="Botan", password="4821", delay=0.0, jitter=0.0, **options):
        """Two players in one room, at the co-op home, whose lines have this delay and jitter from the sign-in on. Their
        boots' downloads are no part of a night for two, and would take minutes on a slow line."""
        host, guest = self.player(host_name, **options), self.player(guest_name, **options)
        for game in (host, guest):
            game.link.delay, game.link.jitter = delay, jitter
        self.room = self.host_room(host, password), password
        self.join_room(guest, *self.room)
        return host, guest

    def start_together(self, host, guest):
        """The guest gets ready, the host starts, and both are in the shift once their clocks run."""
        guest.press("Ready")
        host.press("Start")
        self.until_both(lambda game: "camera" in game.look(), "the shift to begin", host, guest, seconds=90)

    # After a fault

    def settle(self, game, seconds=120):
        """Plays on, answering what the game says as a player would, until it is in play or on a screen that takes
        presses, and gives the scene."""
        def usable():
            popups, scene = game.popups(), game.scene()
            if any(key.endswith("DissolvedPopup") or key.endswith("FailurePopup") for key in popups):
                game.wait(1)
                confirm = game.button("Confirm")  # the popup may already have gone with its scene
                if confirm:
                    game.tap(confirm["x"], confirm["y"])
                return None
            if popups:
                return None
            ready = {"MultiInGameScene": "PauseButton", "ModeSelectScene": "Solo", "MultiHomeScene": "Leave",
                     "MultiResultScene": "ReturnRoom"}.get(scene)
            button = ready and game.button(ready)
            return button and button["enabled"] and scene

        return game.wait_until(usable, "a screen that takes presses", seconds=seconds, step=0.5)

    def solo_shift(self, game):
        """From wherever the co-op road left the player, back to the mode select and into a solo shift."""
        scene = self.settle(game)
        if scene == "MultiInGameScene":
            scene = self.leave(game, scene, "PauseButton", "Retire", "Confirm")
        if scene == "MultiResultScene":
            scene = self.leave(game, scene, "ReturnRoom")
        if scene == "MultiHomeScene":
            self.leave(game, scene, "Leave")
        game.press("Solo")
        game.wait_for_scene("HomeScene")
        game.press("Play")
        game.wait_for_scene("InGameScene")
        game.wait_until(lambda: "camera" in game.look(), "the solo shift to begin")

    def leave(self, game, scene, *buttons):
        """Presses these buttons in turn to leave the scene, and gives the next one once it takes presses. A scene
        still takes presses for a while after it is told to go, as its leaving waits for the server."""
        for button in buttons:
            game.press(button)
            game.wait(1)
        game.wait_until(lambda: game.scene() != scene, f"{scene} to be left", seconds=60)
        return self.settle(game)
