"""The co-op home as a host first sees it, with its guides and menu, and the co-op result, read in every language."""
import coop_home_test
from harness import main
from screens import LANGUAGES, TOURS, Tour
from served import REGULAR, ServedScenario


class CoopScreens(Tour, ServedScenario):
    partner = coop_home_test.CoopHome.partner
    together = staticmethod(coop_home_test.CoopHome.together)

    def visit(self, game, language, label, popup):
        game.press(label)
        game.wait_for_popup(popup, seconds=15)
        game.wait(0.6)
        self.look_over(game, popup, language)

    def test_a_hosts_room_its_guides_and_its_menu_read_well(self):
        def tour(language):
            save = REGULAR | {"GameOption_LanguageType": LANGUAGES[language]}
            game = self.connect(scene="ModeSelectScene", save=save)
            for button in ("Coop", "Host", "DeviceId"):
                game.press(button)
                game.wait(0.5)
            game.press("PasswordField")
            game.type("4821")
            game.press("Create")
            game.wait_for_scene("MultiHomeScene")
            for guide in ("MultiHomeOperationPopupVariantFirstTime", "MultiHomeOperationMultiPopup"):
                game.wait_for_popup(guide)
                game.wait(0.6)
                self.look_over(game, guide, language)
                game.press("Close")
                game.wait_until(lambda: guide not in game.popups(), f"{guide} to close")
            game.wait(2)
            self.look_over(game, "coop-home", language)
            self.visit(game, language, "Menu", "HomeHomeMenuPopup")
            self.visit(game, language, "Options", "HomeOptionPopup")
            game.press("OptionBack")
            game.press("Close")
            game.wait_for_no_popup()

            guest = self.partner(game)
            guest.do("set", "READY", "1")
            self.together(game, guest, 1.5)
            game.press("Start")
            game.wait_for_scene("MultiInGameScene")
            self.together(game, guest, 3)
            self.look_over(game, "coop-shift", language)
            self.visit(game, language, "PauseButton", "InGamePausePopup")
            self.visit(game, language, "Options", "InGameOptionPopup")
            game.quit()
            guest.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["co-op room"])

    def test_a_shared_shifts_result_reads_well(self):
        def tour(language):
            game = self.start(save={"GameOption_LanguageType": LANGUAGES[language], "user_name": "Mizuki"},
                              fixture="coop_verdicts", scene="CoopWon")
            game.wait_for_button("ReturnRoom")
            game.wait(2)
            self.look_over(game, "coop-result", language)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["co-op result"])


if __name__ == "__main__":
    main()
