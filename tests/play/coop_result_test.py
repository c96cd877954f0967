"""The co-op result, handed a shared shift: read in every language, and left by two players for the room they share."""
import re

from harness import Scenario, main
from served import ServedScenario

LANGUAGES = {"ja": 0, "en": 1, "zh-Hans": 2, "zh-Hant": 3, "ko": 4, "th": 10, "id": 11}
PICTURED = ("ja", "en", "th")
SHEETS = {"payslip": ("OpenPayslip", "ClosePayslip"), "reports": ("OpenReports", "CloseReports")}


class EveryLanguage(Scenario):
    def read(self, verdict, scene):
        """Starts once in each language, and reads the page and each sheet that it opens."""
        for language, number in LANGUAGES.items():
            with self.subTest(language):
                game = self.start(save={"GameOption_LanguageType": number, "user_name": "Mizuki"},
                                  fixture="coop_verdicts", scene=scene)
                game.wait_for_button("ReturnRoom")
                game.wait(2)
                self.check(game, f"coop_{verdict}_{language}", language)
                for sheet, (opening, closing) in SHEETS.items():
                    game.press(opening)
                    game.wait(0.5)
                    self.check(game, f"coop_{sheet}_{verdict}_{language}", language)
                    game.press(closing)
                game.quit()

    def check(self, game, name, language):
        if language in PICTURED:
            game.shot(name)
        self.assertEqual(game.flawed_texts(), [], name)
        self.assertFalse(game.shows("%_") or game.shows("[Undefined]"), game.texts())

    def test_a_shared_shift_won(self):
        self.read("won", "CoopWon")

    def test_a_shared_shift_lost(self):
        self.read("lost", "CoopLost")


class SharedShift(Scenario):
    def test_the_payslip_pays_only_the_players_own_reports(self):
        game = self.start(save={"user_name": "Mizuki"}, fixture="coop_verdicts", scene="CoopLost")
        self.assertTrue(game.wait_until(lambda: game.shows("00:00-02:59")), "2.999 hours are not 03:00, nor 02:60")
        self.assertTrue(game.shows("同勤務者　--- 殿"), game.texts())
        game.press("OpenPayslip")
        game.wait(0.5)
        texts = game.texts()
        sheet = texts[texts.index("勤怠"):]
        by_hand = {
            "基本給": "2,800",  # 2 whole hours at 1,400
            "深夜手当": "1,000",  # once a shift, not once an hour
            "報告手当": "300",  # her one report, made after 100 s, at x1.0; not her partner's
        }
        self.assertEqual({label: sheet[sheet.index(label) + 1] for label in by_hand}, by_hand)


