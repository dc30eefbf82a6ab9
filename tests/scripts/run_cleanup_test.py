#!/usr/bin/env python3
"""scripts/run --emulator's end: the demo's servers (the fixture server, the two local EVM nodes)
end and remove their files before the script returns, so that the temporary folder holds nothing
of the run afterwards: when the program ends by itself, and when the script is stopped (SIGTERM)
while the program runs.

The script runs with KETTARA_RUN_BUILD on a build folder of this tree's emulator and hidapi
stand-in whose program is a stand-in too: it notes what the temporary folder holds while everything
runs (the nodes' databases among it), then ends or waits to be stopped.

  run_cleanup_test.py SOURCE_DIR BUILD_DIR
"""
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SOURCE = None
BUILD = None

PROGRAM = """#!/bin/sh
# The program's stand-in: what the temporary folder holds while the demo runs, then it ends (or
# waits to be stopped).
ls -A "$TMPDIR" >"$KETTARA_TEST_SEEN.part" && mv "$KETTARA_TEST_SEEN.part" "$KETTARA_TEST_SEEN"
[ "$KETTARA_TEST_STAY" = 1 ] && exec sleep 600
exit 0
"""


class RunCleanUp(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.TemporaryDirectory()
        build = os.path.join(self.work.name, "build")
        for folder in ("app", "tests/emulator", "tests/fakehid"):
            os.makedirs(os.path.join(build, folder))
        with open(os.path.join(BUILD, "CMakeCache.txt")) as cache:
            version = [line for line in cache if line.startswith("KETTARA_LIBRARY_VERSION:STRING=")]
        with open(os.path.join(build, "CMakeCache.txt"), "w") as cache:
            cache.writelines(version)
        for name in ("tests/emulator/kettara_emulatord", "tests/fakehid/libkettara_fakehid_preload.so"):
            os.symlink(os.path.join(BUILD, name), os.path.join(build, name))
        program = os.path.join(build, "app", "kettara")
        with open(program, "w") as f:
            f.write(PROGRAM)
        os.chmod(program, 0o755)
        self.temporary = os.path.join(self.work.name, "tmp")
        os.mkdir(self.temporary)
        self.seen = os.path.join(self.work.name, "seen")
        self.environment = dict(os.environ, KETTARA_RUN_BUILD=build, TMPDIR=self.temporary,
                                KETTARA_TEST_SEEN=self.seen)
        # The stand-in is no sanitized program: the preloaded stand-in's sanitizer runtime comes
        # after the shell's libraries.
        asan = self.environment.get("ASAN_OPTIONS", "")
        self.environment["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "verify_asan_link_order=0:detect_leaks=0"

    def tearDown(self):
        self.work.cleanup()

    def run_demo(self, stopped):
        environment = dict(self.environment, KETTARA_TEST_STAY="1" if stopped else "0")
        run = subprocess.Popen([os.path.join(SOURCE, "scripts", "run"), "--emulator"], cwd=SOURCE,
                               env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            if stopped:
                deadline = time.monotonic() + 240
                while not os.path.exists(self.seen) and run.poll() is None and time.monotonic() < deadline:
                    time.sleep(0.1)
                self.assertTrue(os.path.exists(self.seen), "the program did not start")
                run.send_signal(signal.SIGTERM)
            output, _ = run.communicate(timeout=240)
        finally:
            if run.poll() is None:
                run.kill()
                run.wait()
        return run.returncode, output

    def test_the_temporary_folder_is_left_empty(self):
        for stopped in (False, True):
            with self.subTest(stopped=stopped):
                if os.path.exists(self.seen):
                    os.remove(self.seen)
                status, output = self.run_demo(stopped)
                self.assertEqual(status, 130 if stopped else 0, output)
                with open(self.seen) as f:
                    during = f.read().split()
                # While it ran: the profile and at least the nodes' two databases.
                self.assertTrue(any(name.startswith("kettara-run-") for name in during), during)
                self.assertGreaterEqual(len([n for n in during if not n.startswith("kettara-run-")]), 2, during)
                self.assertEqual(os.listdir(self.temporary), [], output)


if __name__ == "__main__":
    SOURCE, BUILD = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
