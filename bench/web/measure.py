"""Figures of the web page, measured in headless Chromium on loopback:
the time from navigation to the first drawn board, what the browser
downloads (as stored, and compressed with gzip and brotli), the
processor time the browser takes over an idle tab at the board, and the
longest pause between animation frames while the strong level thinks out
its replies (a search that held the page's one thread would show as one
long pause).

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


# Records the longest pause between the page's animation frames from now on.
FRAME_GAPS = """
window.kelvaroWorstGap = 0;
let last = performance.now();
const next = () => {
  const now = performance.now();
  window.kelvaroWorstGap = Math.max(window.kelvaroWorstGap, now - last);
  last = now;
  requestAnimationFrame(next);
};
requestAnimationFrame(next);
"""
# The game's 640 x 480 screen: the difficulty icon and square centres.
DIFFICULTY = (570, 186)
SQUARE_X0, SQUARE_DX, SQUARE_Y0, SQUARE_DY = 80, 48, 148, 60
FLIPS = [(1, 3), (0, 0), (3, 7), (0, 5), (3, 2), (2, 6)]


def strong_reply_gaps(server):
    """The longest pause between frames in the 2.5 s after each of a few
    flips at the strong level (the reply comes 0.5 to 1 s after the flip)."""
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    gaps = []
    with Browser() as browser:
        driver = browser.driver
        driver.get(server.url)
        time.sleep(2)
        canvas = driver.find_element(By.ID, "canvas")
        scale = canvas.size["width"] / 640

        def click(x, y):
            ActionChains(driver).move_to_element_with_offset(
                canvas, round((x + 0.5) * scale - canvas.size["width"] / 2),
                round((y + 0.5) * scale - canvas.size["height"] / 2)).click().perform()

        click(*DIFFICULTY)  # level 1 to level 2
        time.sleep(0.5)
        driver.execute_script(FRAME_GAPS)
        for row, col in FLIPS:
            time.sleep(0.3)
            driver.execute_script("window.kelvaroWorstGap = 0")
            click(SQUARE_X0 + col * SQUARE_DX, SQUARE_Y0 + row * SQUARE_DY)
            time.sleep(2.5)
            gaps.append(driver.execute_script("return window.kelvaroWorstGap"))
    return gaps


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
        gaps = strong_reply_gaps(server)
        print("longest pause between frames around each strong reply: "
              + ", ".join(f"{gap:.0f}" for gap in gaps) + " ms")


if __name__ == "__main__":
    main()
