"""The title's menu: the staff record, signing out and clearing the cache."""

import road
from harness import main
from served import LANGUAGES, REGULAR, ServedScenario


class TitleMenu(ServedScenario):
    def test_clearing_the_cache_reboots_and_the_download_is_asked_for_again(self):
        first = self.connect(save=REGULAR)
        road.to_mode_select(first)
        first.quit()

        game = self.connect(data_dir=first.data_dir)
        cache = game.data_dir / "cache"
        self.open(game, "Menu", "TitleTitleMenuPopup")
        self.open(game, "CacheClear", "TitleCacheClearPopup")
        game.press("Cancel")
        self.open(game, "CacheClear", "TitleCacheClearPopup")
        self.assertGreater(len(list(cache.iterdir())), 1)
        game.press("Confirm")
        game.wait_for_scene("BootScene")
        self.assertEqual([file.name for file in cache.iterdir()], ["catalogue.json"])
        self.open(game, "Play", "TitleDownloadPopup")
        game.shot("title-download")

    def test_every_popup_of_the_title_is_legible_and_can_be_left(self):
        for code, language in LANGUAGES.items():
            with self.subTest(code):
                save = REGULAR | {"GameOption_LanguageType": language, "Orvale.AutoLogin.IsLoggedIn": "True"}
                game = self.connect(save=save, scene="TitleScene")

                def visit(button, popup):
                    self.open(game, button, popup)
                    game.shot(f"title-{code}-{popup}")
                    self.assertEqual(game.flawed_texts(), [], popup)

                visit("Menu", "TitleTitleMenuPopup")
                visit("CacheClear", "TitleCacheClearPopup")
                game.press("Cancel")
                visit("Logout", "TitleLogoutPopup")
                game.press("Cancel")
                self.open(game, "Member", "TitleMemberInquiryPopup")
                visit("Action", "RenameUserPopup")
                game.press("Cancel")
                game.wait(0.5)
                self.assertEqual(game.popups(), ["TitleTitleMenuPopup", "TitleMemberInquiryPopup"])
                game.quit()

    def test_a_new_name_shows_in_the_staff_record_and_is_kept(self):
        game = self.connect(save=REGULAR, scene="TitleScene")
        self.open(game, "Menu", "TitleTitleMenuPopup")
        self.open(game, "Member", "TitleMemberInquiryPopup")
        self.open(game, "Action", "RenameUserPopup")
        game.press("NameField")
        game.type("2")
        game.press("Confirm")
        game.wait_until(lambda: "RenameUserPopup" not in game.popups(), "the rename to close")
        game.wait_for_text("Akane2")
        game.quit()
        self.assertEqual(game.save()["user_name"], "Akane2")

    def test_signing_out_of_a_live_session_makes_coop_ask_again(self):
        game = self.connect(save=REGULAR, scene="ModeSelectScene")
        # Whatever comes of the lobby's popup is not this scenario's concern.
        game.tolerated.append("Mould")
        self.open(game, "Coop", "RoleSelectPopup")
        self.open(game, "Host", "EosLoginPopup")
        game.press("DeviceId")
        game.wait_until(lambda: "EosLoginPopup" not in game.popups(), "the sign-in to end")
        game.quit()

        game = self.connect(data_dir=game.data_dir, scene="ModeSelectScene")
        game.wait_for_log("AutoLogin succeeded")
        game.press("Back")
        game.wait_for_scene("TitleScene")
        self.open(game, "Menu", "TitleTitleMenuPopup")
        self.open(game, "Logout", "TitleLogoutPopup")
        game.shot("title-sign-out-live")
        game.press("Confirm")
        game.press("Close")
        game.wait_for_no_popup()
        road.to_mode_select(game)
        self.open(game, "Coop", "RoleSelectPopup")
        self.open(game, "Host", "EosLoginPopup")

    def test_signing_out_forgets_the_sign_in(self):
        game = self.connect(save=REGULAR | {"Orvale.AutoLogin.IsLoggedIn": "True"}, scene="TitleScene")
        self.open(game, "Menu", "TitleTitleMenuPopup")
        self.open(game, "Logout", "TitleLogoutPopup")
        game.shot("title-sign-out")
        game.press("Confirm")
        game.wait_for_button("Close")
        game.wait(0.5)
        self.assertFalse(game.button("Logout")["enabled"])


if __name__ == "__main__":
    main()
