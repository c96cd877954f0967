"""Scenarios against a server in a process of its own, whose operator edits its files."""

import json
import subprocess

from harness import BIN, Scenario

LANGUAGES = {"ja": "0", "en": "1", "th": "10"}
REGULAR = {"WrittenOath": "True", "user_name": "Akane", "GameOption_LanguageType": LANGUAGES["en"]}


class ServedScenario(Scenario):
    def setUp(self):
        self.server_dir = self.folder()
        command = [BIN / "orvale-server", "--data-dir", self.server_dir, "--listen", "127.0.0.1:0", *self.serving()]
        self.server = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        self.addCleanup(self.server.terminate)
        self.address = self.server.stdout.readline().split()[-1]

    def serving(self):
        """The server's options beyond its folder and address."""
        return []

    def connect(self, **settings):
        return self.start("--server", self.address, **settings)

    def announce(self, name, status, start, end):
        entry = {"id": "1", "name": name, "status": status, "scheduled_for": start, "scheduled_until": end}
        (self.server_dir / "maintenance.json").write_text(json.dumps({"scheduled_maintenances": [entry]}))

    def open(self, game, button, popup):
        game.press(button, step=0.5)
        game.wait_for_popup(popup)
        game.wait(0.5)
