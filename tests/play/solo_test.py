"""A player's first evening, from an empty data folder: the shipped game, but for a short night with two anomalies."""
import shutil

import road
from harness import Scenario, main
from shift_test import CLEAR, CONTENT, PAUSE, SCENE, edit_rows, spot

CAPE, STOVE = 100202, 100204
PLACES = {CAPE: spot(3, 2.6), STOVE: spot(-4.1, -1.9)}
NIGHT_SECONDS = 45


class FirstEvening(Scenario):
    def short_night(self):
        """Content in which only the kitchen's cape and stove are drawn, a few seconds apart."""
        night = self.folder()
        tables = shutil.copytree(CONTENT / "Assets/Master", night / "Assets/Master")
        edit_rows(tables / "stage_anomaly_list_100001.json",
                  lambda rows: [row | {"CategoryId": 1 if row["AnomalyId"] in PLACES else 9} for row in rows])
        edit_rows(tables / "anomaly_cycle.json", lambda rows: [row | {"NextCategory": 1} for row in rows[:2]])
        edit_rows(tables / "anomaly_time.json",
                  lambda rows: [row | {"MinTime": PAUSE * 1000, "MaxTime": PAUSE * 1000} for row in rows])
        (night / SCENE).parent.mkdir()
        (night / SCENE).write_text((CONTENT / SCENE).read_text().replace("600000", str(NIGHT_SECONDS * 1000)))
        return night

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

    def work_the_shift(self, game):
        """Reports the cape within 15 seconds of its going, and the stove between 15 and 30."""
        for label in ("Site100001", "Play", "Close"):
            game.press(label)
            game.wait(1)
        game.wait_for_button("NextCameraButton")
        game.wait(2 * PAUSE + 2)
        game.press("NextCameraButton")
        game.wait(1)
        game.shot("evening-kitchen")
        game.hold(*PLACES[CAPE], 1.3)
        game.wait(12)
        game.hold(*PLACES[STOVE], 1.3)
        game.wait_for_scene("ResultScene", step=1)

    def check_payslip(self, game):
        game.wait_for_button("OpenPayslip")
        game.shot("evening-result")
        self.assertTrue(game.shows("Mizuki") and game.shows("00:00-05:00"), game.texts())
        game.press("OpenPayslip")
        game.wait(0.5)
        game.shot("evening-payslip")
        texts = game.texts()
        sheet = texts[texts.index("勤怠"):]
        by_hand = {
            "基本給": "6,000",  # 5 hours at 1,200
            "深夜手当": "5,000",  # 5 hours at 1,000
            "報告手当": "1,450",  # 500 times 2, and 300 times 1.5
            "総支給額": "12,450",
            "所得税": "1,272",  # 10.21 % is 1,271.15
            "差引支給額": "11,178",
        }
        self.assertEqual({label: sheet[sheet.index(label) + 1] for label in by_hand}, by_hand)
        game.press("ClosePayslip")

    def check_library(self, game):
        game.press("Library")
        game.wait_for_popup("HomeAnomalyLibraryPopup")
        game.wait(1)
        game.shot("evening-library")
        found = {int(tile["name"]) for tile in game.look()["buttons"] if tile["name"].isdigit() and tile["enabled"]}
        self.assertEqual(found, {CAPE, STOVE})
        game.press("Close")

    def test_a_shift_is_won_and_paid_and_everything_outlasts_the_run(self):
        game = self.start(fixture=self.short_night())
        self.reach_home(game)
        self.assertTrue(game.shows("古民家"))
        self.work_the_shift(game)
        self.check_payslip(game)

        # While the farmhouse is the only site, winning it completes the difficulty.
        game.press("ReturnHome")
        game.wait_for_popup("HomeCompletePopup")
        game.wait(1)
        game.press("Accept")
        self.check_library(game)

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
        self.check_library(game)
        self.open_options(game)
        game.press("SoundTab")
        game.shot("home-options")
        self.assertEqual([text for text in game.texts() if text in ("50", "100")], ["100", "50", "50", "50", "50"])
        self.assertEqual((game.save()["user_name"], game.save()["MasterVolume"]), ("Mizuki", "1"))
        self.assertEqual(game.save()[CLEAR], "2")


if __name__ == "__main__":
    main()
