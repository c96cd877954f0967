"""The driver's own promises, shown on the showcase scene."""
import signal
import struct
import subprocess

from harness import BIN, Scenario, environment, main


class Driver(Scenario):
    def showcase(self, *arguments):
        return self.start(*arguments, fixture="showcase", scene="Showcase")

    def test_plays_what_it_sees(self):
        game = self.showcase()
        self.assertEqual(game.scene(), "Showcase")
        self.assertEqual(game.flawed_texts(), [])
        self.assertEqual(game.button("Lamp"), {"name": "Switch", "text": "Lamp", "x": 0.25, "y": 0.9, "enabled": True})

        self.assertFalse(game.shows("Lit"))
        game.do("down", 0.25, 0.9)
        game.do("up")
        game.wait_for_text("Lit", seconds=1)

        self.assertFalse(game.shows("Cellar"))
        game.drag((0.8, 0.9), (0.8, 0.55), steps=5)
        self.assertTrue(game.shows("Cellar"))

    def test_shot_has_the_size_of_the_window(self):
        picture = self.showcase("--window", "400x300").shot("driver-letterboxed").read_bytes()
        self.assertEqual(struct.unpack(">II", picture[16:24]), (400, 300))

    def test_bad_commands_are_refused_and_the_run_goes_on(self):
        game = self.showcase()
        for command in ["dance", "wait", "wait -1", "wait soon", "down 1", "move 0 0 0", "key Any", "focus 2",
                        "shot /no/such/folder/picture.png"]:
            with self.subTest(command):
                self.assertFalse(game.ask(command)["ok"])
        self.assertTrue(game.do("quit")["quitting"])

    def test_a_signal_takes_the_quit_path(self):
        for arguments, number in [((), signal.SIGTERM), (("--real-time",), signal.SIGINT)]:
            with self.subTest(number.name):
                game = self.showcase(*arguments)
                game.wait(0.2)
                game.process.send_signal(number)
                self.assertEqual(game.process.wait(timeout=120), 0)
                self.assertIn("TotalTime", game.save())

    def test_a_missing_first_scene_is_named(self):
        run = subprocess.run([BIN / "orvale-drive", "--data-dir", self.folder(), "--scene", "Nowhere"],
                             input="", capture_output=True, text=True, env=environment())
        self.assertEqual(run.returncode, 1)
        self.assertIn("Nowhere.tableau", run.stderr.splitlines()[-1])


if __name__ == "__main__":
    main()
