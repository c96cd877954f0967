"""Short shifts on the fixture site, played with the pointer alone: every way for one to end, and what it saves."""
import base64
import json
import re
import shutil

from harness import FIXTURES, HERE, Scenario, main

CONTENT = HERE.parents[1] / "content"
SCENE = "Assets/Scenes/InGameScene.tableau"
CLEAR, REPORTED = "ClearStageIdKey_1000010", "ReportedAnomalyId_1000010"
NOTHING = (0.5, 0.75)
PAUSE = 4
ANY_TEXT_ID = "1013"
RETURNING_PLAYER = {"GameOption_LanguageType": "1", "IsOperationPopup": "True", "CompleteNormalPopup": "True"}


def spot(x, y):
    """Where a point of a room is in the picture."""
    return 0.5 + x / 19.2, 0.5 - y / 10.8


def ids(saved):
    return [int(piece) for piece in base64.b64decode(saved or "").decode().split(",") if piece]


def edit_rows(path, edit):
    path.write_text(json.dumps({"Datas": edit(json.loads(path.read_text())["Datas"])}))


class Shift(Scenario):
    def site(self, anomalies, seconds):
        """The fixture site with only these anomalies, one drawn every few seconds, and a night of that length."""
        site = self.folder()
        shutil.copytree(FIXTURES / "site", site, dirs_exist_ok=True)
        tables = site / "Assets/Master"
        edit_rows(tables / "stage_anomaly_list_100001.json",
                  lambda rows: [row | {"CategoryId": 1} for row in rows if row["AnomalyId"] in anomalies])
        edit_rows(tables / "anomaly_cycle.json", lambda rows: [row | {"NextCategory": 1} for row in rows[:2]])
        edit_rows(tables / "anomaly_time.json",
                  lambda rows: [row | {"MinTime": PAUSE * 1000, "MaxTime": PAUSE * 1000} for row in rows])
        rooms = site / "Assets/AddressableAssets/Scenes/Stage100001.tableau"
        rooms.write_text(re.sub(r'(?<="descriptionRawTextId": )\d+', ANY_TEXT_ID, rooms.read_text()))
        (site / SCENE).parent.mkdir()
        (site / SCENE).write_text((CONTENT / SCENE).read_text().replace("600000", str(seconds * 1000)))
        return site

    def begin(self, site, save=None, hard=False):
        self.game = game = self.start(scene="HomeScene", fixture=site, save=RETURNING_PLAYER | (save or {}))
        if hard:
            game.press("Hard")
        game.press("Play")
        game.wait_for_scene("InGameScene")
        game.wait_until(lambda: self.clock() not in (None, "00:00:00"), "the clock to run")
        return game

    def clock(self):
        return next((found[0] for text in self.game.texts() if (found := re.search(r"\d\d:\d\d:\d\d", text))), None)

    def look_at(self, room):
        for _ in range(8):
            if self.game.shows(room):
                return
            self.game.drag((0.6, 0.5), (0.4, 0.5))
        self.fail(f"no camera shows {room}")

    def report(self, point):
        self.game.hold(*point, 1.3)
        self.game.wait(8)

    def verdict(self):
        """Kills the game as soon as the result shows: what it has not written by then is lost."""
        self.game.wait_for_scene("ResultScene", step=0.5)
        self.assertNotIn("Unhandled:", self.game.log())
        self.game.kill()
        return re.findall(r"InGameSceneEntry\]</color> (.*)", self.game.log()), self.game.save()


class Winning(Shift):
    def test_an_anomaly_waits_until_the_camera_looks_away(self):
        game = self.begin(self.site([101], 30), {CLEAR: "1"})
        game.wait(PAUSE + 1)
        self.report(spot(-6, 2))
        self.look_at("Kitchen")
        self.look_at("Hall")
        game.hold(*spot(-6, 2), 1.3)
        game.wait_for_text("Anomaly confir")

        log, save = self.verdict()
        self.assertEqual((log, save[CLEAR], ids(save[REPORTED])), (["成功"], "2", [101]))
        self.assertEqual((save["stage1_normal_clear"], save["stage1_normal_allanomalies"]), ("True", "True"))

    def test_an_infrared_anomaly_is_a_false_report_in_normal_view(self):
        for infrared, reported in ((False, []), (True, [105])):
            game = self.begin(self.site([105], 15))
            self.look_at("Kitchen")
            game.wait(PAUSE + 1)
            self.look_at("Hall")
            if infrared:
                game.press("NightModeButton")
            self.report(spot(6, 2))
            _, save = self.verdict()
            self.assertEqual(ids(save.get(REPORTED)), reported)
            self.assertEqual("stage1_normal_clear" in save, infrared)

    def test_the_scripted_event_takes_the_camera_and_is_remembered(self):
        game = self.begin(self.site([101], 40), {CLEAR: "2"}, hard=True)
        game.wait_for_text("Loft")
        log, save = self.verdict()
        self.assertEqual((log, save["ClearStageIdKey_1000011"]), (["成功"], "2"))
        self.assertEqual(ids(save["AlreadyWatchedEventId_1000011"]), [410001])


class Swiping(Shift):
    def test_a_swipe_to_the_left_shows_the_next_camera_unless_the_option_inverts_it(self):
        left, right = ((0.6, 0.5), (0.4, 0.5)), ((0.4, 0.5), (0.6, 0.5))
        for inverted, forth, back in ((False, left, right), (True, right, left)):
            game = self.begin(self.site([101], 300), {"GameOption_IsSwipeInverted": str(inverted)})
            game.drag(*forth)
            self.assertTrue(game.shows("Kitchen"))
            game.drag(*back)
            self.assertTrue(game.shows("Hall"))


