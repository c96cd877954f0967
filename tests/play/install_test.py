"""The installed game and server, moved away from where they were installed, run on the content beside them."""
import hashlib
import json
import shutil
import ssl
import struct
import subprocess
import time
import urllib.request

from harness import BIN, TROUBLE, Scenario, environment, main

# Logged once the title has loaded its scene, its music and asked the server for the version.
TITLE_READY = "Version Check - Current:"


class Installed(Scenario):
    def install_elsewhere(self):
        """Installs the build, then moves it, so that nothing can lean on the first prefix or the build tree."""
        installed, moved = self.folder() / "prefix", self.folder() / "prefix"
        subprocess.run(["cmake", "--install", BIN.parent, "--prefix", installed],
                       check=True, stdout=subprocess.DEVNULL, timeout=120)
        installed.rename(moved)
        return moved

    def start_display(self):
        folder = self.folder()
        server = self.enterContext(subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-fbdir", folder, "-nolisten", "tcp"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.addCleanup(server.terminate)
        return environment(DISPLAY=":" + server.stdout.readline().strip()), folder / "Xvfb_screen0"

    def start_game(self, prefix, env):
        """Starts the installed game from a folder of its own, and gives it with the file of its log."""
        errors = self.folder() / "errors"
        game = self.enterContext(subprocess.Popen(
            [prefix / "bin/orvale", "--data-dir", errors.parent, "--window", "1280x720"], cwd=self.folder(), env=env,
            stderr=self.enterContext(open(errors, "w", encoding="utf-8"))))
        self.addCleanup(game.kill)
        return game, errors

    def wait_for_title(self, game, errors):
        """Plays until the title is ready, and says whether it was before the game ended."""
        deadline = time.monotonic() + 120
        while TITLE_READY not in errors.read_text(encoding="utf-8"):
            if game.poll() is not None:
                return False
            self.assertLess(time.monotonic(), deadline, "the title takes too long")
            time.sleep(0.2)
        return True

    def serve(self, prefix):
        """Runs the server and gives its address and a way to ask it for a path."""
        server = self.enterContext(subprocess.Popen(
            [prefix / "bin/orvale-server", "--data-dir", self.folder(), "--listen", "127.0.0.1:0"],
            cwd=self.folder(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
        self.addCleanup(server.terminate)
        address = server.stdout.readline().split()[-1].split("#")[0]
        # The server makes its own certificate; the game pins it, and this check needs no more than loopback.
        context = ssl.create_default_context()
        context.check_hostname, context.verify_mode = False, ssl.CERT_NONE

        def get(path):
            with urllib.request.urlopen(address + path, context=context, timeout=60) as reply:
                return reply.read()
        return get

    def test_game_and_server_run_on_their_own_content(self):
        prefix = self.install_elsewhere()
        env, framebuffer = self.start_display()

        game, errors = self.start_game(prefix, env)
        self.assertTrue(self.wait_for_title(game, errors), errors.read_text(encoding="utf-8"))
        time.sleep(2)  # for the title to fade in
        self.assertGreater(len(colours_shown(framebuffer)), 1000, "the title shows no picture")
        game.terminate()
        self.assertEqual(game.wait(timeout=120), 0)
        self.assertNotRegex(errors.read_text(encoding="utf-8"), TROUBLE)

        get = self.serve(prefix)
        bundle = json.loads(get("/content/catalogue.json"))["bundles"][0]
        body = get("/content/bundles/" + bundle["sha256"])
        self.assertEqual(hashlib.sha256(body).hexdigest(), bundle["sha256"])
        self.assertEqual(body, (prefix / "share/orvale/content" / bundle["name"]).read_bytes())

    def test_neither_runs_without_the_content_beside_it(self):
        prefix = self.install_elsewhere()
        shutil.rmtree(prefix / "share/orvale/content")
        env, _ = self.start_display()

        game, errors = self.start_game(prefix, env)
        self.assertFalse(self.wait_for_title(game, errors))
        self.assertEqual(game.returncode, 1)
        self.assertIn("Orvale cannot run.", errors.read_text(encoding="utf-8"))
        self.assertEqual(json.loads(self.serve(prefix)("/content/catalogue.json"))["bundles"], [])


def colours_shown(framebuffer):
    """The colours on a grid of points of the virtual screen, which the X server keeps as an XWD file."""
    dump = framebuffer.read_bytes()
    header = struct.unpack_from(">25I", dump)
    header_size, width, height, row_size, colours = header[0], header[4], header[5], header[12], header[19]
    start = header_size + 12 * colours
    return {dump[start + y * row_size + 4 * x:][:3] for x in range(0, width, 8) for y in range(0, height, 8)}


if __name__ == "__main__":
    main()
