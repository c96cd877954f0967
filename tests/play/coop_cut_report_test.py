"""A night for two whose guest's line is cut for a moment: the draws whose packets were lost on the way reach the guest
with the host's heartbeats, so that it still reports what it sees."""

from crew import ORDINARY
from duo import needs
from harness import main
from lines import LineNight


@needs("MultiHomeScene", "MultiInGameScene")
class CoopCutReport(LineNight):
    def test_the_guest_still_reports_after_a_cut(self):
        crew = self.begin()
        self.cut(crew.guest, 0.3)
        for _ in range(2):
            crew.report_one(crew.guest, ORDINARY)


if __name__ == "__main__":
    main()