class Losing(Shift):
    def test_false_reports_spend_the_power(self):
        game = self.begin(self.site([101], 300), {CLEAR: "2"})
        for _ in range(5):
            self.assertEqual(game.scene(), "InGameScene")
            self.report(NOTHING)
        log, save = self.verdict()
        self.assertEqual((log, save[CLEAR]), (["失敗: 残機が0のため"], "2"))

    def test_anomalies_pile_up(self):
        self.begin(self.site([101, 102, 103, 104], 300))
        self.look_at("Kitchen")
        log, save = self.verdict()
        self.assertEqual((log, save[CLEAR], ids(save.get(REPORTED))), (["失敗: 未報告の異常が閾値 4 を超えた"], "1", []))

    def test_an_intruder_holds_the_camera_until_its_time_is_up(self):
        game = self.begin(self.site([203], 300))
        game.wait(PAUSE + 1)
        self.look_at("Kitchen")
        game.drag((0.6, 0.5), (0.4, 0.5))
        self.assertTrue(game.shows("Kitchen"))
        log, save = self.verdict()
        self.assertEqual((log, save[CLEAR]), (["失敗: 異常タイムリミットによる終了"], "1"))


class Farmhouse(Shift):
    def test_a_watchman_who_reports_nothing_loses_the_night(self):
        game = self.begin(None)
        game.wait(3)
        game.shot("farmhouse-tip")
        game.press("NextCameraButton")
        game.press("NightModeButton")
        game.do("down", *NOTHING)
        game.wait(0.7)
        game.shot("farmhouse-hold")
        game.wait(3.8)
        game.shot("farmhouse-false-report")
        game.do("up")
        self.assertEqual(game.flawed_texts(), [])

        game.wait_for_log("InGameSceneEntry", seconds=400, step=1)
        game.wait(2)
        game.shot("farmhouse-failure")
        self.assertEqual((game.scene(), game.button("PauseButton")), ("InGameScene", None), "no failure scene")
        game.wait_for_scene("ResultScene", step=0.5)
        game.wait(6)
        game.shot("farmhouse-result")
        self.assertEqual(game.save()[CLEAR], "1")


class Interruptions(Shift):
    def test_the_clock_stands_while_away_or_paused_and_retiring_saves_nothing(self):
        game = self.begin(self.site([201, 202], 20))
        game.focus(False)
        game.wait(0.1)
        before = self.clock()
        game.wait(25)
        game.focus(True)
        game.wait(0.1)
        self.assertTrue(before < self.clock() < "01:00:00")

        game.press("PauseButton")
        game.wait(1)
        game.shot("shift-pause")
        game.press("Retire")
        game.wait(1)
        game.press("Cancel")
        game.wait(25)
        game.press("Retire")
        game.wait(1)
        game.shot("shift-retire")
        game.press("Confirm")
        game.wait_for_scene("HomeScene")
        game.wait_for_button("Play")
        game.quit()
        self.assertEqual((game.save().get(CLEAR), ids(game.save().get(REPORTED))), (None, []))

    def test_retiring_while_a_report_is_confirmed_forgets_it_and_leaves_the_next_shift_playable(self):
        game = self.begin(self.site([101], 20))
        self.look_at("Kitchen")
        game.wait(PAUSE + 1)
        self.look_at("Hall")
        game.hold(*spot(-6, 2), 1.3)
        game.wait_for_log("Report: 成功")
        game.wait(2)
        for button in ("PauseButton", "Retire", "Confirm"):
            game.press(button)
            game.wait(0.5)
        game.wait_for_scene("HomeScene")

        game.press("Play")
        _, save = self.verdict()
        self.assertEqual((save[CLEAR], ids(save.get(REPORTED))), ("2", []))

    def test_a_shift_that_cannot_begin_goes_home(self):
        game = self.start(scene="InGameScene")
        game.wait_for_button("Play")
        self.assertIn("The shift cannot begin.", game.log())

    def test_a_site_that_fails_to_load_goes_home_and_leaves_the_next_shift_playable(self):
        for address in ("Assets/AddressableAssets/Scenes/Stage100001.tableau", "Assets/Master/event_list.json",
                        "Assets/AddressableAssets/ScriptableObjects/InGameAmbienceSoundBgm/Stage100001.asset"):
            with self.subTest(address):
                site = self.site([101], 5)
                broken = site / address
                intact = (broken if broken.exists() else CONTENT / address).read_bytes()
                broken.parent.mkdir(exist_ok=True)
                broken.write_text("{")
                self.game = game = self.start(scene="HomeScene", fixture=site, save=RETURNING_PLAYER)
                game.press("Play")
                game.wait_for_log("The shift cannot begin.")
                game.wait_for_scene("HomeScene")

                broken.write_bytes(intact)
                game.press("Play")
                _, save = self.verdict()
                self.assertEqual(save[CLEAR], "2")

    def test_the_same_seed_and_input_give_the_same_shift(self):
        def play():
            game = self.begin(self.site([101, 102, 103, 104, 105, 301, 303], 300))
            self.look_at("Kitchen")
            game.wait(3.5 * PAUSE)
            self.look_at("Hall")
            return game.shot("shift-repeat").read_bytes()
        self.assertEqual(play(), play())


class Quitting(Shift):
    def test_the_window_closes_cleanly_in_the_middle_of_a_report_on_a_shipped_site(self):
        game = self.begin(site=None)
        game.hold(*NOTHING, 1.3)
        game.quit()
        self.assertNotIn(CLEAR, game.save())


if __name__ == "__main__":
    main()
