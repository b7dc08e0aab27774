"""A private X server whose picture can be read, for the tests and benchmarks that need a real window."""

import mmap
import os
import struct
import subprocess
import tempfile


class VirtualDisplay:
    def __init__(self, width, height):
        self.size = width, height

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % self.size, "-fbdir", self._folder.name,
             "-nolisten", "tcp", "-noreset", "-nocursor"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self._server.stdout.readline().strip()
        with open(os.path.join(self._folder.name, "Xvfb_screen0"), "rb") as file:
            self._dump = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        # The file is an X window dump: a header, a table of colours, then the pixels.
        header = struct.unpack_from(">20I", self._dump)
        self._first_pixel, self._row_bytes = header[0] + 12 * header[19], header[12]
        return self

    def __exit__(self, *_):
        self._dump.close()
        self._server.terminate()
        self._server.communicate()
        self._folder.cleanup()

    def pixel(self, x, y):
        """Red, green and blue, counting from the top left."""
        start = self._first_pixel + y * self._row_bytes + x * 4
        return tuple(reversed(self._dump[start:start + 3]))

    def shows_tile(self, x, y):
        """Whether the pixel is vivid, as a tile is and the ground and the empty cells are not."""
        pixel = self.pixel(x, y)
        return max(pixel) - min(pixel) > 110

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env={**os.environ, "DISPLAY": self.name}, check=True)