class TwoPlayers(ServedScenario):
    """Two players, each in a game of their own, who make and join a room. The room's home is a stand-in that hands
    both the same shift, the one as the host judged it."""

    def player(self, name, language, role, code="", fixture="coop_verdicts", save=None):
        game = self.start("--server", self.address, "--real-time", scene="ModeSelectScene", fixture=fixture,
                          save={"WrittenOath": "True", "user_name": name, "GameOption_LanguageType": language} | (save or {}))
        # Each popup is pressed only once it has grown in: a press on a field that is still moving can miss it, and
        # then what is typed goes nowhere and the form refuses to be sent.
        form = "EosJoinLobbyPopup" if code else "EosCreateLobbyPopup"
        for button, popup in (("Coop", "RoleSelectPopup"), (role, "EosLoginPopup"), ("DeviceId", form)):
            game.press(button)
            game.wait_for_popup(popup)
            game.wait_until_still()
        if code:
            game.press("CodeField")
            game.type(code)
        game.press("PasswordField")
        game.type("4821")
        game.press("Join" if code else "Create")
        return game

    def meet(self, fixture="coop_verdicts"):
        host = self.player("Mizuki", LANGUAGES["ja"], "Host", fixture=fixture)
        host.wait_for_scene("MultiHomeScene")
        code = host.wait_until(lambda: re.search(r"Room (\d{6})", " ".join(host.texts())))[1]
        guest = self.player("Somchai", LANGUAGES["th"], "Guest", code, fixture=fixture)
        for game in (host, guest):
            game.wait_for_scene("MultiResultScene", seconds=120)
            game.wait_for_button("ReturnRoom")
        return host, guest

    def play_out_the_night(self, host, guest):
        """The host keeps reporting at one point until the shift ends, and both players reach the result."""
        for game in (host, guest):
            game.wait_until(lambda: "camera" in game.look(), "the shift to begin")
        while host.scene() == "MultiInGameScene":
            host.hold(0.5, 0.75, 1.3)
            host.wait(3)
        for game in (host, guest):
            game.wait_for_scene("MultiResultScene", seconds=60)

    def reporters(self, game):
        game.press("OpenReports")
        game.wait(0.5)
        names = [text for text in game.texts() if text in ("Mizuki", "Somchai")]
        game.press("CloseReports")
        return names

    def test_both_go_back_to_the_same_room(self):
        host, guest = self.meet()
        host.shot("coop_host_ja")
        guest.shot("coop_guest_th")
        self.assertTrue(host.shows("ผู้ร่วมกะ: Somchai"), host.texts())
        self.assertTrue(guest.shows("同勤務者　Mizuki 殿"), guest.texts())
        self.assertEqual(self.reporters(host), ["Mizuki", "Mizuki", "Somchai", "Somchai", "Mizuki"])
        self.assertEqual(self.reporters(guest), self.reporters(host))

        host.press("ReturnRoom")
        host.wait_for_scene("MultiHomeScene")
        guest.press("ReturnRoom")
        guest.wait_for_scene("MultiHomeScene", seconds=10)
        self.assertIn("ゲスト: ロビー属性クリアを確認", guest.log(), "the guest saw the host end the game")
        self.assertNotIn("タイムアウト", guest.log())
        room = [text for text in host.texts() if text.startswith("Room ")]
        self.assertEqual([text for text in guest.texts() if text.startswith("Room ")], room)

    def test_a_night_lost_to_false_reports_reaches_both_pages(self):
        host = self.player("Mizuki", LANGUAGES["ja"], "Host", fixture="coop_night")
        host.wait_for_scene("MultiHomeScene")
        code = host.wait_until(lambda: re.search(r"Room (\d{6})", " ".join(host.texts())))[1]
        guest = self.player("Somchai", LANGUAGES["th"], "Guest", code, fixture="coop_night")
        self.play_out_the_night(host, guest)
        for game in (host, guest):
            game.wait_for_button("ReturnRoom")
        host.shot("coop_night_host_ja")
        guest.shot("coop_night_guest_th")
        self.assertTrue(host.shows("回の誤報告により"), host.texts())
        self.assertTrue(host.shows("ผู้ร่วมกะ: Somchai") and guest.shows("同勤務者　Mizuki 殿"))
        for game in (host, guest):
            self.assertEqual(game.flawed_texts(), [])
            game.press("ReturnRoom")
            game.wait_for_scene("MultiHomeScene")

    def test_the_real_home_starts_a_second_night_in_the_same_room(self):
        save = {"IsOperationPopup": "True", "IsMultiOperationPopup": "True"}
        host = self.player("Mizuki", LANGUAGES["ja"], "Host", fixture=None, save=save)
        host.wait_for_scene("MultiHomeScene")
        host.wait_for_button("Leave")
        code = next(text for text in host.texts() if re.fullmatch(r"\d{6}", text))
        guest = self.player("Somchai", LANGUAGES["th"], "Guest", code, fixture=None, save=save)
        guest.wait_for_scene("MultiHomeScene")
        for night in range(2):
            guest.press("Ready")
            host.press("Start")
            self.play_out_the_night(host, guest)
            for game in (host, guest):
                game.press("ReturnRoom")
                game.wait_for_scene("MultiHomeScene")
                game.wait_for_button("Leave")
            self.assertIn(code, host.texts(), "the same room")
        host.wait(1)
        host.shot("coop_home_after_two_nights_ja")

    def test_a_guest_whose_host_has_gone_is_told_and_sent_to_the_mode_select(self):
        host, guest = self.meet()
        host.quit()
        guest.wait_for_popup("MultiResultLobbyPopup", seconds=30)
        guest.shot("coop_host_gone_th")
        self.assertEqual(guest.flawed_texts(), [])
        guest.press("Confirm")
        guest.wait_for_scene("ModeSelectScene")

    def test_a_host_whose_guest_has_gone_is_told(self):
        host, guest = self.meet()
        guest.quit()
        host.wait_for_text("相手との接続が切れました", seconds=30)
        host.shot("coop_guest_gone_ja")
        host.press("ReturnRoom")
        host.wait_for_scene("MultiHomeScene")


if __name__ == "__main__":
    main()
