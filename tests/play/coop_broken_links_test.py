"""A night for two in which one side's link to the server breaks: the other hears of it from the server at once, long
before a partner unheard for 15 s would be given up, and waits; a guest back within that wait is welcomed on both
sides, and both count the same power and time. A line that goes silent for less than the ping deadline shows
nothing at all."""

import re

from crew import ORDINARY, power
from duo import DuoScenario, coop_site, needs
from harness import main

DROPPED = ("Your partner is no longer connected.", "You were cut off from the host.")
SILENCE = ("ゲストパケット無受信", "ホストパケット無受信")
LAST_SIGN_IN = "Orvale.AutoLogin.LastProvider"


CLOCK = re.compile(r"\d\d:\d\d(?=:\d\d$)")


def minute(game):
    """The shift's clock to the minute, as its cameras' timestamp shows it."""
    return next((found[0] for text in game.texts() if (found := CLOCK.search(text))), None)


def agrees(game, host):
    """Shows the host's power and the host's time, both read."""
    shown = power(game), minute(game)
    return all(shown) and shown == (power(host), minute(host))


def gave_up_on_silence(game):
    return any(words in game.log() for words in SILENCE)


@needs("MultiHomeScene", "MultiInGameScene")
class CoopBrokenLinks(DuoScenario):
    def begin(self):
        self.site = coop_site(self.folder(), ORDINARY, seconds=300, every=15)
        host, guest = self.pair(fixture=self.site)
        self.start_together(host, guest)
        # A drop in the first five seconds of play is no loss.
        host.wait(6)
        return host, guest

    def test_a_killed_guest_is_heard_of_at_once_and_welcomed_back_within_the_wait(self):
        host, guest = self.begin()
        # The player's game is started again before the old one dies, so that its way back into the room, and not
        # its boot, is what runs against the host's wait. It does not sign in by itself: a sign-in of the same player
        # would take the old game's place on the server, and tell the host of the loss before the kill could.
        save = guest.save()
        del save[LAST_SIGN_IN]
        again = self.again(guest, fixture=self.site, save=save)
        self.assertNotIn("AutoLogin start", again.log())
        guest.kill()
        host.wait_for_log("ゲスト切れ（ホスト）", seconds=5)
        self.shots("guest-killed", host)

        self.join_room(again, *self.room, arrives=False)
        again.wait_until(lambda: "camera" in again.look(), "the guest to be back in the night", seconds=30)
        host.wait_for_log("P2P安定確認、再接続処理を実行", seconds=15)
        self.shots("guest-welcomed", host, again)
        self.assertFalse(gave_up_on_silence(host))
        self.until_both(lambda game: agrees(game, host), "the same power and time", host, again)

    def test_a_broken_guest_line_is_heard_on_both_sides_and_mended_on_both(self):
        host, guest = self.begin()
        guest.link.cut(3)
        host.wait_for_log("ゲスト切れ（ホスト）", seconds=5)
        guest.wait_for_log("ゲスト切れ（ゲスト）", seconds=5)
        for game in (host, guest):
            game.wait_for_log("P2P安定確認、再接続処理を実行", seconds=20)
        self.shots("line-mended", host, guest)
        self.assertFalse(gave_up_on_silence(host) or gave_up_on_silence(guest))
        self.until_both(lambda game: agrees(game, host), "the same power and time", host, guest)

    def test_a_killed_host_is_heard_of_by_the_guest_at_once(self):
        host, guest = self.begin()
        host.kill()
        guest.wait_for_log("ゲスト切れ（ゲスト）", seconds=5)
        self.shots("host-killed", guest)
        # Between the reconnecting popup and the one that says the room is gone, the shift can look playable for a
        # moment; the guest must still be taken out of it.
        for _ in range(90):
            if (scene := self.settle(guest, seconds=90)) != "MultiInGameScene":
                break
            guest.wait(1)
        self.assertIn(scene, ("ModeSelectScene", "MultiHomeScene"))

    def test_a_line_silent_for_less_than_the_ping_deadline_shows_nothing(self):
        host, guest = self.begin()
        guest.link.stall(5)
        for _ in range(8):
            for game in (host, guest):
                game.wait(1)
                self.assertFalse(any(game.shows(words) for words in DROPPED), game.name)
        self.shots("line-silent", host, guest)
        for game in (host, guest):
            self.assertNotIn("ゲスト切れ", game.log())
            self.assertEqual(self.settle(game, seconds=30), "MultiInGameScene")


if __name__ == "__main__":
    main()
