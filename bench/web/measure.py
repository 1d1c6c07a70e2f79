"""Figures of the web page, measured in headless Chromium on loopback:
the time from navigation to the first drawn board, what the browser
downloads (as stored, and compressed with gzip and brotli), and the
processor time the browser takes over an idle tab at the board.

usage: /usr/bin/python3 bench/web/measure.py SITE_FOLDER [IDLE_SECONDS]
"""

import gzip
import pathlib
import shutil
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser, StaticServer  # noqa: E402


def first_frame_ms(server, runs=5):
    times = []
    for _ in range(runs):
        with Browser() as browser:
            browser.driver.get(server.url)
            deadline = time.time() + 20
            while time.time() < deadline:
                at = browser.driver.execute_script("return window.kelvaroFirstFrame")
                if at is not None:
                    times.append(at)
                    break
                time.sleep(0.02)
    return sorted(times)


def page_weight(site):
    files = [path for path in site.iterdir() if path.is_file()]
    stored = sum(path.stat().st_size for path in files)
    gzipped = sum(len(gzip.compress(path.read_bytes(), 9)) for path in files)
    brotli = None
    if shutil.which("brotli"):
        brotli = sum(len(subprocess.run(["brotli", "-c", "-q", "11", str(path)],
                                        capture_output=True, check=True).stdout) for path in files)
    return stored, gzipped, brotli


def idle_cpu(server, seconds):
    with Browser() as browser:
        browser.driver.get(server.url)
        time.sleep(2)  # loaded and drawn
        before = browser.renderer_cpu_seconds()
        time.sleep(seconds)
        return browser.renderer_cpu_seconds() - before


def main():
    site = pathlib.Path(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10.0
    stored, gzipped, brotli = page_weight(site)
    print(f"page weight: {stored / 1e6:.2f} MB stored, {gzipped / 1e6:.2f} MB gzip -9"
          + (f", {brotli / 1e6:.2f} MB brotli -q 11" if brotli else ", brotli not installed"))
    with StaticServer(site) as server:
        times = first_frame_ms(server)
        print("navigation to first drawn board: " + ", ".join(f"{t:.0f}" for t in times)
              + f" ms (median {times[len(times) // 2]:.0f} ms)")
        cpu = idle_cpu(server, seconds)
        print(f"idle at the board for {seconds:.0f} s: {cpu:.2f} s of processor time for all of "
              f"the browser's processes ({100 * cpu / seconds:.1f} % of one core)")


if __name__ == "__main__":
    main()
