"""The co-op home, reached as a host does: signed in, a room made, and a partner who comes and gets ready."""
import re

from harness import main
from lobbies_test import Player
from served import LANGUAGES, REGULAR, ServedScenario

GUIDES = {"IsOperationPopup": "True", "IsMultiOperationPopup": "True"}


class CoopHome(ServedScenario):
    def host(self, language="en", **options):
        game = self.connect(scene="ModeSelectScene", save=REGULAR | GUIDES | {"GameOption_LanguageType": LANGUAGES[language]},
                            **options)
        for button in ("Coop", "Host", "DeviceId"):
            game.press(button)
            game.wait(0.5)
        game.wait_for_popup("EosCreateLobbyPopup")
        game.wait_until_still()
        game.press("PasswordField")
        game.type("4821")
        game.press("Create")
        game.wait_for_scene("MultiHomeScene")
        game.wait_for_button("Leave")
        return game

    def partner(self, game, name="Bo", language="Th"):
        """A second player who joins the room shown, and keeps its seat while both play on."""
        code = next(text for text in game.texts() if re.fullmatch(r"\d{6}", text))
        guest = Player(self.address, self.folder())
        self.addCleanup(guest.quit)
        guest.do("login").do("join", code, "4821").do("watch")
        for key, value in (("USER_NAME", name), ("LANGUAGE", language), ("SELECTED_GROUP_ID", "100001")):
            guest.do("set", key, value)
        self.together(game, guest, 2)
        return guest

    @staticmethod
    def together(game, guest, seconds):
        for _ in range(round(seconds / 0.5)):
            game.wait(0.5)
            guest.do("wait", 0.5)

    def test_a_host_waits_for_a_partner_and_their_readiness_in_every_language(self):
        for language in ("ja", "en", "th"):
            with self.subTest(language):
                game = self.host(language)
                game.wait(3.5)
                self.assertEqual(game.flawed_texts(), [])
                self.assertFalse(game.button("Start")["enabled"])
                game.shot(f"coop-home-alone-{language}")

                guest = self.partner(game)
                self.assertFalse(game.button("Start")["enabled"])
                guest.do("set", "READY", "1")
                self.together(game, guest, 1.5)
                self.assertTrue(game.button("Start")["enabled"])
                self.assertEqual(game.flawed_texts(), [])
                game.shot(f"coop-home-partner-{language}")
                game.press("RoomTab")
                self.together(game, guest, 1)
                self.assertTrue(game.shows("Bo"), game.texts())
                game.shot(f"coop-home-room-{language}")
                game.quit()
                guest.quit()

    def test_the_host_starts_the_shift_and_a_lost_partner_is_announced(self):
        game = self.host()
        guest = self.partner(game)
        guest.do("set", "READY", "1")
        self.together(game, guest, 1.5)
        game.press("Thermal")
        self.together(game, guest, 1)
        guest.quit()
        game.wait_for_text("Your partner is no longer connected")
        self.assertFalse(game.button("Start")["enabled"])

        guest = self.partner(game, name="Cy")
        guest.do("set", "READY", "1")
        self.together(game, guest, 1.5)
        game.press("Start")
        game.wait_for_scene("MultiInGameScene")
        self.assertIn("Game started", game.log())

    def test_a_guest_who_is_ready_follows_the_host(self):
        host = Player(self.address, self.folder())
        self.addCleanup(host.quit)
        host.do("login").do("create", "4821").do("watch").do("set", "USER_NAME", "Bo").do("set", "SELECTED_GROUP_ID", "100001")
        game = self.connect(scene="ModeSelectScene", save=REGULAR | GUIDES)
        for button in ("Coop", "Guest", "DeviceId"):
            game.press(button)
            game.wait(0.5)
        game.wait_for_popup("EosJoinLobbyPopup")
        game.wait_until_still()
        for field, text in (("CodeField", host.code), ("PasswordField", "4821")):
            game.press(field)
            game.type(text)
        game.press("Join")
        game.wait_for_scene("MultiHomeScene")
        game.wait_for_button("Ready")
        self.together(game, host, 3)
        self.assertIsNone(game.button("Start"))
        self.assertFalse(game.button("Thermal")["enabled"])
        self.assertEqual(game.flawed_texts(), [])
        game.shot("coop-home-guest-en")

        game.press("Ready")
        self.together(game, host, 1.5)
        self.assertTrue(game.shows("Following the host's pick"), game.texts())
        self.assertIsNone(game.button("Old Farmhouse"))
        game.shot("coop-home-guest-ready-en")
        game.press("Unready")
        self.together(game, host, 1)
        game.wait_for_button("Old Farmhouse")

    def test_leaving_the_room_leads_back_to_the_mode_select(self):
        game = self.host()
        game.press("Leave")
        game.wait_for_scene("ModeSelectScene")
        self.assertIn("Left lobby (reason: HostDestroyed)", game.log())


if __name__ == "__main__":
    main()
