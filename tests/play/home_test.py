"""The solo home: old saves, the choice of a stage, the release of the fourth site, and the library."""
import base64

from harness import Scenario, main

LANGUAGES = {"ja": 0, "en": 1, "zh-hans": 2, "zh-hant": 3, "ko": 4, "th": 10, "id": 11}
MIGRATED = {"LegacyPlayerMigration": "True", "ClearKeyNameMigration": "True"}
RELEASED = {"is_stage_release_100004": "True"}


def encoded(*ids):
    return base64.b64encode(",".join(map(str, ids)).encode()).decode()


def reports(stage, *ids):
    return {f"ReportedAnomalyId_{stage}": encoded(*ids)}


def clear_values(value, *stages):
    return {f"ClearStageIdKey_{stage}": str(value) for stage in stages}


class Home(Scenario):
    def open(self, save=None, fixture="four_sites", language="en"):
        save = {"GameOption_LanguageType": str(LANGUAGES[language])} | (save or {})
        return self.start(scene="HomeScene", save=save, fixture=fixture)

    def revisit(self, game):
        game.quit()
        return self.start(scene="HomeScene", data_dir=game.data_dir, fixture="four_sites")

    def saved(self, game):
        game.quit()
        return game.save()

    def check_pages(self, game, language, **pages):
        """Reaches each page in turn by pressing its controls, and looks for texts that do not fit."""
        for page, labels in pages.items():
            for label in labels:
                game.press(label)
                game.wait(0.6)
            self.assertEqual(game.flawed_texts(), [], page)
            if language in ("ja", "en", "th"):
                game.shot(f"home-{page}-{language}")
        game.quit()

    def tiles(self, game):
        """Whether each tile in view can be opened, by anomaly id."""
        game.wait_for_popup("HomeAnomalyLibraryPopup")
        game.wait(1)
        return {int(tile["name"]): tile["enabled"] for tile in game.look()["buttons"] if tile["name"].isdigit()}


class Migrations(Home):
    def test_an_old_save_is_brought_up_to_date(self):
        old_names = {
            "ClearStateStageId_1000030": "2",
            "ClearStateStageId_1000031": "1",
            "ClearStateStageId_1000040": "0",
        }
        game = self.open(reports(1000021, 7, 5) | clear_values(2, 1000031) | old_names)
        game.wait_for_button("Play")
        save = self.saved(game)

        expected = MIGRATED | clear_values(2, 1000021, 1000030, 1000031) | clear_values(1, 1000020)
        expected |= reports(1000020, 5) | reports(1000021, 7, 5) | reports(1000010)
        self.assertEqual({key: save.get(key) for key in expected}, expected)
        self.assertEqual([key for key in old_names if key in save], ["ClearStateStageId_1000040"])
        self.assertNotIn("ClearStageIdKey_1000010", save)

    def test_later_visits_only_share_out_the_reports(self):
        game = self.open(
            MIGRATED | reports(1000040, 8) | {"ClearStateStageId_1000020": "2", "ReportedAnomalyId_1000030": "?!"}
        )
        game.wait_for_button("Play")
        save = self.saved(game)

        expected = (
            reports(1000040) | reports(1000042, 8) | reports(1000030) | clear_values(1, 1000040, 1000041, 1000042)
        )
        self.assertEqual({key: save.get(key) for key in expected}, expected)
        self.assertNotIn("ClearStageIdKey_1000020", save)


