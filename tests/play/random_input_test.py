"""Seeded random input across the solo game, on the shipped content.

An evening goes from the title to home, the options, a shift, its result and home again. The player flails at each stop,
must then find the way on from wherever that led, and at the end closes the window with the pointer down.
ORVALE_SEEDS=FIRST-LAST plays other evenings, and ORVALE_ACTIONS=N flails for longer at each stop.
"""
import json
import os
import random
import sys
import time
from collections import Counter

from harness import Scenario, main

FIRST_SEED, LAST_SEED = map(int, os.environ.get("ORVALE_SEEDS", "1-1").split("-"))
ACTIONS = int(os.environ.get("ORVALE_ACTIONS", 10))

KEYS = ("Escape", "Escape", "Left", "Right", "Up", "Down", "Space", "Return", "Tab", "Backspace", "A", "D", "W", "H")
WORDS = ("Akane", "夜勤", " ", "<b>{0}", "x" * 40)
PAUSES = (0, 0, 0, 0.1, 0.1, 0.3, 1, 3)
# These lead to co-op or a web page. Where they are, or may be about to appear, only other buttons are pressed.
OFF_LIMITS = ("Coop", "OpenPolicy", "Policy")
BESIDE_COOP = ("PreStartWarningScene", "ModeSelectScene")
# Quitting is no way out, so these are pressed only by accident.
QUITTING = ("Quit", "Decline")
STOPS = ("TitleScene", "HomeScene", "HomeOptionPopup", "InGameScene", "ResultScene")
ONWARD = ("Agree", "Solo", "Play", "Register", "Done", "Confirm", "Close", "OptionBack", "Resume")
BACKWARD = ("BackButton", "Retire")
TRIES = 150
RETURNING_PLAYER = {"WrittenOath": "True", "user_name": "Akane"}


class GameQuit(Exception):
    """The player pressed one of the game's own buttons for quitting."""


