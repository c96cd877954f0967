"""The solo home, its popups, a shift's pause, the result and the options screen, read in every language."""
from harness import main
from home_test import MIGRATED, RELEASED, clear_values, reports
from screens import LANGUAGES, TOURS, Tour


class Home(Tour):
    def start_home(self, language, save, fixture=None):
        save = MIGRATED | {"GameOption_LanguageType": LANGUAGES[language], "user_name": "Mizuki"} | save
        return self.start(scene="HomeScene", save=save, fixture=fixture)

    def visit(self, game, language, label, popup):
        game.press(label)
        game.wait_for_popup(popup, seconds=15)
        game.wait(0.6)
        self.look_over(game, popup, language)

    def test_the_desk_its_popups_and_a_paused_shift_read_well(self):
        def tour(language):
            save = reports(1000010, 100101, 100102) | clear_values(2, 1000010) | {"CompleteNormalPopup": "True"}
            game = self.start_home(language, save)
            game.wait_for_button("Play")
            game.wait(0.6)
            self.look_over(game, "home", language)
            self.visit(game, language, "Library", "HomeAnomalyLibraryPopup")
            self.visit(game, language, "100102", "HomeAnomalyPlaceViewPopup")
            for popup in ("HomeAnomalyPlaceViewPopup", "HomeAnomalyLibraryPopup"):
                game.press("Close")
                game.wait_until(lambda: popup not in game.popups(), f"{popup} to close")
            self.visit(game, language, "Menu", "HomeHomeMenuPopup")
            self.visit(game, language, "Options", "HomeOptionPopup")
            game.press("OptionBack")
            game.press("Close")
            game.wait_for_no_popup()
            self.visit(game, language, "Play", "HomeOperationPopupVariantFirstTime")
            game.press("Close")
            game.wait_for_scene("InGameScene")
            game.wait_until(lambda: "camera" in game.look(), "the shift to begin")
            game.wait(1)
            self.look_over(game, "shift", language)
            self.visit(game, language, "PauseButton", "InGamePausePopup")
            self.visit(game, language, "Instructions", "InGameOperationPopupNextTime")
            game.press("Close")
            self.visit(game, language, "Options", "InGameOptionPopup")
            game.press("OptionBack")
            self.visit(game, language, "Retire", "InGameRetirePopup")
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["desk"])

    def test_the_fourth_site_and_the_letters_read_well(self):
        def tour(language):
            game = self.start_home(language, clear_values(2, 1000010, 1000020, 1000030) | {"IsOperationPopup": "True"},
                                   fixture="four_sites")
            game.wait_for_popup("HomeStageReleasePopup")
            game.wait(3)
            self.look_over(game, "release", language)
            game.press("Confirm")
            for label in ("Fourth site", "Extra"):
                game.press(label)
            self.visit(game, language, "Play", "HomeHazardConsentPopup")
            game.quit()

            stages = [site * 10 + level for site in range(100001, 100005) for level in (0, 1)]
            data_dir = None
            for letter, title in (("CompleteNormalPopup", "kept watch"), ("CompleteHardPopup", "hardest night")):
                game = self.start(scene="HomeScene", data_dir=data_dir, save=None if data_dir else MIGRATED | RELEASED
                                  | clear_values(2, *stages) | {"GameOption_LanguageType": LANGUAGES[language]})
                game.wait_for_popup("HomeCompletePopup")
                game.wait(1)
                self.look_over(game, letter, language, popup=letter)
                game.press("Accept")
                game.wait_for_button("Play")
                game.quit()
                data_dir = game.data_dir

        self.each_language(tour)
        self.assert_visited(TOURS["fourth site"])

    def test_the_result_and_the_options_screen_read_well(self):
        def tour(language):
            save = {"GameOption_LanguageType": LANGUAGES[language], "user_name": "Mizuki"}
            game = self.start(save=save, fixture="verdicts", scene="Won")
            game.wait_for_button("OpenPayslip")
            game.wait(2)
            self.look_over(game, "result", language)
            game.quit()
            game = self.start(save=save, scene="OptionScene")
            game.wait(2)
            for tab in ("Graphic", "Sound", "Credit", "Privacy"):
                game.press(f"{tab}Tab")
                game.wait(0.5)
                self.look_over(game, f"options-{tab.lower()}", language)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["result and options"])

    def test_a_failed_load_reads_well(self):
        def tour(language):
            game = self.start_home(language, {}, fixture="broken_stage_list")
            game.wait_for_popup("HomeFailurePopup")
            game.wait(1)
            self.look_over(game, "HomeFailurePopup", language)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["failed home"])


if __name__ == "__main__":
    main()
