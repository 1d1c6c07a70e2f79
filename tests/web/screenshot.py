"""Takes the README's picture of the web page: the page in headless
Chromium, three pieces turned over (each answered by the computer), the
pointer resting on the Pieces button, written as a PNG.

usage: screenshot.py SITE_FOLDER OUT.png (run with /usr/bin/python3)
"""

import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from browser import Browser, StaticServer, errors_in

# The squares clicked and the resting place, in the game's 640 x 480 pixels:
# the same as the desktop screenshot's.
FLIPS = [(176, 208), (272, 268), (368, 148)]
REST = (570, 340)
REPLY_SECONDS = 1.5


def pointer_at(driver, canvas, x, y):
    # Selenium's offsets count from the middle of the canvas.
    size = canvas.size
    scale = size["width"] / 640
    return ActionChains(driver).move_to_element_with_offset(
        canvas, round((x + 0.5) * scale - size["width"] / 2),
        round((y + 0.5) * scale - size["height"] / 2))


def main(site, out):
    with StaticServer(site) as server, Browser(900, 700) as browser:
        driver = browser.driver
        driver.get(server.url)
        deadline = time.time() + 20
        while driver.execute_script("return window.kelvaroFirstFrame") is None:
            if time.time() > deadline:
                sys.exit("the page showed no frame")
            time.sleep(0.05)
        canvas = driver.find_element(By.ID, "canvas")
        for x, y in FLIPS:
            pointer_at(driver, canvas, x, y).click().perform()
            time.sleep(REPLY_SECONDS)
        pointer_at(driver, canvas, *REST).perform()
        time.sleep(0.5)
        errors = errors_in(browser.console())
        if errors:
            sys.exit("console errors: " + "; ".join(errors))
        driver.save_screenshot(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
