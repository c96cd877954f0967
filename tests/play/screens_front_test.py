"""The screens and popups from boot to a room's form, the title's menu and a download that breaks off, read in every
language."""
import json
import os
import unittest

import road
from harness import main
from screens import LANGUAGES, TOURS, UNTOURED, Tour, popups, scenes
from served import REGULAR, ServedScenario


class FirstRun(Tour, ServedScenario):
    def test_the_way_to_a_room_reads_well(self):
        def tour(language):
            game = self.connect(save={"GameOption_LanguageType": LANGUAGES[language]})
            # The splash's texts are laid out, still transparent, before the text table has loaded; the logo shows
            # from 1.3 s on.
            game.wait(1.5)
            self.look_over(game, "boot", language)
            road.to_mode_select(game, seen=lambda name: self.look_over(game, name, language))
            for button, popup in (("Coop", "RoleSelectPopup"), ("Host", "EosLoginPopup")):
                self.open(game, button, popup)
                self.look_over(game, popup, language)
            game.press("DeviceId")
            game.wait_for_popup("EosCreateLobbyPopup")
            game.wait(0.5)
            self.look_over(game, "EosCreateLobbyPopup", language)
            game.press("Cancel")
            self.open(game, "Guest", "EosJoinLobbyPopup")
            self.look_over(game, "EosJoinLobbyPopup", language)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["first run"])

    def test_declining_the_oath_reads_well(self):
        def tour(language):
            game = self.start(scene="WrittenOathScene", save={"GameOption_LanguageType": LANGUAGES[language]})
            game.press("Decline")
            # The game quits a second after the popup appears.
            game.wait_for_popup("WrittenOathEndGamePopup", step=0.05)
            self.look_over(game, "WrittenOathEndGamePopup", language)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["oath declined"])


class TitleMenu(Tour, ServedScenario):
    def test_every_popup_of_the_title_reads_well(self):
        def tour(language):
            save = REGULAR | {"GameOption_LanguageType": LANGUAGES[language], "Orvale.AutoLogin.IsLoggedIn": "True"}
            game = self.connect(save=save, scene="TitleScene")

            def visit(button, popup, leave=None):
                self.open(game, button, popup)
                self.look_over(game, popup, language)
                if leave:
                    game.press(leave)
                    game.wait_until(lambda: popup not in game.popups(), f"{popup} to close")

            visit("Menu", "TitleTitleMenuPopup")
            visit("Options", "TitleOptionPopup", "OptionBack")
            visit("CacheClear", "TitleCacheClearPopup", "Cancel")
            visit("Logout", "TitleLogoutPopup", "Cancel")
            visit("Member", "TitleMemberInquiryPopup")
            visit("Action", "RenameUserPopup", "Cancel")
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["title menu"])

    def test_an_update_demanded_reads_well(self):
        (self.server_dir / "version.txt").write_text("9.9.9")

        def tour(language):
            game = self.connect(save=REGULAR | {"GameOption_LanguageType": LANGUAGES[language]})
            game.wait_for_popup("TitleNeedsUpdatePopup")
            game.wait(0.5)
            self.look_over(game, "TitleNeedsUpdatePopup", language)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["update demanded"])


class CutDownload(Tour, ServedScenario):
    """A server with one file for the title to download, which it serves cut short once the catalogue has given the
    file's size and digest."""
    REMOTE = "Assets/AddressableAssets/Texture/Stage/"

    def serving(self):
        content = self.folder()
        (content / "catalogue.json").write_text(json.dumps({"labels": {"remote": [self.REMOTE]}}))
        self.bundle = content / self.REMOTE / "Cut.png"
        self.bundle.parent.mkdir(parents=True)
        self.bundle.write_bytes(os.urandom(1 << 20))
        return ["--content", content]

    def test_a_download_that_breaks_off_reads_well(self):
        def tour(language):
            game = self.connect(save=REGULAR | {"GameOption_LanguageType": LANGUAGES[language]}, scene="TitleScene")
            game.wait_for_scene("TitleScene", step=0.5)
            game.wait_until(lambda: game.tap(0.5, 0.6) or game.popups(), "the title to offer the download")
            game.wait_for_popup("TitleDownloadPopup")
            game.wait(0.5)
            self.bundle.write_bytes(self.bundle.read_bytes()[:1 << 19])
            self.open(game, "Confirm", "DownloadConnectionFailurePopup")
            self.look_over(game, "ConnectionFailurePopup", language)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["download cut"])


class Inventory(unittest.TestCase):
    def test_every_scene_and_popup_is_toured_or_said_to_be_out_of_reach(self):
        toured = set().union(*TOURS.values())
        self.assertEqual(scenes() | popups(), toured | set(UNTOURED))
        self.assertEqual(toured & set(UNTOURED), set())


if __name__ == "__main__":
    main()
