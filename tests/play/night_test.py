"""Whole nights at the farmhouse and the shrine: each solo level is won by reporting, and lost by doing nothing."""
import watchman
from harness import main


class Night(watchman.Night):
    def test_the_farmhouse_is_won_by_reporting_and_lost_by_doing_nothing(self):
        saves = self.win_and_lose_every_level(watchman.FARMHOUSE)
        self.assertEqual(saves[1]["stage1_hard_clear"], "True")

    def test_the_shrine_is_won_by_reporting_and_lost_by_doing_nothing(self):
        self.win_and_lose_every_level(watchman.SHRINE)


if __name__ == "__main__":
    main()
