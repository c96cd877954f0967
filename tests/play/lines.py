"""A night for two at the farmhouse, over lines that a scenario makes slow or cuts, for the scenarios of bad lines."""

from crew import ORDINARY, Crew
from duo import DuoScenario, coop_site


class LineNight(DuoScenario):
    def begin(self, **line):
        """Both players in the night, each through a link of this delay and jitter from the sign-in on, and the crew
        that plays it."""
        site = coop_site(self.folder(), ORDINARY, seconds=240, every=10)
        host, guest = self.pair(fixture=site, **line)
        self.start_together(host, guest)
        return Crew(self, host, guest)

    def cut(self, game, seconds):
        """Cuts the player's line for so long, then plays it until it is back on the server and a moment more. Nothing
        else is asked of it meanwhile: a picture holds its frames, and with them its way back, and a partner unheard
        for 15 s is given up."""
        connections = game.link.connections
        game.link.cut(seconds)
        game.wait(seconds)
        game.wait_until(lambda: game.link.connections > connections, "the line to be back", seconds=10)
        game.wait(1)