class Selection(Home):
    def test_the_fourth_site_stays_locked_until_every_other_is_cleared(self):
        game = self.open(MIGRATED | clear_values(2, 1000010, 1000021) | clear_values(1, 1000030))
        game.press("Locked")
        self.assertTrue(game.shows("Clear every other site first"))
        self.assertIsNone(game.button("Extra"))
        game.shot("home-locked")
        game.wait(1)
        self.assertFalse(game.shows("Clear every other site first"))
        self.assertNotIn("is_stage_release_100004", self.saved(game))

    def test_the_release_is_announced_once(self):
        game = self.open(MIGRATED | clear_values(2, 1000010, 1000021, 1000030))
        game.wait_for_popup("HomeStageReleasePopup")
        game.wait(3)
        game.press("Confirm")
        game.wait_for_button("Fourth site")

        game = self.revisit(game)
        game.press("Fourth site")
        game.wait_for_button("Extra")
        self.assertEqual(game.popups(), [])

    def test_the_extra_difficulty_needs_a_signed_waiver(self):
        game = self.open(RELEASED | {"IsOperationPopup": "True"})
        for label in ("Fourth site", "Extra", "Play", "Agree", "Cancel"):
            game.press(label)
        game.wait_for_no_popup()
        game.press("Play")
        game.wait_for_button("Agree")
        for is_ticked in (True, False, True):
            self.assertEqual(game.button("Consent")["enabled"], not is_ticked)
            game.press("Agree")
            game.wait(0.5)
        game.press("Consent")
        game.wait_for_scene("InGameScene")
        self.assertEqual(self.saved(game)["IsSResidenceHazardConsentPopup"], "True")

    def test_the_release_and_the_waiver_fit_in_every_language(self):
        save = MIGRATED | clear_values(2, 1000010, 1000020, 1000030) | {"IsOperationPopup": "True"}
        for language in LANGUAGES:
            with self.subTest(language):
                game = self.open(save, language=language)
                game.wait_for_button("Confirm")
                game.wait(1)
                self.check_pages(game, language, release=[], waiver=["Confirm", "Fourth site", "Extra", "Play"])

    def test_the_guide_comes_before_the_first_shift_only(self):
        game = self.open(RELEASED)
        game.press("Fourth site")
        game.press("Play")
        game.wait_for_popup("HomeOperationPopupVariantFirstTime")
        game.wait(1)
        game.press("Close")
        game.wait_for_scene("InGameScene")

        game = self.revisit(game)
        for label in ("Fourth site", "Hard", "Play"):
            game.press(label)
        game.wait_for_scene("InGameScene")

    def test_back_leads_to_the_mode_select(self):
        game = self.open()
        game.press("BackButton")
        game.wait_for_scene("ModeSelectScene")

    def test_a_change_of_language_alone_lays_the_description_out_again(self):
        game = self.open(fixture=None)
        game.wait_for_text("An empty silk farm")
        for button in (["Menu"], ["Options"], ["Previous", 1], ["OptionBack"], ["Close"]):
            game.press(*button)
            game.wait(1)
        self.assertEqual(game.popups(), [])
        columns = [text for text in game.look()["texts"] if "蚕" in text["text"]]
        self.assertEqual([text["rect"][3] > 3 * text["rect"][2] for text in columns], [True])

    def test_completion_letters_come_one_a_visit(self):
        stages = [site * 10 + level for site in range(100001, 100005) for level in (0, 1)]
        game = self.open(RELEASED | clear_values(2, *stages))
        for title in ("kept watch until morning", "outlasted the hardest night"):
            game.wait_for_text(title)
            game.wait(1)
            game.shot("home-letter")
            game.press("Accept")
            game.wait_for_button("Play")
            game = self.revisit(game)
        game.wait_for_button("Play")
        self.assertEqual(game.popups(), [])

    def test_the_monitor_shows_each_room_in_both_looks(self):
        game = self.open(fixture=None)
        for marking in ("CAM 01  LIVE", "CAM 01  IR", "CAM 02  LIVE"):
            game.wait_for_text(marking, seconds=5)

    def test_without_a_site_nothing_can_be_played(self):
        game = self.open(fixture="no_sites")
        game.wait_for_button("BackButton")
        self.assertFalse(game.button("Play")["enabled"])

    def test_a_failed_load_is_shown_and_restarts_the_game(self):
        game = self.open(fixture="broken_stage_list")
        game.wait_for_text("could not be loaded")
        game.wait(1)
        game.press("Confirm")
        game.wait_for_scene("BootScene")
        self.assertIn("The home could not be set up", game.log())

    def test_the_menu_quits(self):
        game = self.open(fixture=None)
        game.press("Menu")
        game.wait_for_button("Quit")
        game.wait(1)
        button = game.button("Quit")
        game.tap(button["x"], button["y"])
        game.ask("wait", 1)
        self.assertEqual(game.process.wait(timeout=120), 0)


class Library(Home):
    def test_it_lists_each_anomaly_of_the_difficulty_once(self):
        game = self.open(reports(1000020, 6))
        game.wait_for_button("Play")
        self.assertIsNone(game.button("Library"))
        game.press("Second site")
        game.press("Hard")
        game.press("Library")
        self.assertEqual(self.tiles(game), {5: False, 6: True, 7: False})
        self.assertTrue(game.shows("1 / 3"))

        # Another site begins at its lowest difficulty again.
        for label in ("Close", "Third site", "Second site", "Library"):
            game.press(label)
        self.assertEqual(self.tiles(game), {5: False, 6: True})
        self.assertTrue(game.shows("1 / 2"))

    def test_every_page_fits_in_every_language(self):
        save = MIGRATED | reports(1000010, 100101, 100102, 100104, 100201, 100202) | clear_values(2, 1000010)
        for language in LANGUAGES:
            with self.subTest(language):
                game = self.open(save | {"CompleteNormalPopup": "True"}, fixture=None, language=language)
                game.wait_for_button("Play")
                self.check_pages(
                    game, language, desk=[], library=["Library"], view=["100102"], menu=["Close", "Close", "Menu"]
                )


if __name__ == "__main__":
    main()
