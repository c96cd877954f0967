"""The options and the result pages, read in every language, and the payslip's figures."""
from harness import Scenario, main

LANGUAGES = {"ja": 0, "en": 1, "zh-Hans": 2, "zh-Hant": 3, "ko": 4, "th": 10, "id": 11}
PICTURED = ("ja", "en", "th")


class EveryLanguage(Scenario):
    def read(self, pages, **start):
        """Starts once in each language, and goes through `pages`: a name for each, and the control that opens it."""
        for language, number in LANGUAGES.items():
            with self.subTest(language):
                game = self.start(save={"GameOption_LanguageType": number, "user_name": "Mizuki"}, **start)
                game.wait(3)
                for name, control in pages.items():
                    if control:
                        game.press(control)
                        game.wait(0.5)
                    if language in PICTURED:
                        game.shot(f"{name}_{language}")
                    self.assertEqual(game.flawed_texts(), [], name)
                    self.assertFalse(game.shows("%_") or game.shows("[Undefined]"), game.texts())
                game.quit()

    def test_options(self):
        self.read({f"options_{tab.lower()}": f"{tab}Tab" for tab in ("Graphic", "Sound", "Credit", "Privacy")},
                  scene="OptionScene")

    def test_a_shift_won(self):
        self.read({"result_won": None, "payslip_won": "OpenPayslip"}, fixture="verdicts", scene="Won")

    def test_a_shift_lost(self):
        self.read({"result_lost": None, "payslip_lost": "OpenPayslip"}, fixture="verdicts", scene="Lost")


class Payslip(Scenario):
    def test_it_matches_a_calculation_by_hand(self):
        game = self.start(fixture="verdicts", scene="Won")
        game.press("OpenPayslip")
        game.wait(0.5)
        texts = game.texts()
        sheet = texts[texts.index("勤怠"):]
        by_hand = {
            "基本給": "6,000",  # 5 hours at 1,200
            "深夜手当": "5,000",  # 5 hours at 1,000
            "報告手当": "2,820",  # 300 times 2 + 1.5 + 1.2 + 1 + 0.5 + 2 + 1.2
            "総支給額": "13,820",
            "所得税": "1,412",  # 10.21 % is 1,411.02
            "差引支給額": "12,408",
        }
        self.assertEqual({label: sheet[sheet.index(label) + 1] for label in by_hand}, by_hand)

        # A double click on Close finds no control beneath it.
        close = game.button("ClosePayslip")
        for _ in range(2):
            game.tap(close["x"], close["y"])
        game.wait(1)
        game.press("ReturnHome")
        game.wait_for_button("Play")


if __name__ == "__main__":
    main()
