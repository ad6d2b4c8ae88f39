"""Before-and-after pictures of every screen state the scenario scripts reach (docs/shots.md).

  shots.py capture DIR [--build BUILD_DIR] [--only NAME ...] [--jobs N]
  shots.py compare BEFORE AFTER [--tolerance N] [--share PERCENT] [--report DIR]
  shots.py against REV [--out DIR] [--tolerance N] [--share PERCENT] [--only NAME ...] [--jobs N]

Run through scripts/shots, which installs what it needs first.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

from capture import capture
from compare import DEFAULT_SHARE, DEFAULT_TOLERANCE, compare

ROOT = Path(__file__).resolve().parents[2]
HOST = Path("tests") / "scenario_host"


def build_env(trees):
    """The environment of a build: the shared compiler cache, with paths relative to a folder holding
    every tree built, so that a temporary worktree hits the cache entries of the main one."""
    env = dict(os.environ)
    if shutil.which("ccache"):
        env.setdefault("CMAKE_CXX_COMPILER_LAUNCHER", "ccache")
        env.setdefault("CCACHE_BASEDIR", os.path.commonpath([str(t) for t in trees]))
    return env


def cached_source(build):
    """The source tree a configured build folder was made from."""
    cache = build / "CMakeCache.txt"
    text = cache.read_text(encoding="utf-8", errors="replace") if cache.exists() else ""
    match = re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", text, re.M)
    if not match:
        sys.exit(f"shots: {build} is not a configured build folder")
    if re.search(r"^CHALKBLOOM_TESTS:BOOL=OFF$", text, re.M):
        sys.exit(f"shots: {build} is built without the tests, so without the test host that plays the scenarios")
    return Path(match.group(1))


def build_host(build, source=None, trees=()):
    """Builds the test host in `build` (configured from `source` first when it is not yet). Returns the
    source tree the build belongs to."""
    if source is not None and not (build / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "-S", str(source), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DCMAKE_CXX_COMPILER=g++", "-DCHALKBLOOM_BENCH=OFF"],
                       env=build_env([*trees, source]), check=True, stdout=subprocess.DEVNULL)
    source = cached_source(build)
    print(f"shots: building the test host in {build}", flush=True)
    subprocess.run(["cmake", "--build", str(build), f"-j{max(1, (os.cpu_count() or 2) // 2)}", "--target", "scenario_host"],
                   env=build_env([*trees, source]), check=True, stdout=subprocess.DEVNULL)
    return source


def run_capture(out, build, source, only, jobs):
    started = time.monotonic()
    manifests = capture(build / HOST, source, out, only=only, jobs=jobs)
    pictures = sum(len(set(m["lines"].values())) for m in manifests)
    states = sum(len(m["lines"]) for m in manifests)
    print(f"shots: {len(manifests)} runs, {states} states, {pictures} distinct pictures in {out} "
          f"({time.monotonic() - started:.0f} s)")
    for m in manifests:
        if m["exit"] != 0:
            print(f"shots: warning: {m['shape']}/{m['script']} stopped: {m['error']}")


def run_compare(before, after, report, tolerance, share):
    findings, warnings = compare(Path(before), Path(after), Path(report), tolerance, share)
    for line in findings + [f"warning: {w}" for w in warnings]:
        print(line)
    verdict = f"{len(findings)} differences" if findings else "every picture matches"
    print(f"shots: {verdict}; report in {Path(report) / 'report.txt'}")
    return 1 if findings else 0


def git(*args, cwd=ROOT):
    return subprocess.run(["git", *args], cwd=cwd, check=True, capture_output=True, text=True).stdout.strip()


def against(args):
    """Captures revision REV (built in a temporary worktree) and the working tree, and compares them."""
    revision = git("rev-parse", "--verify", f"{args.rev}^{{commit}}")
    out = Path(args.out or ROOT / "build" / "shots-against").resolve()
    tree = out / "src"
    if tree.exists():
        subprocess.run(["git", "worktree", "remove", "--force", str(tree)], cwd=ROOT, capture_output=True)
        shutil.rmtree(tree, ignore_errors=True)
    git("worktree", "prune")
    git("worktree", "add", "--detach", str(tree), revision)
    try:
        print(f"shots: before = {args.rev} ({revision[:10]}), after = the working tree {ROOT}")
        source = build_host(tree / "build" / "shots", tree, trees=[ROOT])
        run_capture(out / "before", tree / "build" / "shots", source, args.only, args.jobs)
        build = ROOT / "build" / "shots"
        source = build_host(build, ROOT, trees=[tree])
        run_capture(out / "after", build, source, args.only, args.jobs)
    finally:
        git("worktree", "remove", "--force", str(tree))
    return run_compare(out / "before", out / "after", out / "diff", args.tolerance, args.share)


def main():
    parser = argparse.ArgumentParser(prog="scripts/shots", description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)

    def selection(command):
        command.add_argument("--only", nargs="+", metavar="NAME", help="only the scripts whose name contains NAME")
        command.add_argument("--jobs", type=int, help="windows played at once (default: the cores, at most 8)")

    def thresholds(command):
        command.add_argument("--tolerance", type=int, default=DEFAULT_TOLERANCE,
                             help=f"a channel difference a pixel may have (of 255, default {DEFAULT_TOLERANCE})")
        command.add_argument("--share", type=float, default=DEFAULT_SHARE,
                             help=f"the percentage of pixels that may differ (default {DEFAULT_SHARE})")

    c = commands.add_parser("capture", help="pictures of every state the scenarios reach")
    c.add_argument("dir")
    c.add_argument("--build", help="a configured build folder with the tests (default: build/shots, made here)")
    selection(c)
    p = commands.add_parser("compare", help="compare two captures")
    p.add_argument("before")
    p.add_argument("after")
    p.add_argument("--report", help="where the report and diff images go (default: AFTER-diff)")
    thresholds(p)
    a = commands.add_parser("against", help="capture revision REV and the working tree, then compare")
    a.add_argument("rev")
    a.add_argument("--out", help="where both captures and the report go (default: build/shots-against)")
    selection(a)
    thresholds(a)
    args = parser.parse_args()

    if args.command == "capture":
        build = Path(args.build).resolve() if args.build else ROOT / "build" / "shots"
        source = build_host(build, None if args.build else ROOT)
        run_capture(Path(args.dir), build, source, args.only, args.jobs)
        return 0
    if args.command == "compare":
        report = args.report or str(Path(args.after).resolve()) + "-diff"
        return run_compare(args.before, args.after, report, args.tolerance, args.share)
    return against(args)


if __name__ == "__main__":
    sys.exit(main())
