"""Plays the capture's jobs in windows on the display it is started under (capture.py starts it inside
xvfb-run), several at a time, and writes each run's exit status and error output to results.json beside
the job file.

usage: play.py JOBS.json WORKERS
"""

import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def play(host, job, timeout):
    work = Path(job["work"])
    command = [host, "--window", job["shape"], "--data-dir", str(work / "data"), "--seed", "1",
               "--script", str(work / "script.txt")]
    try:
        run = subprocess.run(command, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return {"exit": -1, "stderr": f"the run took longer than {timeout} s and was stopped"}
    return {"exit": run.returncode, "stderr": run.stderr}


def main():
    job_file, workers = Path(sys.argv[1]), int(sys.argv[2])
    spec = json.loads(job_file.read_text(encoding="utf-8"))
    with ThreadPoolExecutor(max_workers=workers) as pool:
        results = list(pool.map(lambda job: play(spec["host"], job, spec["timeout"]), spec["jobs"]))
    (job_file.parent / "results.json").write_text(json.dumps(results), encoding="utf-8")


if __name__ == "__main__":
    main()
