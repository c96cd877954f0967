"""From boot to the mode select, against the server that the game starts for itself."""

import road
from harness import Scenario, main

LANGUAGES = {"ja": "0", "en": "1", "th": "10"}


class Road(Scenario):
    def test_a_second_run_skips_the_oath_and_the_download(self):
        first = self.start()
        self.assertTrue(road.leave_title(first))
        road.sign_oath(first)
        road.enter_name(first, "Akane")
        road.accept_post(first)
        road.sit_through_warning(first)
        first.quit()
        self.assertEqual((first.save()["WrittenOath"], first.save()["user_name"]), ("True", "Akane"))

        second = self.start(data_dir=first.data_dir)
        self.assertFalse(road.leave_title(second))
        self.assertEqual(second.scene(), "PreStartWarningScene")
        road.sit_through_warning(second)

    def test_a_first_run_is_legible_on_every_screen(self):
        for code, language in LANGUAGES.items():
            with self.subTest(code):
                game = self.start(save={"GameOption_LanguageType": language})

                def seen(screen):
                    game.shot(f"road-{code}-{screen}")
                    self.assertEqual(game.flawed_texts(), [], screen)

                road.to_mode_select(game, seen=seen)
                game.press("Coop")
                game.wait(0.5)
                seen("roles")
                game.quit()

    def test_an_ng_name_is_refused_and_leaves_the_oath_unsigned(self):
        game = self.start()
        road.leave_title(game)
        road.sign_oath(game)
        road.enter_name(game, "xFuCkx")
        game.wait_for_text("登録できません")
        game.shot("road-refused-name")
        self.assertIsNone(game.button("Done"))
        game.quit()
        self.assertFalse({"WrittenOath", "user_name"} & game.save().keys())

    def test_a_sign_in_for_coop_is_repeated_silently_on_the_next_run(self):
        first = self.start(scene="ModeSelectScene")
        for button in ("Coop", "Host", "DeviceId"):
            first.press(button)
            first.wait(0.5)
        first.wait_until(lambda: "EosLoginPopup" not in first.popups(), "the sign-in to end")
        first.quit()

        second = self.start(scene="ModeSelectScene", data_dir=first.data_dir)
        second.wait_for_log("AutoLogin succeeded: provider=DeviceId")


if __name__ == "__main__":
    main()
