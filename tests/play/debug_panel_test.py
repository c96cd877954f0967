"""The developers' panel: F12 opens it for a developer's user id alone, at home and in a shift, and it takes the
presses that land on it."""
import subprocess

import road
from harness import BIN, Scenario, main

DEVELOPER = "0123456789abcdef0123456789abcdef"
REGULAR = {"WrittenOath": "True", "IsOperationPopup": "True", "user_name": "Akane", "GameOption_LanguageType": "1"}


class DebugPanel(Scenario):
    def setUp(self):
        command = [BIN / "orvale-server", "--data-dir", self.folder(), "--listen", "127.0.0.1:0",
                   "--developer", DEVELOPER]
        server = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.terminate)
        self.address = server.stdout.readline().split()[-1]

    def reach_home(self, user_id):
        game = self.start("--server", self.address, save=REGULAR | {"UserID": user_id})
        road.to_mode_select(game)
        game.press("Solo")
        game.wait_for_button("Play")
        return game

    def open_panel(self, game):
        game.key("F12")
        game.wait(0.3)
        return [button["text"] for button in game.look()["buttons"] if button["name"] == "DebugPanel"]

    def panel_texts(self, game):
        return [text for text in game.look()["texts"] if text["rect"][0] < 0.5]

    def test_a_player_who_is_no_developer_never_sees_it(self):
        game = self.reach_home("fedcba9876543210fedcba9876543210")
        self.assertEqual(self.open_panel(game), [])
        game.wait_for_button("Play")

    def test_a_developer_opens_it_at_home_and_in_a_shift(self):
        game = self.reach_home(DEVELOPER)
        controls = self.open_panel(game)
        self.assertIn("Stage4 解放", controls)
        flawed = [text["text"] for text in game.look()["texts"] if text["missingGlyphs"]]
        self.assertEqual(flawed, [])
        game.shot("debug-panel-home")

        # A press on the panel stays there: the back button beneath it is not pressed.
        back = game.button("BackButton")
        game.tap(back["x"], back["y"])
        game.wait(1)
        self.assertEqual(game.scene(), "HomeScene")

        ids_field = [button for button in game.look()["buttons"] if button["name"] == "DebugPanel"][1]
        game.tap(ids_field["x"], ids_field["y"])
        game.type("105,\u3000204, 105")
        game.press("適用")
        game.wait(0.3)
        self.assertIn("105,204", game.texts())
        self.assertEqual(game.scene(), "HomeScene", "the keys went to the panel, not to the home")

        game.key("F12")
        game.wait(0.3)
        self.assertIsNone(game.button("適用"))
        game.press("Play")
        game.wait_until(lambda: "camera" in game.look(), "the shift to begin")
        self.open_panel(game)
        game.wait(0.5)
        game.shot("debug-panel-shift")

        # A hold on the panel over the room is no report.
        game.hold(0.3, 0.5, 1.5)
        game.wait(3)
        self.assertIn("POWER USED 0/5", game.texts())

        # Dragging its scroll bar brings up the rest; the language's own name shows in its own script.
        game.drag((0.477, 0.12), (0.477, 0.99), steps=6)
        game.wait(0.3)
        language = next(b for b in game.look()["buttons"] if b["name"] == "DebugPanel" and b["text"] == "0")
        game.tap(language["x"], language["y"])
        game.key("End")
        game.key("Backspace")
        game.type("5")
        game.wait(0.3)
        self.assertIn("แบบไทย", game.texts())
        flawed = [text["text"] for text in game.look()["texts"] if text["missingGlyphs"]]
        self.assertEqual(flawed, [])
        game.shot("debug-panel-lower")

    def test_a_developers_release_of_the_locked_site_lasts_one_run(self):
        game = self.reach_home(DEVELOPER)
        self.assertIsNone(game.button("Family Home"))
        self.open_panel(game)
        game.press("Stage4 解放")
        game.key("F12")
        game.wait_for_popup("HomeStageReleasePopup")
        game.wait(1)
        game.press("Confirm")
        game.press("Family Home")
        game.wait_for_button("Extra")
        self.assertEqual(game.popups(), [])

        # Nothing was saved: without the flag the site is locked again.
        game.quit()
        self.assertNotIn("is_stage_release_100004", game.save())
        game = self.start("--server", self.address, data_dir=game.data_dir)
        road.to_mode_select(game)
        game.press("Solo")
        game.press("Locked")
        game.wait_for_text("Clear every other site first")
        self.assertIsNone(game.button("Family Home"))


if __name__ == "__main__":
    main()
