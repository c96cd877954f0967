"""The title against a server in a process of its own, whose operator edits its files."""

import json
import subprocess
from datetime import datetime, timedelta, timezone

import road
from harness import BIN, Scenario, main

LANGUAGES = {"ja": "0", "en": "1", "th": "10"}
REGULAR = {"WrittenOath": "True", "user_name": "Akane", "GameOption_LanguageType": LANGUAGES["en"]}


class Title(Scenario):
    def setUp(self):
        self.server_dir = self.folder()
        command = [BIN / "orvale-server", "--data-dir", self.server_dir, "--listen", "127.0.0.1:0"]
        server = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.terminate)
        self.address = server.stdout.readline().split()[-1]

    def connect(self, **settings):
        return self.start("--server", self.address, **settings)

    def announce(self, name, status, start, end):
        entry = {"id": "1", "name": name, "status": status, "scheduled_for": start, "scheduled_until": end}
        (self.server_dir / "maintenance.json").write_text(json.dumps({"scheduled_maintenances": [entry]}))

    def open(self, game, button, popup):
        game.press(button, step=0.5)
        game.wait_for_popup(popup)
        game.wait(0.5)

    def test_an_old_version_is_barred_for_good(self):
        (self.server_dir / "version.txt").write_text("99.0.0\n")
        game = self.connect()
        game.wait_for_popup("TitleNeedsUpdatePopup", step=0.5)
        game.wait(0.5)
        game.shot("title-forced-update")
        game.press("Confirm")
        game.tap(0.1, 0.5)
        game.wait(2)
        self.assertEqual((game.scene(), game.popups()), ("TitleScene", ["TitleNeedsUpdatePopup"]))
        self.assertEqual([button["name"] for button in game.look()["buttons"]], ["Confirm"])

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

    def test_signing_out_forgets_the_sign_in(self):
        game = self.connect(save=REGULAR | {"Orvale.AutoLogin.IsLoggedIn": "True"}, scene="TitleScene")
        self.open(game, "Menu", "TitleTitleMenuPopup")
        self.open(game, "Logout", "TitleLogoutPopup")
        game.shot("title-sign-out")
        game.press("Confirm")
        game.wait_for_button("Close")
        game.wait(0.5)
        self.assertFalse(game.button("Logout")["enabled"])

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
