"""A night for two in which the guest is lost: frozen, or killed and back. Each ends in play or on a screen that takes
presses, and a solo shift works afterwards."""

from crew import ORDINARY
from duo import DuoScenario, coop_site, needs
from harness import main


class LostNight(DuoScenario):
    def begin(self):
        self.site = coop_site(self.folder(), ORDINARY, seconds=300, every=15)
        host, guest = self.pair(fixture=self.site)
        self.start_together(host, guest)
        return host, guest


@needs("MultiHomeScene", "MultiInGameScene")
class CoopLosses(LostNight):
    def test_a_frozen_guest_is_given_up_by_the_host_and_finds_out_on_waking(self):
        host, guest = self.begin()
        self.freeze(guest)
        host.wait_for_log("ホスト: ゲストパケット無受信が", seconds=40)
        self.thaw(guest)
        self.shots("frozen", host, guest)
        for game in (host, guest):
            self.assertIn(self.settle(game, seconds=90), ("ModeSelectScene", "MultiInGameScene", "MultiHomeScene"))
        self.shots("frozen-after", host, guest)
        self.solo_shift(guest)

    def test_a_killed_guest_comes_back(self):
        host, guest = self.begin()
        guest.kill()
        guest = self.again(guest, fixture=self.site)
        self.join_room(guest, *self.room, arrives=False)
        self.shots("guest-back", host, guest)
        # A restart slower than the host's wait finds the room gone. The form stays open with its fields, and the
        # player backs out of it to the mode select.
        guest.wait_until(lambda: guest.scene() != "ModeSelectScene" or "Lobby join failed" in guest.log(),
                         "the join to end", seconds=60)
        if guest.scene() == "ModeSelectScene":
            guest.press("Cancel")
            guest.wait_until(lambda: "EosJoinLobbyPopup" not in guest.popups(), "the join form to close")
            guest.press("Close")
            guest.wait_for_no_popup()
        scenes = [self.settle(game, seconds=90) for game in (host, guest)]
        self.shots("guest-back-after", host, guest)
        self.assertTrue(scenes == ["MultiInGameScene"] * 2 or "ModeSelectScene" in scenes, scenes)
        self.solo_shift(host)


if __name__ == "__main__":
    main()
