"""The popups that create and join a room, against the server that the game starts for itself."""

from harness import Scenario, main


class LobbyPopups(Scenario):
    def open(self, role, popup, language):
        guides = {"IsOperationPopup": "True", "IsMultiOperationPopup": "True"}
        game = self.start(scene="ModeSelectScene", save={"GameOption_LanguageType": language} | guides)
        for button in ("Coop", role, "DeviceId"):
            game.press(button)
            game.wait(0.5)
        game.wait_for_popup(popup)
        game.wait(0.5)
        return game

    def test_a_room_needs_four_digits_and_can_be_made_again(self):
        game = self.open("Host", "EosCreateLobbyPopup", "1")
        game.press("Reveal")
        game.press("PasswordField")
        game.type("4a８-2")
        game.press("Create")
        self.assertTrue(game.shows("482") and game.shows("No room was made"), game.texts())
        game.shot("lobby-create")
        self.assertEqual(game.flawed_texts(), [])
        game.wait(1.1)
        self.assertFalse(game.shows("No room was made"))

        game.press("PasswordField")
        game.type("19")
        self.assertTrue(game.shows("4821") and not game.shows("48219"), game.texts())
        game.press("Create")
        game.wait_for_scene("MultiHomeScene")
        game.press("Leave")
        game.wait_for_scene("ModeSelectScene")

        for button in ("Coop", "Host", "PasswordField"):
            game.press(button)
            game.wait(0.5)
        game.type("1234")
        game.press("Create")
        game.wait_for_scene("MultiHomeScene")
        self.assertEqual(game.log().count("Lobby created successfully"), 2)

    def test_an_unknown_room_leaves_the_form_filled_in(self):
        game = self.open("Guest", "EosJoinLobbyPopup", "0")
        game.press("CodeField")
        game.type("12x3456")
        game.press("PasswordField")
        game.type("4821")
        game.press("Join")
        game.wait_for_text("入室できません")
        game.wait_until(lambda: "ConnectingPopup" not in game.popups(), "the wait to end")
        game.shot("lobby-join")
        self.assertTrue(game.shows("123456") and not game.shows("4821"), game.texts())
        self.assertEqual(game.flawed_texts(), [])
        game.press("Cancel")
        game.wait_until(lambda: "EosJoinLobbyPopup" not in game.popups(), "the popup to close")
        game.wait_for_button("Host")


if __name__ == "__main__":
    main()
