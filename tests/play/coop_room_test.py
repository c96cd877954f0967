"""Two players, each a game of its own, meet on a real server: sign-in, the room code, the password and readiness."""

from duo import DuoScenario, needs
from harness import main

PASSWORD = "4821"


class CoopRoom(DuoScenario):
    def test_both_sign_in_over_slow_uneven_lines(self):
        host = self.player("Akane", delay=0.2, jitter=0.05, is_new=True)
        guest = self.player("Botan", delay=0.2, jitter=0.05)
        self.sign_in(host, "Host")
        self.sign_in(guest, "Guest")
        self.shots("signed-in", host, guest)
        self.assertNotEqual((host.data_dir / "device.key").read_bytes(), (guest.data_dir / "device.key").read_bytes())

        guest.press("CodeField")
        guest.type("000000")
        guest.press("PasswordField")
        guest.type(PASSWORD)
        guest.press("Join")
        guest.wait_for_text("Could not join")
        guest.wait_until(lambda: "ConnectingPopup" not in guest.popups(), "the wait to end")
        guest.press("Cancel")
        guest.wait_for_button("Guest")
        for game in (host, guest):
            self.assertEqual(game.flawed_texts(), [])

    @needs("MultiHomeScene")
    def test_a_room_found_by_its_code_and_opened_by_its_password(self):
        host, guest = self.player("Akane"), self.player("Botan")
        code = self.host_room(host, PASSWORD)
        self.join_room(guest, code, "1234", arrives=False)
        guest.wait_for_text("Could not join")
        self.shots("wrong-password", host, guest)
        guest.press("PasswordField")
        for _ in PASSWORD:
            guest.key("Backspace")
        guest.type(PASSWORD)
        guest.press("Join")
        self.enter_home(guest)
        for game in (host, guest):
            game.press("RoomTab")
        self.until_both(lambda game: game.shows("Akane") and game.shows("Botan"), "both names", host, guest)
        self.shots("room", host, guest)

        self.assertFalse(host.button("Start")["enabled"])
        guest.press("Ready")
        host.wait_for_button("Start")
        self.shots("ready", host, guest)
        for game in (host, guest):
            self.assertEqual(game.flawed_texts(), [])

        host.press("Start")
        self.until_both(lambda game: "camera" in game.look(), "the shift to begin", host, guest, seconds=90)
        host.wait(3)
        self.shots("shift", host, guest)


if __name__ == "__main__":
    main()
