"""Seeded random input across the co-op side of the game, for one player against the real server.

An evening goes from the title to the mode select, into a room as host, into a shift if the partner is there to get
ready, out, into the partner's room as guest, and out again. The player flails at each stop, must then find the way on
from wherever that led, and at the end closes the window with the pointer down. The partner is a lobby client that
keeps a room for the player to join, joins the player's own room, and now and then puts the player out, changes its
readiness or hangs.
ORVALE_SEEDS and ORVALE_ACTIONS are as for random_input_test.py.
"""
import json
import random
import re

from harness import main
from lobbies_test import Player as LobbyClient
from random_input_test import ACTIONS, OFF_LIMITS, ONWARD, RETURNING_PLAYER, WORDS, Player, play_round
from served import ServedScenario

PASSWORD = "4821"
ROOM_CODE = re.compile(r"^\d{6}$")
# Co-op is in reach here; web pages stay off limits.
WEB = tuple(name for name in OFF_LIMITS if name != "Coop")
CODES = ("4821", "12x3456", "000000", "１２３４", "-")
# The ways into a room as each role, and back out of one, past the first run's screens and any popup.
FORWARD = tuple(name for name in ONWARD if name != "Solo")
INTO_ROOM = FORWARD + ("Coop", "DeviceId")
ROLES = {"Host": ("Host", "Create"), "Guest": ("Guest", "Join")}
INTO_SHIFT = ("Start", "Close", "Confirm", "SitesTab")
OUT_OF_ROOM = FORWARD + ("Leave", "Cancel", "BackButton")
# A player who strays into the solo game, or into a shift with a partner who is only ready, takes the way back,
# retiring from any shift.
ASTRAY = ("HomeScene", "InGameScene", "ResultScene", "MultiInGameScene", "MultiResultScene")
BACK = ("BackButton", "PauseButton", "Retire", "Confirm", "Done", "Close", "OptionBack", "ReturnRoom")
# Now and then, while the two share a room, the partner does something: a host puts the player out, a guest changes
# its readiness, and either hangs for a few of the player's waits.
SURPRISE_ONE_IN = 40
HANG_WAITS = (20, 80)


class CoopPlayer(Player):
    off_limits = WEB
    beside_off_limits = ()
    words = WORDS + CODES
    waited_out = ()

    def __init__(self, start_game, seed, partner):
        self.partner = partner
        self.role = "Host"
        super().__init__(start_game, seed)

    def _ways_on(self, view, stop):
        if view["scene"] in ASTRAY:
            return BACK
        if stop == "MultiHomeScene":
            return INTO_ROOM + ROLES[self.role]
        if stop == "MultiInGameScene":
            return INTO_SHIFT
        return OUT_OF_ROOM if stop == "ModeSelectScene" else super()._ways_on(view, stop)

    def _fill_in(self, field):
        return {"PasswordField": PASSWORD, "CodeField": self.partner.own_code()}.get(field) or super()._fill_in(field)

    def _wait(self, seconds):
        self.partner.keep_up(seconds, self)
        super()._wait(seconds)


class Partner:
    """A second player on a lobby client, whose clock moves with the player's game while it does not hang. Alone, it
    keeps a room of its own; it leaves that for the player's room once the player hosts one."""

    def __init__(self, client, seed):
        self.client = client.do("login")
        self._random = random.Random(-seed)
        self._hosting = False
        self._rooms_tried = set()
        self._hung_for = 0
        self.is_steady = False
        self.open_room()

    def own_code(self):
        return self.client.code if self._hosting else None

    def is_ready_in(self, player):
        """Gets ready in the player's room, if it is there, to follow the player into a shift."""
        if self._hosting or self._hung_for or self.client.members != 2:
            return False
        self.client.do("set", "READY", "1")
        return True

    def open_room(self):
        self.client.do("create", PASSWORD).do("watch").do("set", "SELECTED_GROUP_ID", "100001")
        self._hosting = True

    def keep_up(self, seconds, player):
        if self._hung_for:
            self._hung_for -= 1
            return
        self.client.do("wait", seconds)
        if self.client.members == 0:
            self.open_room()
            return
        if self.client.members == 2 and not self.is_steady and not self._random.randrange(SURPRISE_ONE_IN):
            self._surprise(player)
            return
        view = player.game.look()
        code = next(filter(ROOM_CODE.match, (text["text"] for text in view["texts"])), None)
        if view["scene"] == "MultiHomeScene" and not view["popups"] and self._hosting and self.client.members == 1 \
                and code and code not in self._rooms_tried | {self.client.code}:
            # A room whose password the player did not leave as it was typed stays shut to the partner.
            self._rooms_tried.add(code)
            self.client.do("dissolve").do("join", code, PASSWORD).do("watch")
            self._hosting = self.client.members == 0

    def _surprise(self, player):
        if self._hosting:
            guest = re.findall(r"Login succeeded: (\S+)", player.game.log())[-1:]
            choices = [("dissolve",), ("kick", *guest)] if guest else [("dissolve",)]
        else:
            choices = [("set", "READY", "1"), ("set", "READY", "0")]
        surprise = self._random.choice([*choices, ("hang",)])
        if surprise == ("hang",):
            self._hung_for = self._random.randrange(*HANG_WAITS)
        else:
            self.client.do(*surprise)


class RandomCoopInput(ServedScenario):
    def play_evening(self, seed):
        data_dir = self.folder()
        if seed % 3:
            (data_dir / "savedata.dat").write_text(json.dumps(RETURNING_PLAYER))
        client = LobbyClient(self.address, self.folder())
        try:
            partner = Partner(client, seed)
            player = CoopPlayer(lambda: self.connect(data_dir=data_dir, seed=seed), seed, partner)
            # Every other evening is cut short, so that the window closes in a room or on its way there.
            is_whole = seed % 2 == 1
            stops = (("Host", "ModeSelectScene"), ("Host", "MultiHomeScene"), ("Host", "ModeSelectScene"),
                     ("Guest", "MultiHomeScene"), ("Guest", "ModeSelectScene"))
            for player.role, stop in stops if is_whole else stops[:2 + seed // 2 % (len(stops) - 2)]:
                player.find(stop)
                player.flail(ACTIONS)
                if stop == "MultiHomeScene" and partner.is_ready_in(player):
                    # The partner sends nothing of the shift, which goes on without it until the player retires. A
                    # player who leaves the room or puts the partner out on the way has no shift to find.
                    partner.is_steady = True
                    is_in_shift = player.find("MultiInGameScene", lambda view: partner.client.members < 2
                                              or not view["scene"].startswith("Multi"))
                    partner.is_steady = False
                    if is_in_shift:
                        player.flail(ACTIONS)
            player.walk_away()
            return player.seconds_played, player.places_seen
        finally:
            client.quit()

    def test_no_input_breaks_the_game_or_traps_the_player(self):
        play_round(self, self.play_evening)


if __name__ == "__main__":
    main()
