"""Sign-in and lobbies with every player, and the server, in a process of its own."""

import json
import subprocess
import time

from harness import BIN, TROUBLE, Scenario, environment, main


class Player:
    """One orvale-lobby-client. `user`, `code`, `members` and `heard` are as of its last command."""

    def __init__(self, address, folder):
        self.folder = folder
        with open(folder / "log", "w") as log:
            self.process = subprocess.Popen([BIN / "orvale-lobby-client", address, folder], stdin=subprocess.PIPE,
                                            stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1, env=environment())

    def do(self, *words):
        print(*words, file=self.process.stdin)
        reply = self.process.stdout.readline()
        assert reply, f"the client ended during {words}\n{self.log()}"
        vars(self).update(json.loads(reply))
        return self

    def until(self, condition):
        deadline = time.monotonic() + 60
        while not condition(self.do("wait", 0.1)):
            assert time.monotonic() < deadline, f"still {self.members} members, having heard {self.heard}\n{self.log()}"

    def hears(self, event):
        self.until(lambda _: self.heard[-1:] == [event])

    def counts(self, members):
        self.until(lambda _: self.members == members)

    def log(self):
        return (self.folder / "log").read_text()

    def quit(self):
        if self.process.returncode is None:
            self.process.communicate(timeout=60)
            assert self.process.returncode == 0 and not TROUBLE.search(self.log()), self.log()


class Lobbies(Scenario):
    def setUp(self):
        self.server = self.enterContext(subprocess.Popen(
            [BIN / "orvale-server", "--data-dir", self.folder(), "--listen", "127.0.0.1:0"],
            stdout=subprocess.PIPE, text=True))
        self.addCleanup(self.server.kill)
        self.address = self.server.stdout.readline().removeprefix("listening on ").strip()

    def player(self, folder=None):
        player = Player(self.address, folder or self.folder())
        self.addCleanup(player.quit)
        return player.do("login")

    def pair(self):
        host = self.player().do("create")
        guest = self.player().do("join", host.code)
        host.counts(2)
        return host, guest

    def watch_each_other(self, *players):
        """Until each has seen a heartbeat of the other's: one that was never seen is never missed."""
        for player in players:
            player.do("watch").do("wait", 3.5)
        for player in players:
            player.do("wait", 5)
            self.assertEqual(player.members, 2)

    def test_a_device_keeps_its_account_and_needs_a_server(self):
        first, other = self.player(), self.player()
        self.assertEqual(len({first.user, other.user, ""}), 3)
        first.quit()
        self.assertEqual(self.player(first.folder).user, first.user)

        self.server.kill()
        self.server.wait()
        alone = self.player()
        self.assertEqual((alone.user, alone.heard), ("", ["Connect login failed: NoConnection"]))

    def test_the_password_and_the_last_seat(self):
        host = self.player().do("create", "4821")
        self.assertRegex(host.code, r"^\d{6}$")

        guest = self.player().do("join", host.code).do("retry", "1111")
        self.assertEqual((guest.heard, guest.members), (["password required", "password incorrect"], 0))
        guest.do("retry", "4821")
        self.assertEqual((guest.heard[-1], guest.code, guest.members), ("joined", host.code, 2))
        host.counts(2)

        late = self.player().do("join", host.code, "4821")
        self.assertEqual((late.heard, late.members), (["Lobby is full"], 0))

    def test_kicked_and_dissolved(self):
        host, guest = self.pair()
        code = host.code
        host.do("kick", guest.user)
        guest.hears("Kicked")
        host.counts(1)

        second = self.player().do("join", code)
        host.do("dissolve")
        host.hears("HostDestroyed")
        second.hears("HostVoluntarilyDestroyed")
        self.assertEqual(guest.do("join", code).heard[-1], "Lobby not found")

    def test_a_guest_that_hangs_loses_its_seat(self):
        host, guest = self.pair()
        self.watch_each_other(host, guest)
        host.counts(1)
        guest.hears("Kicked")

    def test_a_guest_gives_up_on_a_host_that_hangs_and_opens_a_new_lobby(self):
        host, guest = self.pair()
        self.watch_each_other(host, guest)
        guest.hears("HostDisconnected")
        self.assertEqual(guest.members, 0)

        guest.do("create")
        self.assertEqual(guest.heard, ["joined", "HostDisconnected", "created"])
        self.assertEqual(self.player().do("join", guest.code).heard, ["joined"])
        guest.counts(2)
        host.counts(1)


if __name__ == "__main__":
    main()
