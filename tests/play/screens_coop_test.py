"""The co-op home as a host first sees it, with its guides and menu, a room that ends, a shift joined again, and the
co-op result, read in every language."""
import re

import coop_home_test
from duo import DuoScenario
from harness import main
from link import Link
from lobbies_test import Player
from screens import LANGUAGES, TOURS, Tour, said
from served import REGULAR, ServedScenario


class CoopScreens(Tour, ServedScenario):
    partner = coop_home_test.CoopHome.partner
    together = staticmethod(coop_home_test.CoopHome.together)

    def visit(self, game, language, label, popup):
        game.press(label)
        game.wait_for_popup(popup, seconds=15)
        game.wait(0.6)
        # Named apart from the solo tour's pictures of the same popups, which another test takes at the same time.
        self.look_over(game, f"coop-{popup}", language, popup)

    def test_a_hosts_room_its_guides_and_its_menu_read_well(self):
        def tour(language):
            save = REGULAR | {"GameOption_LanguageType": LANGUAGES[language]}
            game = self.connect(scene="ModeSelectScene", save=save)
            for button in ("Coop", "Host", "DeviceId"):
                game.press(button)
                game.wait(0.5)
            game.wait_for_popup("EosCreateLobbyPopup")
            game.wait_until_still()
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
            game.press("RoomTab")
            self.visit(game, language, "Kick", "EosLobbyKickPopup")
            game.press("Cancel")
            game.wait_until(lambda: "EosLobbyKickPopup" not in game.popups(), "the kick popup to close")
            game.press("SitesTab")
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


class RoomLost(Tour, DuoScenario):
    """A game that reaches the server through a line of its own, and rooms made by lobby clients, whose own clocks move
    only while they are told to wait."""
    together = staticmethod(coop_home_test.CoopHome.together)

    def visitor(self, language, data_dir=None):
        """A game at the mode select."""
        link = Link(self.server.port)
        self.addCleanup(link.close)
        save = REGULAR | coop_home_test.GUIDES | {"GameOption_LanguageType": LANGUAGES[language]}
        game = self.start("--server", link.address(self.server.address), data_dir=data_dir, save=save,
                          scene="ModeSelectScene")
        game.link = link
        game.wait_for_button("Coop")
        return game

    def room(self):
        """A room made by a lobby client that has sent its first heartbeat, and that the game joins."""
        host = Player(self.server.address, self.folder())
        self.addCleanup(host.quit)
        host.do("login").do("create", "4821").do("watch").do("set", "SELECTED_GROUP_ID", "100001")
        return host.do("wait", 3.5)

    @staticmethod
    def user_of(game):
        return re.search(r"Login succeeded: (\S+)", game.log())[1]

    def read_the_end(self, game, language, name, text_id):
        """The popup that tells why the room is gone, which leads back to the mode select."""
        game.wait_for_popup("EosLobbyDissolvedPopup", seconds=60)
        game.wait(0.6)
        self.assertTrue(game.shows(said(text_id, language)), f"{name}: {game.texts()}")
        self.look_over(game, f"room-{name}", language)
        game.press("Confirm")
        game.wait_for_scene("ModeSelectScene")
        game.wait_for_button("Coop")

    def test_a_room_that_ends_reads_well(self):
        def tour(language):
            game = self.visitor(language)
            # A host whose client is told nothing more has hung, as the game sees it.
            ends = {"kicked": (35019, lambda host: host.do("kick", self.user_of(game))),
                    "closed": (35013, lambda host: host.do("dissolve")),
                    "host-gone": (35014, lambda host: None)}
            for name, (text_id, end) in ends.items():
                host = self.room()
                self.join_room(game, host.code, "4821")
                self.together(game, host, 1)
                end(host)
                self.read_the_end(game, language, name, text_id)
                host.quit()

            # The game's own line goes while it holds a room.
            self.host_room(game, "4821")
            game.link.cut(600)
            self.read_the_end(game, language, "line-lost", 35016)
            game.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["room lost"])

    def test_a_shift_joined_again_reads_well(self):
        def tour(language):
            game = self.visitor(language)
            host = self.room()
            self.join_room(game, host.code, "4821")
            self.together(game, host, 1)
            host.do("start", "100001", "10")
            game.kill()

            # Back after a crash, into the shift that goes on without it.
            game = self.visitor(language, data_dir=game.data_dir)
            self.join_room(game, host.code, "4821", arrives=False)
            game.wait_for_popup("MultiReconnectingPopup", step=0.05)
            game.wait(1)
            self.assertTrue(game.shows(said(35033, language)), game.texts())
            self.look_over(game, "MultiReconnectingPopup", language)
            game.wait_for_scene("MultiInGameScene")
            game.quit()
            host.quit()

        self.each_language(tour)
        self.assert_visited(TOURS["shift joined again"])


if __name__ == "__main__":
    main()
