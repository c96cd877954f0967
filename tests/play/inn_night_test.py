"""Whole nights at the inn: each solo level is won by reporting, and lost by doing nothing."""
import watchman
from harness import main


class Night(watchman.Night):
    def test_the_inn_is_won_by_reporting_and_lost_by_doing_nothing(self):
        self.win_and_lose_every_level(watchman.INN)


if __name__ == "__main__":
    main()
