"""Whole nights on the shipped content, played with the pointer: by a watchman who misses nothing, or by one who sits
through the night and reports nothing. A scenario names a site, and plays every solo level that the stage list gives it.

    class Night(watchman.Night):
        def test_the_shrine_is_won_and_lost(self):
            self.win_and_lose_every_level(watchman.SHRINE)
"""
import base64
import json
from pathlib import Path

from harness import Scenario

FARMHOUSE, SHRINE, INN, RESIDENCE = 100001, 100002, 100003, 100004
GARAGE = 6
NIGHT_SECONDS = 600
GLANCE_SECONDS = 2
COOP_LEVEL = 10
STAGE_LIST = Path(__file__).resolve().parents[2] / "content/Assets/Master/stage_list.json"


def solo_levels(site):
    """The levels of a site that one plays alone, ascending; none while the site is not in the stage list."""
    stages = json.loads(STAGE_LIST.read_text(encoding="utf-8"))["Datas"]
    return sorted({stage["DifficultyLevel"] for stage in stages if stage["GroupId"] == site} - {COOP_LEVEL})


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

    def win_and_lose_every_level(self, site, seeds=None):
        """Gives the save of each won night, by level. `seeds` may give the won nights' seeds, by level."""
        levels = solo_levels(site)
        if not levels:
            self.skipTest(f"{site} is not in the stage list")
        saves = {}
        for level in levels:
            with self.subTest(level=level, watchman="reports"):
                saves[level] = self.win(site, level, seed=(seeds or {}).get(level, 5 + 2 * level))
            with self.subTest(level=level, watchman="does nothing"):
                self.lose(site, level, seed=2 + level)
        return saves
