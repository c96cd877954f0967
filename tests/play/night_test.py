"""Whole nights on the shipped content, played with the pointer by a watchman who misses nothing."""
import base64

from harness import Scenario, main

FARMHOUSE, SHRINE, INN, RESIDENCE = 100001, 100002, 100003, 100004
GARAGE = 6
NIGHT_SECONDS = 600
GLANCE_SECONDS = 2


class Watchman:
    """Goes round the cameras and reports what the driver says is there."""

    def __init__(self, game, on_view=lambda view: None):
        self.game = game
        self.is_infrared = False
        self.on_view = on_view

    def keep_watch(self):
        for _ in range(NIGHT_SECONDS):
            view = self.game.look()
            if "camera" not in view:
                return
            self.on_view(view)
            in_sight = [anomaly for anomaly in view["anomalies"] if anomaly["camera"] == view["camera"]]
            if in_sight:
                self.report(in_sight[0])
            else:
                self.game.drag((0.6, 0.5), (0.4, 0.5))
                self.game.wait(0.2 if view["anomalies"] else GLANCE_SECONDS)
        raise AssertionError("the night does not end")

    def report(self, anomaly):
        if self.is_infrared != (anomaly["display"] == "Infrared"):
            self.game.press("NightModeButton")
            self.is_infrared = not self.is_infrared
        # Long enough for an intruder, which resists at first and then needs a longer hold.
        self.game.wait(1.5)
        self.game.hold(anomaly["x"], anomaly["y"], 2.3)
        self.game.wait(4.5)


class Night(Scenario):
    def win(self, site, level, seed):
        game = self.start_shift(site, level, seed=seed)
        watchman = Watchman(game)
        watchman.keep_watch()
        game.wait_for_scene("ResultScene", step=0.5)
        game.wait(6)
        game.shot(f"night-{site}-{level}")

        save = game.save()
        self.assertEqual(save[f"ClearStageIdKey_{site}{level}"], "2")
        saved = base64.b64decode(save[f"ReportedAnomalyId_{site}{level}"]).decode().split(",")
        self.assertGreaterEqual(len(saved), 15)
        return save

    def lose(self, site, level, seed):
        game = self.start_shift(site, level, seed=seed)
        game.wait_for_scene("ResultScene", seconds=NIGHT_SECONDS, step=1)
        game.wait(6)
        game.shot(f"night-{site}-{level}-lost")
        self.assertEqual(game.save()[f"ClearStageIdKey_{site}{level}"], "1")

    def test_the_farmhouse_is_won_on_hard_by_reporting(self):
        self.assertEqual(self.win(FARMHOUSE, level=1, seed=3)["stage1_hard_clear"], "True")

    def test_the_shrine_is_won_on_both_solo_levels_by_reporting(self):
        for level, seed in ((0, 5), (1, 7)):
            with self.subTest(level=level):
                self.win(SHRINE, level, seed)

    def test_the_shrine_is_lost_by_a_watchman_who_reports_nothing(self):
        self.lose(SHRINE, level=0, seed=5)

    def test_the_inn_is_won_on_both_solo_levels_by_reporting(self):
        for level, seed in ((0, 5), (1, 7)):
            with self.subTest(level=level):
                self.win(INN, level, seed)

    def test_the_inn_is_lost_by_a_watchman_who_reports_nothing(self):
        self.lose(INN, level=0, seed=2)

    def test_the_residence_is_won_at_every_solo_level_by_reporting(self):
        for level, seed in ((0, 11), (1, 12), (2, 13)):
            with self.subTest(level=level):
                self.win(RESIDENCE, level, seed)

    def test_the_residence_is_lost_by_a_watchman_who_reports_nothing(self):
        self.lose(RESIDENCE, level=0, seed=11)

    def test_the_call_in_the_residence_cuts_to_the_garage_and_is_remembered(self):
        game = self.start_shift(RESIDENCE, 1, seed=12)
        cuts = []

        def on_view(view):
            if not cuts and view["camera"] == GARAGE and "-> ViewStart" in game.log():
                cuts.append(game.shot(f"night-{RESIDENCE}-1-call"))

        Watchman(game, on_view).keep_watch()
        game.wait_for_scene("ResultScene", step=0.5)
        self.assertTrue(cuts, "the call never cut to the garage")
        saved = game.save()[f"AlreadyWatchedEventId_{RESIDENCE}1"]
        self.assertEqual(base64.b64decode(saved).decode(), "410001")

if __name__ == "__main__":
    main()
