"""A player's first evening, from an empty data folder on the shipped content."""
import json
import math

import road
from harness import Scenario, main
from shift_test import CLEAR, CONTENT, REPORTED, ids
from watchman import Watchman

ROWS = json.loads((CONTENT / "Assets/Master/stage_anomaly_list_100001.json").read_text())["Datas"]
PRICES = {row["AnomalyId"]: {1: 300, 2: 500, 3: 400, 4: 600}[row["SalaryBonusId"]] for row in ROWS}
# The doll that leaves the hearth room turns up in another, where it has no row of its own.
FIRST_HALVES = {100306: 100101}


class FirstEvening(Scenario):
    def reach_home(self, game):
        road.to_mode_select(game, name="Mizuki")
        game.press("Solo")
        game.wait_for_button("Play")

    def open_options(self, game):
        game.press("Menu")
        game.wait(0.5)
        game.press("Options")
        game.wait_for_popup("HomeOptionPopup")
        game.wait(0.5)

    def check_payslip(self, game, reported):
        game.wait_for_button("OpenPayslip")
        game.shot("evening-result")
        self.assertTrue(game.shows("Mizuki") and game.shows("00:00-05:00"), game.texts())
        game.press("OpenPayslip")
        game.wait(0.5)
        game.shot("evening-payslip")
        texts = game.texts()
        sheet = texts[texts.index("勤怠"):]
        # Every report came within 15 seconds, which doubles its price.
        bonus = sum(2 * PRICES[FIRST_HALVES.get(report, report)] for report in reported)
        total = 5 * 1200 + 5 * 1000 + bonus
        self.assertTrue(20000 < total <= 30000, f"{total} is outside the bracket of 20.42 %")
        tax = math.ceil(total * 0.2042)
        by_hand = {"基本給": 6000, "深夜手当": 5000, "報告手当": bonus, "総支給額": total, "所得税": tax, "差引支給額": total - tax}
        self.assertEqual({label: sheet[sheet.index(label) + 1] for label in by_hand},
                         {label: f"{yen:,}" for label, yen in by_hand.items()})
        game.press("ClosePayslip")

    def check_library(self, game, reported):
        game.press("Library")
        game.wait_for_popup("HomeAnomalyLibraryPopup")
        game.wait(1)
        game.shot("evening-library")
        in_view = {int(tile["name"]): tile["enabled"] for tile in game.look()["buttons"] if tile["name"].isdigit()}
        self.assertEqual(in_view, {anomaly: anomaly in reported for anomaly in in_view})
        self.assertTrue(any(in_view.values()) and game.shows(f"{len(reported)} / "), game.texts())
        game.press("Close")

    def test_a_shift_is_won_and_paid_and_everything_outlasts_the_run(self):
        game = self.start()
        self.reach_home(game)
        self.assertTrue(game.shows("古民家"))
        for label in ("Site100001", "Play", "Close"):
            game.press(label)
            game.wait(1)
        game.wait_for_button("NextCameraButton")
        Watchman(game).keep_watch()
        game.wait_for_scene("ResultScene", step=0.5)
        reported = set(ids(game.save()[REPORTED]))
        self.check_payslip(game, reported)

        # Other sites are still to be cleared, so no completion letter comes (home_test.py has those).
        game.press("ReturnHome")
        game.wait_for_button("Play")
        self.assertNotIn("HomeCompletePopup", game.popups())
        self.check_library(game, reported & PRICES.keys())

        self.open_options(game)
        game.press("Next", index=1)
        game.press("SoundTab")
        master = game.wait_for_button("Slider")
        game.drag((master["x"], master["y"]), (0.99, master["y"]), steps=4)
        game.press("Apply")
        game.press("OptionBack")
        game.wait(1)
        game.quit()

        game = self.start(data_dir=game.data_dir)
        self.reach_home(game)
        self.assertTrue(game.shows("Old Farmhouse"))
        game.shot("evening-home")
        self.check_library(game, reported & PRICES.keys())
        self.open_options(game)
        game.press("SoundTab")
        game.shot("home-options")
        self.assertEqual([text for text in game.texts() if text in ("50", "100")], ["100", "50", "50", "50", "50"])
        self.assertEqual((game.save()["user_name"], game.save()["MasterVolume"]), ("Mizuki", "1"))
        self.assertEqual(game.save()[CLEAR], "2")


if __name__ == "__main__":
    main()