class Player:
    """Plays the solo game. Another game's player gives other buttons to keep off, other ways on and other words."""
    off_limits = OFF_LIMITS
    # Where the off-limits buttons may be about to appear, so that only other buttons are pressed.
    beside_off_limits = BESIDE_COOP
    words = WORDS
    # Where a way on is looked for by waiting and tapping the picture, not by its buttons.
    waited_out = (("InGameScene",),)

    def __init__(self, start_game, seed):
        self._start_game = start_game
        self._random = random.Random(seed)
        self.game = start_game()
        self._earlier_games_seconds = 0
        self._clock = 0
        self.places_seen = Counter()

    @property
    def seconds_played(self):
        """The game time of every game this player started, by their clocks."""
        return self._earlier_games_seconds + self._clock

    def flail(self, actions):
        for _ in range(actions):
            self._play(self._act_at_random)

    def find(self, stop, is_lost=lambda view: False):
        """Goes to a scene or popup as someone would who tries what they have not tried yet, and gives whether it got
        there: it gives up once the way there is lost."""
        tried = Counter()
        self.game.focus(True)
        for _ in range(TRIES):
            view = self.game.look()
            if stop in (view["scene"], *view["popups"]):
                return True
            if is_lost(view):
                return False
            self._play(lambda view: self._try_a_way(view, stop, tried))
        raise AssertionError(f"no way to {stop} from {view}\n{self.game.log()[-4000:]}")

    def walk_away(self):
        """Closes the window in the middle of a press."""
        self._play(lambda view: self._press(self._any_point(view)))
        self.game.quit()

    def _play(self, action):
        view = self.game.look()
        self.places_seen.update((view["scene"], *view["popups"]))
        try:
            action(view)
        except GameQuit:
            self.game.quit()
            self.game = self._start_game()
            self._earlier_games_seconds += self._clock
            self._clock = 0

    def _act_at_random(self, view):
        choose = self._random.choice
        point = self._any_point(view)
        choose((
            lambda: self._hold(self._any_button(view), 0),
            lambda: self._hold(self._any_button(view), 0),
            lambda: self._hold(self._any_button(view), 0.1),
            lambda: self._hold(point, 0),
            lambda: self._hold(point, choose((0.5, 1.3))),
            lambda: self._swipe(choose((point, self._any_button(view))), self._any_point(view)),
            lambda: self.game.do("key", choose(KEYS)),
            lambda: self.game.do("type", choose(self.words)),
            lambda: self._look_away_from(point),
        ))()
        self._wait(choose(PAUSES))

    def _ways_on(self, view, stop):
        """The buttons that someone looking for the stop tries first."""
        return ("Menu", "Options") if (view["scene"], stop) == ("HomeScene", "HomeOptionPopup") else ONWARD

    def _fill_in(self, field):
        """What someone looking for a way on types in this field, if anything."""
        return {"NameField": WORDS[0]}.get(field)

    def _try_a_way(self, view, stop, tried):
        onward = self._ways_on(view, stop)
        place = (view["scene"], *view["popups"])
        buttons = [button for button in self._buttons(view) if button["enabled"]]
        if not buttons or place in self.waited_out:
            # The title takes this for a tap, and a shift for a false report, of which a few end it.
            self._hold((0.5, 0.75) if view["scene"] not in self.beside_off_limits else None, 1.3)
            self._wait(3)
            return

        def staleness(button):
            name = button["name"]
            return tried[place, name] + (-4 if name in onward else 4 if name in BACKWARD else 0)

        self._random.shuffle(buttons)
        button = min(buttons, key=staleness)
        tried[place, button["name"]] += 1
        self._hold((button["x"], button["y"]), 0)
        if text := self._fill_in(button["name"]):
            for _ in range(8):
                self.game.do("key", "Backspace")
            self.game.do("type", text)
        self._wait(0.7)

    def _buttons(self, view):
        return [button for button in view["buttons"] if button["name"] not in self.off_limits + QUITTING]

    def _any_button(self, view):
        points = [(button["x"], button["y"]) for button in self._buttons(view)]
        return self._random.choice(points) if points else None

    def _any_point(self, view):
        if view["scene"] in self.beside_off_limits or any(button["name"] in self.off_limits
                                                           for button in view["buttons"]):
            return self._any_button(view)
        return round(self._random.random(), 3), round(self._random.random(), 3)

    def _press(self, point):
        if point:
            self.game.do("down", *point)
        self._wait(0)

    def _hold(self, point, seconds):
        self._press(point)
        if seconds:
            self._wait(seconds)
        self.game.do("up")

    def _swipe(self, start, end):
        self._press(start)
        if end:
            self.game.do("move", *end)
        self._wait(0)
        self.game.do("up")

    def _look_away_from(self, point):
        self._press(point)
        self.game.focus(False)
        self._wait(self._random.choice(PAUSES))
        self.game.do("up")
        self.game.focus(True)

    def _wait(self, seconds):
        reply = self.game.do("wait", seconds)
        self._clock = reply["clock"]
        if reply.get("quitting"):
            raise GameQuit


class RandomInput(Scenario):
    def play_evening(self, seed):
        data_dir = self.folder()
        if seed % 3:
            (data_dir / "savedata.dat").write_text(json.dumps(RETURNING_PLAYER))
        player = Player(lambda: self.start(data_dir=data_dir, seed=seed), seed)
        # Every other evening is cut short, so that the window closes on other screens than home.
        is_whole = seed % 2 == 1
        for stop in STOPS if is_whole else STOPS[:1 + seed // 2 % len(STOPS)]:
            player.find(stop)
            player.flail(ACTIONS)
        if is_whole:
            player.find("HomeScene")
        player.walk_away()
        return player.seconds_played, player.places_seen

    def test_no_input_breaks_the_game_or_traps_the_player(self):
        play_round(self, self.play_evening)


def play_round(scenario, play_evening):
    """Plays the evening of each seed, and tells the game time they took by the game's clock and where they acted."""
    game_seconds, places, started = 0, Counter(), time.monotonic()
    for seed in range(FIRST_SEED, LAST_SEED + 1):
        with scenario.subTest(seed=seed):
            seconds, seen = play_evening(seed)
            game_seconds += seconds
            places += seen
            print(f"seed {seed}: {seconds:.0f} s of game time", file=sys.stderr)
    print(f"seeds {FIRST_SEED}-{LAST_SEED}: {game_seconds:.0f} s of game time "
          f"in {time.monotonic() - started:.0f} s, acting in {dict(places.most_common())}", file=sys.stderr)


if __name__ == "__main__":
    main()
