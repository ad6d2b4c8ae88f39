"""Compares two captures picture by picture and reports every state whose picture changed.

Two pictures are the same when at most a small share of their pixels differ, and a pixel differs when
one of its colour channels moved by more than the tolerance. For each differing picture the report
folder gets a diff image: the picture before, the picture after, and the picture after in grey with the
differing pixels in red inside a box.
"""

import json
from dataclasses import dataclass
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

from capture import MANIFEST, picture_name

# A channel may move this much (of 255) without the pixel counting as changed.
DEFAULT_TOLERANCE = 8
# The share of a picture's pixels, in percent, that may change without the picture counting as changed:
# about a hundred pixels of the reference phone, far fewer than a control moved by a pixel changes.
DEFAULT_SHARE = 0.01

RED = (255, 0, 40)
GAP = 12


@dataclass
class Difference:
    pixels: int
    share: float
    box: tuple  # the bounding box of the changed pixels, None when none changed or the size did
    largest: int
    resized: str = ""  # "720x1280 -> 540x1170" when the picture's size changed


def load_manifests(capture):
    """Every run of a capture by "shape/script"."""
    manifests = {}
    for file in sorted(Path(capture).glob(f"*/*/{MANIFEST}")):
        manifest = json.loads(file.read_text(encoding="utf-8"))
        manifests[f"{manifest['shape']}/{manifest['script']}"] = (file.parent, manifest)
    return manifests


def changed_pixels(before, after, tolerance):
    """A mask of the pixels where a channel moved by more than the tolerance."""
    bands = ImageChops.difference(before, after).split()
    mask = bands[0].point(lambda v: 255 if v > tolerance else 0)
    for band in bands[1:]:
        mask = ImageChops.lighter(mask, band.point(lambda v: 255 if v > tolerance else 0))
    return mask


def difference(before, after, tolerance):
    if before.size != after.size:
        sizes = f"{before.width}x{before.height} -> {after.width}x{after.height}"
        return Difference(before.width * before.height, 100.0, None, 255, sizes), None
    mask = changed_pixels(before, after, tolerance)
    pixels = mask.histogram()[255]
    largest = max(high for _, high in ImageChops.difference(before, after).getextrema())
    return Difference(pixels, 100.0 * pixels / (before.width * before.height), mask.getbbox(), largest), mask


def diff_image(before, after, mask, box):
    """Before, after, and after in grey with the changed pixels in red inside a box, side by side."""
    width, height = before.width + after.width + GAP, max(before.height, after.height)
    panels = [before, after]
    if mask is not None:
        grey = after.convert("L").point(lambda v: 96 + v // 3).convert("RGB")
        marked = Image.composite(Image.new("RGB", after.size, RED), grey, mask)
        x0, y0, x1, y1 = box
        ImageDraw.Draw(marked).rectangle((x0 - 4, y0 - 4, x1 + 3, y1 + 3), outline=RED, width=2)
        panels.append(marked)
        width += after.width + GAP
    sheet = Image.new("RGB", (width, height), (255, 255, 255))
    x = 0
    for panel in panels:
        sheet.paste(panel, (x, 0))
        x += panel.width + GAP
    return sheet


def describe(difference):
    if difference.resized:
        return f"the picture's size changed ({difference.resized})"
    x0, y0, x1, y1 = difference.box
    return (f"{difference.pixels} pixels differ ({difference.share:.3f} %) within x {x0}..{x1 - 1}, "
            f"y {y0}..{y1 - 1}, channels by up to {difference.largest}")


def compare_run(name, before, after, tolerance, share, report):
    """The findings of one run (script and shape) of both captures, writing diff images under `report`."""
    (before_dir, before_run), (after_dir, after_run) = before, after
    findings = []
    if (before_run["exit"], before_run["error"]) != (after_run["exit"], after_run["error"]):
        findings.append(f"{name}: the run ended differently: before {before_run['error'] or 'ran to its end'}"
                        f"; after {after_run['error'] or 'ran to its end'}")
    compared = {}
    lines = sorted(set(before_run["lines"]) | set(after_run["lines"]), key=int)
    for line in lines:
        label = f"{name}/{picture_name(int(line))}"
        if line not in before_run["lines"] or line not in after_run["lines"]:
            side = "before" if line not in before_run["lines"] else "after"
            findings.append(f"{label}: no picture {side}")
            continue
        pair = (before_run["lines"][line], after_run["lines"][line])
        if pair not in compared:
            with Image.open(before_dir / pair[0]) as b, Image.open(after_dir / pair[1]) as a:
                b, a = b.convert("RGB"), a.convert("RGB")
                found, mask = difference(b, a, tolerance)
                if not found.resized and found.share <= share:
                    found = None
                if found is not None:
                    target = report / name / picture_name(int(line))
                    target.parent.mkdir(parents=True, exist_ok=True)
                    diff_image(b, a, mask, found.box).save(target)
                    found = (found, target)
            compared[pair] = found
        if compared[pair] is not None:
            found, target = compared[pair]
            findings.append(f"{label}: {describe(found)}; diff {target}")
    return findings


def compare(before, after, report, tolerance=DEFAULT_TOLERANCE, share=DEFAULT_SHARE):
    """Compares two capture folders; writes report.txt and the diff images into `report`.

    Returns the findings (empty when every picture matches) and the warnings (runs that stopped early
    the same way on both sides, whose later states were not captured).
    """
    report.mkdir(parents=True, exist_ok=True)
    for old in report.glob("*/*/L*.png"):
        old.unlink()
    before_runs, after_runs = load_manifests(before), load_manifests(after)
    findings, warnings = [], []
    for name in sorted(set(before_runs) | set(after_runs)):
        if name not in before_runs or name not in after_runs:
            findings.append(f"{name}: no run {'before' if name not in before_runs else 'after'}")
            continue
        findings += compare_run(name, before_runs[name], after_runs[name], tolerance, share, report)
        if before_runs[name][1]["exit"] != 0 and before_runs[name][1] == after_runs[name][1]:
            warnings.append(f"{name}: stopped early on both sides: {before_runs[name][1]['error']}")
    pictures = sum(len(run["lines"]) for _, run in after_runs.values())
    lines = [f"before: {Path(before).resolve()}", f"after:  {Path(after).resolve()}",
             f"a pixel differs when a channel moves by more than {tolerance}; a picture differs when more "
             f"than {share} % of its pixels do",
             f"{len(after_runs)} runs, {pictures} states after; {len(findings)} differences", ""]
    lines += findings + [f"warning: {w}" for w in warnings]
    (report / "report.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
    return findings, warnings
