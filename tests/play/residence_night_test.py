"""Whole nights at the residence: each solo level is won by reporting, and lost by doing nothing; and the call that
cuts to the garage."""
import base64

import watchman
from harness import main

RESIDENCE, GARAGE = watchman.RESIDENCE, watchman.GARAGE


class Night(watchman.Night):
    def test_the_residence_is_won_by_reporting_and_lost_by_doing_nothing(self):
        self.win_and_lose_every_level(RESIDENCE, seeds={0: 11, 1: 12, 2: 13})

    def test_the_call_in_the_residence_cuts_to_the_garage_and_is_remembered(self):
        game = self.start_shift(RESIDENCE, 1, seed=12)
        cuts = []

        def on_view(view):
            if not cuts and view["camera"] == GARAGE and "-> ViewStart" in game.log():
                cuts.append(game.shot(f"night-{RESIDENCE}-1-call"))

        watchman.Watchman(game, on_view).keep_watch()
        game.wait_for_scene("ResultScene", step=0.5)
        self.assertTrue(cuts, "the call never cut to the garage")
        saved = game.save()[f"AlreadyWatchedEventId_{RESIDENCE}1"]
        self.assertEqual(base64.b64decode(saved).decode(), "410001")


if __name__ == "__main__":
    main()
