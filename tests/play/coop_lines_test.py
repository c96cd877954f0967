"""A night for two over bad lines: slow and uneven each way, and cut for a moment, for long, and twice. Each night goes
on, or ends on a screen that takes presses, and a solo shift works afterwards."""

from crew import NOTHING, ORDINARY, Crew, power
from duo import DuoScenario, coop_site, needs
from harness import main


@needs("MultiHomeScene", "MultiInGameScene")
class CoopLines(DuoScenario):
    def begin(self, **line):
        site = coop_site(self.folder(), ORDINARY, seconds=240, every=10)
        host, guest = self.pair(fixture=site, **line)
        self.start_together(host, guest)
        return Crew(self, host, guest)

    def test_a_slow_uneven_line_each_way(self):
        crew = self.begin(delay=0.2, jitter=0.05)
        host, guest = crew.host, crew.guest
        guest.hold(*NOTHING, 1.3)
        host.wait_for_log("ホスト判定: 失敗（誤報）")
        crew.report_one(host, ORDINARY)
        self.until_both(lambda game: power(game) == power(host), "the same power", host, guest)
        self.shots("slow-line", host, guest)
        self.solo_shift(host)

    def test_the_guest_line_cut_briefly_for_long_and_twice(self):
        crew = self.begin()
        host, guest = crew.host, crew.guest
        for seconds in (0.3, 10, 0.3):
            guest.link.cut(seconds)
            guest.wait(seconds + 1)
            self.shots(f"cut-{seconds}", host, guest)
            self.assertEqual([self.settle(game, seconds=60) for game in (host, guest)], ["MultiInGameScene"] * 2)
        crew.report_one(host, ORDINARY)
        self.until_both(lambda game: power(game) == power(host), "the same power", host, guest)
        self.assertGreater(guest.link.connections, 1)
        self.solo_shift(host)

    # A draw whose packet is lost while the line is down reaches the guest with the host's heartbeats.
    def test_the_guest_still_reports_after_a_cut(self):
        crew = self.begin()
        crew.guest.link.cut(0.3)
        crew.guest.wait(1.3)
        for _ in range(2):
            crew.report_one(crew.guest, ORDINARY)


if __name__ == "__main__":
    main()
