"""The framework as a game uses it, on two scenes of its own: a hold, a sound, a popup, a clock and the save."""
import json
import re

from harness import Scenario, main

INFO = "<color=#87CFEBFF>[Framework | GameManager]</color> "


class Framework(Scenario):
    def porch(self, **options):
        game = self.start(fixture="rehearsal", **options)
        game.wait_for_text("Hold to ring")
        return game

    def test_from_the_porch_to_the_hall(self):
        game = self.porch()
        game.hold(0.5, 0.5, 0.3)
        game.wait(1)
        self.assertEqual(game.texts(), ["Hold to ring"])

        game.hold(0.5, 0.5, 0.8)
        self.assertEqual((game.texts(), game.popups()), (["Ringing"], []))
        game.wait_for_popup("RehearsalPopup")
        game.wait(1)
        game.press("Confirm")
        game.wait_for_scene("HomeScene")
        game.wait(1)

        clock = game.texts()
        game.focus(False)
        game.wait(2)
        self.assertEqual(game.texts(), clock)
        game.focus(True)
        game.wait(1)
        self.assertGreater(game.texts(), clock)
        game.quit()

        self.assertEqual([line for line in game.log().splitlines() if "GameManager" in line], [
            INFO + "isPause: RehearsalPopup -> True", INFO + "isPause: RehearsalPopup -> False",
            INFO + "isPause: AppFocused -> True", INFO + "isPause: AppFocused -> False"])
        self.assertRegex((game.data_dir / "savedata.dat").read_text(), re.compile(
            r'\A{\n  "UserID": "[0-9a-f]{32}",\n  "Rooms": "MSwyLDM=",\n  "TotalTime": "\d+\.?\d*"\n}\Z'))
        events = map(json.loads, (game.data_dir / "analytics.jsonl").read_text().splitlines())
        self.assertEqual([event["event"] for event in events], ["start_event", "end_event"])

        again = self.porch(data_dir=game.data_dir)
        before = game.save()
        again.quit()
        self.assertEqual(again.save()["UserID"], before["UserID"])
        self.assertGreater(float(again.save()["TotalTime"]), float(before["TotalTime"]))

    def test_a_garbage_save_is_kept_aside_and_the_game_starts(self):
        folder, garbage = self.folder(), bytes(range(1, 256))
        (folder / "savedata.dat").write_bytes(garbage)
        game = self.porch(data_dir=folder)
        game.quit()
        self.assertIn("[Framework | SaveFile]</color> Failed to deserialize JSON: ", game.log())
        self.assertEqual((folder / "savedata.dat.damaged-1").read_bytes(), garbage)
        self.assertIn("UserID", game.save())


if __name__ == "__main__":
    main()
