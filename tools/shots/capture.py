"""Plays every scenario script in a real window and keeps a picture of each state it reaches.

A script is played once per phone shape. After every line that runs frames (a press, a wait, a load ...)
the runner saves what the window shows; a picture equal to the one before it is dropped, and the run's
manifest says which kept picture stands for each of those lines, so nothing is lost by dropping it.
"""

import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

from PIL import Image

# The shapes every picture is taken at: the reference phone and a taller, narrower one.
SHAPES = ("720x1280", "540x1170")

# The script commands after which the window shows a new frame (docs/script-runner.md).
FRAME_COMMANDS = {"wait", "frames", "press", "type", "keys", "compose", "back", "load"}

# Large enough for both shapes at their full size: the window is never shrunk to fit the desktop.
SCREEN = "-screen 0 1280x2400x24"

# The longest a single script may take in a window before it is counted as hung.
RUN_TIMEOUT_SECONDS = 600

MANIFEST = "run.json"


def picture_name(line):
    """The file of the picture taken after `line` (0 is the first screen, before any line runs)."""
    return f"L{line:04d}.png"


def instrument(lines, work):
    """The script to play: the original lines, each frame-running one followed by a screenshot.

    Returns the text and, per line of it, the original line it comes from (for error messages).
    """
    out = [f"screenshot {work / 'raw' / picture_name(0)}"]
    origin = [0]
    for number, line in enumerate(lines, start=1):
        words = line.split()
        command = words[0] if words and not words[0].startswith("#") else ""
        line = line.replace("${DUMP}", str(work / "dump.json"))
        # A script's own screenshot goes into the work folder, never next to the script.
        if command == "screenshot":
            line = f"screenshot {work / 'own' / picture_name(number)}"
        out.append(line)
        origin.append(number)
        if command in FRAME_COMMANDS:
            out.append(f"screenshot {work / 'raw' / picture_name(number)}")
            origin.append(number)
    return "\n".join(out) + "\n", origin


def original_error(stderr, origin):
    """The runner's error with its line number turned back into the original script's."""
    message = stderr.strip().splitlines()[-1] if stderr.strip() else ""
    if message.startswith("line "):
        number, _, rest = message[5:].partition(":")
        if number.isdigit() and 0 < int(number) <= len(origin):
            return f"line {origin[int(number) - 1]}:{rest}"
    return message


def scenario_scripts(source):
    scripts = sorted((source / "tests" / "scenarios").glob("*.txt"))
    if not scripts:
        sys.exit(f"shots: no scenario scripts in {source / 'tests' / 'scenarios'}")
    return scripts


def prepare_jobs(scripts, shapes, out, work_root):
    """One job per script and shape: its instrumented script written into a fresh work folder."""
    jobs = []
    for script in scripts:
        lines = script.read_text(encoding="utf-8").splitlines()
        for shape in shapes:
            work = work_root / shape / script.stem
            shutil.rmtree(work, ignore_errors=True)
            (work / "raw").mkdir(parents=True)
            text, origin = instrument(lines, work)
            (work / "script.txt").write_text(text, encoding="utf-8")
            jobs.append({"script": script.stem, "shape": shape, "work": str(work), "origin": origin,
                         "pictures": str(out / shape / script.stem)})
    return jobs


def keep_distinct(raw, pictures):
    """Moves the raw pictures into `pictures`, dropping each equal to the one kept before it.

    Returns, per line that took a picture, the name of the kept picture showing that state.
    """
    shutil.rmtree(pictures, ignore_errors=True)
    pictures.mkdir(parents=True)
    shown = {}
    kept_name, kept_pixels = None, None
    for file in sorted(raw.glob("L*.png")):
        with Image.open(file) as image:
            pixels = (image.size, image.convert("RGB").tobytes())
        if pixels != kept_pixels:
            kept_name, kept_pixels = file.name, pixels
            shutil.move(str(file), pictures / file.name)
        shown[str(int(file.stem[1:]))] = kept_name
    return shown


def finish(job, result):
    """Keeps the distinct pictures of a played job and writes its manifest."""
    work, pictures = Path(job["work"]), Path(job["pictures"])
    shown = keep_distinct(work / "raw", pictures)
    manifest = {"script": job["script"], "shape": job["shape"], "exit": result["exit"],
                "error": original_error(result["stderr"], job["origin"]) if result["exit"] else "",
                "lines": shown}
    (pictures / MANIFEST).write_text(json.dumps(manifest, indent=1, sort_keys=True) + "\n", encoding="utf-8")
    return manifest


def capture(host, source, out, shapes=SHAPES, only=None, jobs=None):
    """Captures every scenario of `source` with the test host `host` into `out`. Returns the manifests."""
    scripts = [s for s in scenario_scripts(source) if not only or any(o in s.stem for o in only)]
    if not scripts:
        sys.exit(f"shots: no scenario script matches {' '.join(only)}")
    out = out.resolve()
    work_root = out / ".work"
    prepared = prepare_jobs(scripts, shapes, out, work_root)
    job_file = work_root / "jobs.json"
    job_file.write_text(json.dumps({"host": str(host), "jobs": prepared, "timeout": RUN_TIMEOUT_SECONDS}),
                        encoding="utf-8")
    workers = jobs or min(os.cpu_count() or 1, 8)
    # One display for the whole capture: every frame is drawn into the renderer's own target texture
    # and read back from there, so windows overlapping on the one screen cannot change a picture.
    player = Path(__file__).with_name("play.py")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run(["xvfb-run", "-a", "-s", SCREEN, sys.executable, str(player), str(job_file), str(workers)],
                   env=env, check=True)
    results = json.loads((work_root / "results.json").read_text(encoding="utf-8"))
    manifests = [finish(job, result) for job, result in zip(prepared, results)]
    shutil.rmtree(work_root)
    return manifests
