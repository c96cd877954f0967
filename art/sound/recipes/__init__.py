"""Every sound of the game. A recipe takes its length in seconds and returns a signal.

What rings past that length is faded out, or for a loop folded back onto its start.
"""

from . import ambience, anomalies, frights, interface, music, places, presences
