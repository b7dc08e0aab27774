"""The real game in a real window."""

import signal
import subprocess

from harness import ENVIRONMENT, ProgramTest, wait_until
from virtual_display import VirtualDisplay

# Points on the four cells of the first level, clear of their motifs and of the tutorial's hand.
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT = (110, 340), (430, 340), (110, 660)


class WindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.display = self.enterContext(VirtualDisplay(540, 960))
        self.log = self.enterContext(open(self.folder / "log", "w+", encoding="utf-8"))

    def launch(self, environment=None, **streams):
        return self.start("tessaro", "--size", "540x960",
                          environment={**ENVIRONMENT, "DISPLAY": self.display.name, **(environment or {})}, **streams)

    def wait_for_tile(self, point):
        wait_until(f"a tile at {point}", lambda: self.display.shows_tile(*point))

    def swipe(self, start, dx, dy):
        self.display.xdotool("mousemove", *start, "mousedown", 1, "mousemove_relative", dx, dy, "mouseup", 1)

    def assert_quits_cleanly(self, game, request):
        game.send_signal(request)
        self.assertEqual(game.wait(60), 0)
        self.log.seek(0)
        self.assertNotRegex(self.log.read(), r"(?m)^Error")

    def test_the_first_level_is_played_with_the_mouse_and_saved(self):
        game = self.launch(stderr=self.log)
        self.wait_for_tile(TOP_LEFT)
        self.assertFalse(self.display.shows_tile(*TOP_RIGHT))
        self.swipe(TOP_LEFT, 80, 0)
        self.wait_for_tile(TOP_RIGHT)
        self.swipe(TOP_LEFT, 0, 80)
        self.wait_for_tile(BOTTOM_LEFT)

        self.assert_quits_cleanly(game, signal.SIGTERM)
        self.assertEqual(self.saved()["LevelCompelte0"], 1)

    def test_a_window_that_cannot_keep_its_picture_is_drawn_whole(self):
        # Without EGL the game falls back on GLX, whose windows forget their picture from one frame to the next.
        game = self.launch({"SDL_VIDEO_EGL_DRIVER": str(self.folder / "missing.so")}, stderr=self.log)
        self.wait_for_tile(TOP_LEFT)
        self.swipe(TOP_LEFT, 80, 0)
        self.wait_for_tile(TOP_RIGHT)
        self.assertFalse(self.display.shows_tile(*BOTTOM_LEFT))
        self.assert_quits_cleanly(game, signal.SIGTERM)

    def test_a_second_instance_says_so_and_the_first_goes_on(self):
        first = self.launch(stderr=self.log)
        self.wait_for_tile(TOP_LEFT)

        second = self.launch(stderr=subprocess.PIPE)
        self.assertRegex(second.communicate(timeout=60)[1], r"\Atessaro: .*running.*\n\Z")
        self.assertNotEqual(second.returncode, 0)

        # Its window had covered the first, which has to draw itself again.
        self.wait_for_tile(TOP_LEFT)
        self.assert_quits_cleanly(first, signal.SIGINT)
