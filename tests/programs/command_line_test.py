"""What the two programs say on the command line, and the driver's protocol."""

import shutil
import subprocess

from harness import BUILD, ProgramTest


class CommandLineTest(ProgramTest):
    def assert_refused(self, program, options, cause):
        with self.subTest(program=program, options=options):
            process = self.start(program, *options, stdin=subprocess.DEVNULL, stderr=subprocess.PIPE)
            lines = process.communicate(timeout=60)[1].splitlines()
            self.assertGreater(process.returncode, 0)
            self.assertEqual(len(lines), 1, lines)
            self.assertRegex(lines[0], cause)
            self.assertFalse(self.data.exists())

    def test_a_refused_start_names_the_cause_in_one_line_and_touches_nothing(self):
        for options in (["--size", "0x0"], ["--size", "big"], ["--safe-area", "-1,0"], ["--ads", "some"], ["--fly"]):
            self.assert_refused("tessaro", options, options[0])
        for options in (["--time", "2026-02-30T10:00:00Z"], ["--seed", "x"], ["--safe-area", "600,600"]):
            self.assert_refused("drive", options, options[0])
        self.assert_refused("tessaro", [], "no display")
        self.assert_refused("tessaro", ["--assets", self.folder], r"config/\w+\.toml")

        assets = shutil.copytree(BUILD / "assets", self.folder / "assets")
        (assets / "text/base.txt").write_text("no sign here\n")
        self.assert_refused("tessaro", ["--assets", assets], "base.txt: Invalid key: no sign here")

    def test_the_driver_answers_every_line_and_carries_on_after_a_bad_one(self):
        game = self.drive()
        first = game.ask("state")
        self.assertEqual((first["ready"], first["level"], first["money"]), (False, None, None))
        for line in ("", "dance", "wait", "wait -1", "wait nan", "tap Nothing", "swipe 0 1 sideways", "key f2",
                     "option OptIn", "shot /no/such/folder.png", "tap \udcff"):
            with self.subTest(line):
                self.assertFalse(game.ask(line)["ok"])
        for line in ("wait 1", "swipe 0 1 right", "pause", "clock -60", "resume", f"shot {self.folder}/shot.png"):
            self.assertEqual(game.ask(line), {"ok": True})

        state = game.ask("state")
        self.assertEqual(sorted(state["shapes"][0]), [[0, 1], [1, 1]])
        self.assertIn("Level 1", state["texts"])
        self.assertEqual((self.folder / "shot.png").read_bytes()[:4], b"\x89PNG")
        game.process.stdin.close()
        self.assertEqual(game.process.wait(60), 0)

    def test_the_same_options_and_commands_give_the_same_picture(self):
        def play(name):
            self.data = self.folder / name
            game = self.drive("--seed", "7")
            for line in ("wait 1", "swipe 0 1 right", "swipe 0 1 down", "wait 1.7", f"shot {self.data}/shot.png"):
                game.ask(line)
            return game.ask("state"), (self.data / "shot.png").read_bytes()

        self.assertEqual(play("first"), play("second"))

    def test_the_driver_fails_when_a_frame_raised_an_error(self):
        assets = shutil.copytree(BUILD / "assets", self.folder / "assets")
        (assets / "levels/regular/000.png").write_text("not a picture")
        game = self.drive("--assets", assets)
        self.assertIn("000.png", game.ask("wait 1")["error"])
        game.process.stdin.close()
        self.assertEqual(game.process.wait(60), 1)

    def test_the_installed_game_finds_its_assets(self):
        prefix = self.folder / "prefix"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        self.assertTrue((prefix / "share/applications/tessaro.desktop").exists())
        # It asks for a display only after it has read and checked them.
        self.assert_refused(prefix / "bin/tessaro", [], "no display")
