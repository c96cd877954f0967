"""A night for two in which the host or the server is lost. Whoever is left ends on a screen that takes presses, and a
solo shift works afterwards."""

from coop_losses_test import LostNight
from duo import needs
from harness import main


@needs("MultiHomeScene", "MultiInGameScene")
class CoopEnds(LostNight):
    def test_the_host_killed(self):
        host, guest = self.begin()
        host.kill()
        guest.wait_until(lambda: "ホスト切れ（ゲスト）" in guest.log() or "ゲスト切れ（ゲスト）" in guest.log(),
                         "the host to be missed", seconds=60)
        self.shots("host-lost", guest)
        self.assertEqual(self.settle(guest, seconds=90), "ModeSelectScene")
        self.solo_shift(guest)

    def test_the_server_killed(self):
        host, guest = self.begin()
        self.server.kill()
        self.shots("server-lost", host, guest)
        for game in (host, guest):
            self.assertIn(self.settle(game, seconds=90), ("ModeSelectScene", "MultiInGameScene"))
        self.server.start()
        for link in self.links:
            link.upstream_port = self.server.port
        self.shots("server-lost-after", host, guest)
        self.solo_shift(host)



if __name__ == "__main__":
    main()
