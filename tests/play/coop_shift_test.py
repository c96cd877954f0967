"""A night for two at the farmhouse, both players with the pointer alone: each one's reports, true and false, both on
one anomaly, the joint gauge, a lock, a call for help, a pause and a retire; then a second night in the same room, played
to its end, and both result pages."""
import re

from crew import JOINT, LOCK, NOTHING, ORDINARY, Crew, power
from duo import DuoScenario, coop_site, needs
from harness import main

def successes(host):
    """How many reports the host has judged right."""
    return host.log().count("ホスト判定: 通常成功")


@needs("MultiHomeScene", "MultiInGameScene", "MultiResultScene")
class CoopShift(DuoScenario):
    def assert_agree(self, host, guest, what):
        self.until_both(lambda game: power(game), "the power", host, guest)
        host.wait(4)
        self.assertEqual(power(host), power(guest), what)

    def test_a_night_together_then_another_to_its_end(self):
        # The joint anomaly and the lock stay out until their turn comes, beside the pair that one draw brings,
        # while the two do one thing at a time: this night ends at eight unreported, where the game's own ends
        # at four.
        site = coop_site(self.folder(), [*ORDINARY, JOINT, LOCK], seconds=150, every=8, overflow=8)
        host, guest = self.pair(fixture=site)
        self.start_together(host, guest)
        crew = Crew(self, host, guest)
        self.shots("coop-start", host, guest)

        # A call for help reaches the partner with the caller's camera, and both sides end it five seconds on.
        crew.go_to(host, 2)
        self.assertNotIn("ヘルプ受信", guest.log())
        host.press("HelpButton")
        self.assertFalse(host.button("HelpButton")["enabled"], "a second call while the first runs")
        guest.wait_for_log("ヘルプ受信: LocationIndex=2", seconds=10)
        self.shots("coop-help", host, guest)
        guest.wait_for_log("ヘルプ表示を時限で自動消去", seconds=10)
        host.wait_for_button("HelpButton", seconds=5)
        self.assertEqual(guest.log().count("ヘルプ受信"), 1)

        for game in (host, guest):
            before = power(game)
            game.hold(*NOTHING, 1.3)
            game.wait_for_log("ホスト判定: 失敗（誤報）") if game is host else host.wait(3)
            self.until_both(lambda other: power(other) != before, "a unit of power spent", host, guest)
        self.assertTrue(power(host).startswith("POWER USED 2"), power(host))
        self.assert_agree(host, guest, "two false reports")
        self.assertEqual(host.log().count("ホスト判定: 失敗（誤報）"), 2)

        for game in (host, guest):
            judged = successes(host) - crew.locks_freed
            crew.report_one(game, ORDINARY)
            self.assertEqual(successes(host) - crew.locks_freed, judged + 1)
        self.shots("coop-reported", host, guest)

        judged = successes(host) - crew.locks_freed
        anomaly, points = crew.both_at(ORDINARY)
        for game, point in zip((host, guest), points):
            game.do("down", *point)
        host.wait(2.3)
        guest.wait(0.1)
        for game in (host, guest):
            game.do("up")
        crew.until_reported(anomaly["id"])
        self.assertEqual(successes(host) - crew.locks_freed, judged + 1)
        self.assertIn("ホスト判定: 同時報告（2番目以降）", host.log())
        self.assert_agree(host, guest, "after both reported one")

        self.play_the_joint_gauge(crew)
        self.play_the_lock(crew)
        self.assert_agree(host, guest, "after the joint gauge and the lock")

        host.press("PauseButton")
        guest.wait_until(lambda: guest.popups(), "the partner's pause", seconds=10)
        self.shots("coop-pause", host, guest)
        host.press("Retire")
        host.wait(1)
        host.press("Confirm")
        for game in (host, guest):
            self.enter_home(game)
        self.shots("coop-retired", host, guest)

        self.start_together(host, guest)
        self.until_both(lambda game: game.scene() == "MultiResultScene", "the results", host, guest, seconds=200)
        host.wait(6)
        self.shots("coop-results", host, guest)
        self.assertEqual(*(self.verdict(game, host, guest) for game in (host, guest)))
        for game in (host, guest):
            game.press("ReturnRoom")
            self.enter_home(game)

    def play_the_joint_gauge(self, crew):
        host, guest = crew.host, crew.guest
        anomaly, points = crew.both_at([JOINT], seconds=90)
        for game, point in zip((host, guest), points):
            game.do("down", *point)
        for moment in range(20):
            host.wait(0.2)
            guest.wait(0.2)
            if moment == 4:
                self.shots("coop-joint-gauge", host, guest)
            if not crew.is_out(JOINT):
                break
        for game in (host, guest):
            game.do("up")
        crew.until_reported(JOINT)
        self.assertIn("協力報告完了", host.log())

    def play_the_lock(self, crew):
        """Unless a lock has already been met on the way, one of the two meets it now."""
        if crew.locks_freed:
            return
        anomaly = crew.wait_for([LOCK], seconds=90)
        for game in (crew.host, crew.guest):
            crew.go_to(game, anomaly["camera"])
            game.wait(2)
        self.assertEqual(crew.locks_freed, 1)

    @staticmethod
    def verdict(game, *players):
        """What the result page says of the night, leaving out the pay and the names, which are each player's own."""
        names = re.compile("|".join(player.name for player in players))
        return [text for text in game.texts() if not re.search(r"\d", text) and not names.search(text)]


if __name__ == "__main__":
    main()
