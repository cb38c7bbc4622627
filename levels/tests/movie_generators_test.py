#!/usr/bin/env python3
"""Every level's movie generator (levels/levelNN/movie/make_movie.py), run into a temporary
folder, writes exactly the files committed in its level folder (movie.json; items.tsv and
words.tsv where it writes them), so a generator and its committed description never drift."""
import difflib
import glob
import os
import subprocess
import sys
import tempfile
import unittest

LEVELS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GENERATORS = sorted(glob.glob(os.path.join(LEVELS, "level*", "movie", "make_movie.py")))


def first_difference(committed, written):
    """The first lines where two files part, as a unified diff of a few lines."""
    diff = difflib.unified_diff(committed.decode("utf-8", "replace").splitlines(),
                                written.decode("utf-8", "replace").splitlines(),
                                "committed", "written", n=1, lineterm="")
    return "\n".join(list(diff)[:12]) or "(the files differ in their line ends)"


class MovieGenerators(unittest.TestCase):
    def test_levels_have_generators(self):
        self.assertIn(os.path.join(LEVELS, "level12", "movie", "make_movie.py"), GENERATORS)

    def test_each_generator_writes_its_committed_files(self):
        for generator in GENERATORS:
            level = os.path.dirname(os.path.dirname(generator))
            with self.subTest(level=os.path.basename(level)), \
                    tempfile.TemporaryDirectory() as out:
                # Another folder than the repository's: a generator must not lean on the
                # working directory.
                run = subprocess.run([sys.executable, generator, "--out", out], cwd=out,
                                     capture_output=True, text=True)
                self.assertEqual(run.returncode, 0, run.stderr)
                written = sorted(os.listdir(out))
                self.assertIn("movie.json", written)
                for name in written:
                    committed_path = os.path.join(level, name)
                    self.assertTrue(os.path.exists(committed_path),
                                    "%s writes %s, which is not committed" % (generator, name))
                    with open(committed_path, "rb") as f:
                        committed = f.read()
                    with open(os.path.join(out, name), "rb") as f:
                        new = f.read()
                    self.assertTrue(new == committed, "%s/%s differs from what %s writes:\n%s" % (
                        os.path.basename(level), name, generator, first_difference(committed, new)))


if __name__ == "__main__":
    unittest.main()
