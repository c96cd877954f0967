"""A night for two whose guest's line is cut for a moment, for long, and for a moment again: the night goes on each
time, both players count the same power after a report, and a solo shift works afterwards."""

from crew import ORDINARY, power
from duo import needs
from harness import main
from lines import LineNight


@needs("MultiHomeScene", "MultiInGameScene")
class CoopCuts(LineNight):
    def test_the_guest_line_cut_briefly_for_long_and_twice(self):
        crew = self.begin()
        host, guest = crew.host, crew.guest
        for seconds in (0.3, 10, 0.3):
            self.cut(guest, seconds)
            self.shots(f"cut-{seconds}", host, guest)
            self.assertEqual([self.settle(game, seconds=60) for game in (host, guest)], ["MultiInGameScene"] * 2)
        crew.report_one(host, ORDINARY)
        self.until_both(lambda game: power(game) == power(host), "the same power", host, guest)
        self.solo_shift(host)


if __name__ == "__main__":
    main()
