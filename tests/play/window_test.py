"""The game itself, in a window of a virtual X server, under a real mouse."""
import signal
import struct
import subprocess
import time

from harness import BIN, FIXTURES, TROUBLE, Scenario, environment, main

LAMP = (0xFF, 0xE0, 0x00)
SWITCH = (0x2C, 0x5A, 0x40)


class Window(Scenario):
    def start_display(self):
        folder = self.folder()
        server = self.enterContext(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "960x1000x24", "-fbdir", folder, "-nolisten", "tcp", "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.addCleanup(server.terminate)
        self.env = environment(DISPLAY=":" + server.stdout.readline().strip())
        self.framebuffer = folder / "Xvfb_screen0"

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.env, text=True, timeout=120).strip()

    def pixel(self, x, y):
        """Reads a point of the window off the screen, which the server keeps as an XWD file."""
        place = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        x, y = x + int(place["X"]), y + int(place["Y"])
        dump = self.framebuffer.read_bytes()
        header = struct.unpack_from(">25I", dump)
        header_size, row_size, colours = header[0], header[12], header[19]
        blue, green, red = struct.unpack_from("3B", dump, header_size + 12 * colours + y * row_size + 4 * x)
        return red, green, blue

    def wait_for_pixel(self, point, colour, present=True):
        deadline = time.monotonic() + 120
        while all(abs(a - b) <= 2 for a, b in zip(self.pixel(*point), colour)) != present:
            self.assertLess(time.monotonic(), deadline, f"the pixel at {point} stays {self.pixel(*point)}")
            time.sleep(0.05)

    def test_clicks_land_before_and_after_a_resize(self):
        self.start_display()
        data_dir = self.folder()
        errors = self.enterContext(open(data_dir / "errors", "w+", encoding="utf-8"))
        game = self.enterContext(subprocess.Popen(
            [BIN / "orvale", "--data-dir", data_dir, "--window", "960x540", "--content", FIXTURES / "showcase",
             "--scene", "Showcase"], env=self.env, stderr=errors))
        self.addCleanup(game.kill)

        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Orvale$")
        self.wait_for_pixel((160, 486), SWITCH)
        self.wait_for_pixel((480, 486), LAMP, present=False)
        self.xdotool("mousemove", "--window", self.window, 240, 486, "click", 1)
        self.wait_for_pixel((480, 486), LAMP)

        # The picture is now 640×360, with bars of 160 above and below.
        self.xdotool("windowsize", "--sync", self.window, 640, 680)
        self.wait_for_pixel((320, 484), LAMP)
        self.assertEqual(self.pixel(320, 150), (0, 0, 0))
        self.xdotool("mousemove", "--window", self.window, 160, 484, "click", 1)
        self.wait_for_pixel((320, 484), LAMP, present=False)

        game.send_signal(signal.SIGTERM)
        status = game.wait(timeout=120)
        errors.seek(0)
        log = errors.read()
        self.assertEqual(status, 0, log)
        self.assertNotRegex(log, TROUBLE)

    def test_says_in_one_line_why_it_cannot_run(self):
        cases = [({}, "no display"),
                 ({"DISPLAY": "/no/such/socket:0"}, "display cannot be opened"),
                 ({"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 3")]
        for env, reason in cases:
            with self.subTest(reason):
                run = subprocess.run([BIN / "orvale", "--data-dir", self.folder()], env=environment(**env),
                                     capture_output=True, text=True, timeout=120)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(len(run.stderr.splitlines()), 1, run.stderr)
                self.assertIn(reason, run.stderr)


if __name__ == "__main__":
    main()
