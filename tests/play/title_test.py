"""The title, and what the server has to tell it."""

from datetime import datetime, timedelta, timezone

from harness import main
from served import LANGUAGES, REGULAR, ServedScenario


class Title(ServedScenario):
    def test_an_old_version_is_barred_for_good(self):
        (self.server_dir / "version.txt").write_text("99.0.0\n")
        for code, language in LANGUAGES.items():
            with self.subTest(code):
                game = self.connect(save={"GameOption_LanguageType": language}, scene="TitleScene")
                game.wait_for_popup("TitleNeedsUpdatePopup", step=0.5)
                game.wait(0.5)
                game.shot(f"title-{code}-forced-update")
                game.press("Confirm")
                game.tap(0.1, 0.5)
                game.wait(2)
                self.assertEqual((game.scene(), game.popups()), ("TitleScene", ["TitleNeedsUpdatePopup"]))
                self.assertEqual([button["name"] for button in game.look()["buttons"]], ["Confirm"])
                game.quit()

    def test_a_server_that_goes_before_the_download_gives_the_failure_and_a_reboot(self):
        games = {code: self.connect(save=REGULAR | {"GameOption_LanguageType": language}, scene="TitleScene")
                 for code, language in LANGUAGES.items()}
        for game in games.values():
            self.open(game, "Play", "TitleDownloadPopup")
        self.server.terminate()
        self.server.wait()
        for code, game in games.items():
            with self.subTest(code):
                self.open(game, "Confirm", "DownloadConnectionFailurePopup")
                game.wait(1)
                game.shot(f"title-{code}-download-failure")
                game.press("Confirm")
                game.wait_for_scene("BootScene")

    def test_a_maintenance_is_announced_in_local_time_and_every_screen_is_legible(self):
        self.announce("Orvale", "in_progress", "2025-03-04T13:00:00Z", "2025-03-04T17:00:00Z")
        for code, language in LANGUAGES.items():
            with self.subTest(code):
                game = self.connect(save=REGULAR | {"GameOption_LanguageType": language}, env={"TZ": "Asia/Tokyo"})

                def seen(screen):
                    game.shot(f"title-{code}-{screen}")
                    self.assertEqual(game.flawed_texts(), [], screen)

                game.wait(5.5)
                seen("splash")
                game.wait_for_button("Menu", step=0.5)
                game.wait_for_text("2025/03/04 22:00 - 2025/03/05 02:00")
                seen("banner")
                self.open(game, "Menu", "TitleTitleMenuPopup")
                self.open(game, "Member", "TitleMemberInquiryPopup")
                seen("member")
                game.quit()

    def test_only_a_near_maintenance_of_this_game_is_announced_ahead(self):
        for name, days, is_shown in (("Orvale", 1, True), ("Orvale", 5, False), ("Shop", 1, False)):
            with self.subTest(name=name, days=days):
                day = (datetime.now(timezone.utc) + timedelta(days=days)).date()
                self.announce(name, "scheduled", f"{day}T01:00:00Z", f"{day}T03:30:00Z")
                game = self.connect(save=REGULAR, scene="TitleScene", env={"TZ": "UTC"})
                game.wait_for_button("Menu", step=0.5)
                self.assertEqual(game.shows(f"Maintenance ahead\n{day:%Y/%m/%d} 01:00 - 03:30"), is_shown)
                game.quit()

    def test_a_language_chosen_here_is_kept_by_the_quit_button(self):
        game = self.connect(scene="TitleScene")
        game.press("Next")
        game.wait_for_text("Tap To Start")
        game.press("Quit")
        print("wait 1", file=game.process.stdin)
        game.process.wait(timeout=120)
        self.assertEqual(game.save()["GameOption_LanguageType"], LANGUAGES["en"])


if __name__ == "__main__":
    main()
