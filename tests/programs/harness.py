"""Starts the built programs, and reads what they leave behind."""

import contextlib
import json
import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["TESSARO_BUILD"])
# Mesa leaks, and there is nothing that the game can do about it.
ENVIRONMENT = {**{name: value for name, value in os.environ.items() if "DISPLAY" not in name},
               "ASAN_OPTIONS": "detect_leaks=0", "LC_ALL": "C"}


def wait_until(what, holds, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := holds()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}")
        time.sleep(0.02)
    return result


class Drive:
    """A running driver."""

    def __init__(self, process):
        self.process = process

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.folder / "data"

    def start(self, program, *options, environment=ENVIRONMENT, **streams):
        process = self.enterContext(subprocess.Popen([BUILD / program, "--data", self.data, *options], text=True,
                                                     errors="surrogateescape",
                                                     env=environment, **streams))
        self.addCleanup(process.kill)
        return process

    def drive(self, *options):
        return Drive(self.start("drive", *options, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL))

    def saved(self):
        with contextlib.closing(sqlite3.connect(self.data / "preferences.db", timeout=30)) as database:
            self.assertEqual(database.execute("PRAGMA integrity_check").fetchone(), ("ok",))
            return dict(database.execute("SELECT key, value FROM preferences"))

    def save(self, values):
        self.data.mkdir(exist_ok=True)
        with contextlib.closing(sqlite3.connect(self.data / "preferences.db")) as database, database:
            database.execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)")
            database.executemany("REPLACE INTO preferences VALUES (?, ?)", values.items())
