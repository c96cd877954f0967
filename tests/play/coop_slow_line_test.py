"""A night for two over a line that is slow and uneven each way: the false report and the true one count alike on both
sides, and a solo shift works afterwards."""

from crew import NOTHING, ORDINARY, power
from duo import needs
from harness import main
from lines import LineNight


@needs("MultiHomeScene", "MultiInGameScene")
class CoopSlowLine(LineNight):
    def test_a_slow_uneven_line_each_way(self):
        crew = self.begin(delay=0.2, jitter=0.05)
        host, guest = crew.host, crew.guest
        guest.hold(*NOTHING, 1.3)
        host.wait_for_log("ホスト判定: 失敗（誤報）")
        crew.report_one(host, ORDINARY)
        self.until_both(lambda game: power(game) == power(host), "the same power", host, guest)
        self.shots("slow-line", host, guest)
        self.solo_shift(host)


if __name__ == "__main__":
    main()
