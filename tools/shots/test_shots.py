"""The shots tool without a window: which lines take a picture, how an error's line is found again, and
what the compare counts as a difference, on small hand-made captures.

Run: /usr/bin/python3 -m unittest discover -s tools/shots (ctest runs it as shots_tool when Pillow is there)
"""

import json
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageDraw

from capture import MANIFEST, instrument, keep_distinct, original_error, picture_name
from compare import compare


def screen(button_x=20, size=(72, 128), speck=None):
    """A small screen: a grey page with a dark button, and optionally one pixel changed a little."""
    image = Image.new("RGB", size, (240, 236, 230))
    ImageDraw.Draw(image).rectangle((button_x, 90, button_x + 30, 110), fill=(180, 50, 80))
    if speck:
        image.putpixel(speck[0], speck[1])
    return image


class Instrumenting(unittest.TestCase):
    def test_a_picture_follows_every_line_that_runs_frames_and_errors_keep_the_scripts_line(self):
        lines = ["# a comment", "set pref int X 1", "load 1Home", "expect screen 1Home", "wait 1.5",
                 "press A", "dump ${DUMP}", "screenshot mine.png", "back"]
        text, origin = instrument(lines, Path("/w"))
        out = text.splitlines()
        shots = [origin[i] for i, line in enumerate(out) if line.startswith("screenshot /w/raw/")]
        self.assertEqual(shots, [0, 3, 5, 6, 9])
        self.assertIn("dump /w/dump.json", out)
        self.assertIn(f"screenshot /w/own/{picture_name(8)}", out)
        failing = out.index("press A") + 1
        self.assertEqual(original_error(f"[warning] x\nline {failing}: no button A\n", origin), "line 6: no button A")


class Capturing(unittest.TestCase):
    def test_a_picture_equal_to_the_one_before_is_dropped_and_its_line_shows_the_kept_one(self):
        with tempfile.TemporaryDirectory() as folder:
            raw, kept = Path(folder) / "raw", Path(folder) / "kept"
            raw.mkdir()
            for line, image in [(0, screen()), (3, screen()), (5, screen(30)), (6, screen())]:
                image.save(raw / picture_name(line))
            shown = keep_distinct(raw, kept)
            self.assertEqual(shown, {"0": "L0000.png", "3": "L0000.png", "5": "L0005.png", "6": "L0006.png"})
            self.assertEqual(sorted(p.name for p in kept.iterdir()), ["L0000.png", "L0005.png", "L0006.png"])


class Comparing(unittest.TestCase):
    def capture(self, root, name, runs):
        """Writes a capture: per script, (exit, error, {line: image}); equal images share one file."""
        for script, (exit_code, error, pictures) in runs.items():
            folder = Path(root) / name / "720x1280" / script
            folder.mkdir(parents=True)
            lines, previous = {}, None
            for line, image in sorted(pictures.items()):
                if previous is None or image.tobytes() != previous[1].tobytes():
                    previous = (picture_name(line), image)
                    image.save(folder / previous[0])
                lines[str(line)] = previous[0]
            manifest = {"script": script, "shape": "720x1280", "exit": exit_code, "error": error, "lines": lines}
            (folder / MANIFEST).write_text(json.dumps(manifest))
        return Path(root) / name

    def run_compare(self, before, after, **thresholds):
        with tempfile.TemporaryDirectory() as root:
            report = Path(root) / "report"
            findings, _ = compare(self.capture(root, "before", before), self.capture(root, "after", after),
                                  report, **thresholds)
            diffs = sorted(str(p.relative_to(report)) for p in report.glob("*/*/*.png"))
            return findings, diffs

    def test_names_exactly_the_states_that_show_a_moved_button_and_draws_their_diff(self):
        before = {"home": (0, "", {0: screen(), 4: screen(), 9: screen(20, speck=((5, 5), (0, 0, 0)))})}
        after = {"home": (0, "", {0: screen(), 4: screen(24), 9: screen(24, speck=((5, 5), (0, 0, 0)))})}
        findings, diffs = self.run_compare(before, after)
        self.assertEqual([f.split(":")[0] for f in findings], ["720x1280/home/L0004.png", "720x1280/home/L0009.png"])
        self.assertEqual(diffs, ["720x1280/home/L0004.png", "720x1280/home/L0009.png"])

    def test_a_state_kept_on_one_side_and_dropped_on_the_other_is_compared_with_what_it_shows(self):
        # After line 4 the button moved back: "after" keeps a picture where "before" dropped one.
        before = {"home": (0, "", {0: screen(), 4: screen()})}
        after = {"home": (0, "", {0: screen(24), 4: screen()})}
        findings, _ = self.run_compare(before, after)
        self.assertEqual([f.split(":")[0] for f in findings], ["720x1280/home/L0000.png"])

    def test_small_channel_moves_and_a_few_pixels_are_tolerated_but_not_beyond(self):
        before = {"home": (0, "", {0: screen()})}
        slight = {"home": (0, "", {0: screen(speck=((5, 5), (246, 236, 230)))})}
        self.assertEqual(self.run_compare(before, slight)[0], [])
        self.assertEqual(len(self.run_compare(before, slight, tolerance=5)[0]), 1)
        strong = {"home": (0, "", {0: screen(speck=((5, 5), (0, 0, 0)))})}
        self.assertEqual(self.run_compare(before, strong, share=0.02)[0], [])
        self.assertEqual(len(self.run_compare(before, strong, share=0.0)[0]), 1)

    def test_a_missing_run_picture_or_size_and_a_different_end_are_differences(self):
        before = {"home": (0, "", {0: screen(), 4: screen(24)}), "town": (0, "", {0: screen()})}
        after = {"home": (1, "line 4: no button A", {0: screen(size=(54, 117))})}
        findings, _ = self.run_compare(before, after)
        self.assertEqual(len(findings), 4, findings)
        self.assertIn("ended differently", findings[0])
        self.assertIn("size changed (72x128 -> 54x117)", findings[1])
        self.assertIn("L0004.png: no picture after", findings[2])
        self.assertIn("town: no run after", findings[3])


if __name__ == "__main__":
    unittest.main()
