"""A player's first evening, from an empty data folder on the shipped content."""
import road
from harness import Scenario, main


class FirstEvening(Scenario):
    def reach_home(self, game):
        road.to_mode_select(game, name="Mizuki")
        game.press("Solo")
        game.wait_for_button("Play")

    def open_options(self, game):
        game.press("Menu")
        game.wait(0.5)
        game.press("Options")
        game.wait_for_popup("HomeOptionPopup")
        game.wait(0.5)

    def test_settings_changed_at_home_outlast_the_run(self):
        game = self.start()
        self.reach_home(game)
        self.assertTrue(game.shows("古民家"))

        self.open_options(game)
        game.press("Next", index=1)
        game.press("SoundTab")
        master = game.wait_for_button("Slider")
        game.drag((master["x"], master["y"]), (0.99, master["y"]), steps=4)
        game.press("Apply")
        game.press("OptionBack")
        game.wait(1)
        game.quit()

        game = self.start(data_dir=game.data_dir)
        self.reach_home(game)
        self.assertTrue(game.shows("Old Farmhouse"))
        self.open_options(game)
        game.press("SoundTab")
        game.shot("home-options")
        self.assertEqual([text for text in game.texts() if text in ("50", "100")], ["100", "50", "50", "50", "50"])
        self.assertEqual((game.save()["user_name"], game.save()["MasterVolume"]), ("Mizuki", "1"))


if __name__ == "__main__":
    main()
