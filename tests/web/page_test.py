"""The game's web page in headless Chromium: it loads without a console
error, deals 32 face-down pieces, a click flips one and the computer
replies, Pieces and Scenery change the picture, Take back undoes the
player's flip and the reply, and Exit shows the ended page.

usage: page_test.py SITE_FOLDER (run with /usr/bin/python3)
"""

import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from browser import Browser, StaticServer, errors_in

SITE = None

# The game's 640 x 480 screen: square centres and the side buttons.
SQUARE_X0, SQUARE_DX = 80, 48
SQUARE_Y0, SQUARE_DY = 148, 60
ROWS, COLS = 4, 8
BUTTON_X = 570
BUTTON_Y = {"take back": 288, "pieces": 340, "scenery": 388, "exit": 442}
PARKING = (8, 470)  # the background's bottom-left corner
PATCH = 9  # half the side of the patch compared on each square, inside the piece

# Reads the canvas in the page: a hash of the patch at the centre of every
# square (row by row) and one of the whole picture.
PICTURE = """
const [x0, dx, y0, dy, rows, cols, half] = arguments;
const canvas = document.getElementById('canvas');
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const hash = (h, i) => Math.imul(h ^ (data[i] | data[i + 1] << 8 | data[i + 2] << 16), 16777619) >>> 0;
const patches = [];
for (let row = 0; row < rows; ++row) for (let col = 0; col < cols; ++col) {
  let h = 2166136261;
  for (let y = y0 + row * dy - half; y < y0 + row * dy + half; ++y)
    for (let x = x0 + col * dx - half; x < x0 + col * dx + half; ++x) h = hash(h, (y * canvas.width + x) * 4);
  patches.push(h);
}
let whole = 2166136261;
for (let i = 0; i < data.length; i += 4) whole = hash(whole, i);
return [patches, whole];
"""


def squares():
    return [(row, col) for row in range(ROWS) for col in range(COLS)]


class Picture:
    """Hashes of the canvas: each square's centre and the whole picture."""

    def __init__(self, driver):
        self.patches, self.whole = driver.execute_script(
            PICTURE, SQUARE_X0, SQUARE_DX, SQUARE_Y0, SQUARE_DY, ROWS, COLS, PATCH)

    def patch(self, row, col):
        return self.patches[row * COLS + col]

    def digest(self):
        return self.whole


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(SITE).__enter__()
        cls.browser = Browser(1024, 768)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.__exit__(None, None, None)

    def setUp(self):
        self.driver = self.browser.driver
        self.driver.get(self.server.url)
        self.wait_for(lambda: self.driver.execute_script("return window.kelvaroFirstFrame") is not None)
        self.canvas = self.driver.find_element(By.ID, "canvas")
        self.park()
        self.back = Picture(self.driver).patch(0, 0)

    def wait_for(self, condition, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if condition():
                return
            time.sleep(0.05)
        self.fail("waited in vain")

    def pointer_at(self, actions, x, y):
        # Selenium's offsets count from the middle of the 640 x 480 canvas.
        size = self.canvas.size
        scale = size["width"] / 640
        return actions.move_to_element_with_offset(
            self.canvas, round((x + 0.5) * scale - size["width"] / 2),
            round((y + 0.5) * scale - size["height"] / 2))

    def park(self):
        """The pointer (and the game's cursor with it) off the board and the
        buttons, and time for the frame that shows it there."""
        self.pointer_at(ActionChains(self.driver), *PARKING).perform()
        time.sleep(0.2)

    def click(self, x, y, then_park=True):
        self.pointer_at(ActionChains(self.driver), x, y).click().perform()
        if then_park:
            self.park()

    def click_square(self, row, col):
        self.click(SQUARE_X0 + col * SQUARE_DX, SQUARE_Y0 + row * SQUARE_DY)

    def face_up(self):
        picture = Picture(self.driver)
        return {square for square in squares() if picture.patch(*square) != self.back}

    def flip_and_get_reply(self):
        self.click_square(1, 3)
        self.wait_for(lambda: (1, 3) in self.face_up())
        self.wait_for(lambda: len(self.face_up()) == 2)

    def test_deal_flip_reply_take_back_without_console_errors(self):
        picture = Picture(self.driver)
        self.assertEqual({picture.patch(*square) for square in squares()}, {self.back},
                         "every square shows the same face-down piece")
        self.flip_and_get_reply()
        self.assertIn((1, 3), self.face_up())

        self.click(BUTTON_X, BUTTON_Y["take back"])
        self.wait_for(lambda: not self.face_up())
        self.assertEqual(errors_in(self.browser.console()), [])

    def test_pieces_and_scenery_change_the_picture(self):
        self.flip_and_get_reply()
        before = Picture(self.driver)
        self.click(BUTTON_X, BUTTON_Y["pieces"])
        self.wait_for(lambda: Picture(self.driver).patch(1, 3) != before.patch(1, 3))

        before = Picture(self.driver)
        self.click(BUTTON_X, BUTTON_Y["scenery"])
        self.wait_for(lambda: Picture(self.driver).patch(1, 3) == before.patch(1, 3) and
                      Picture(self.driver).digest() != before.digest())
        self.assertEqual(errors_in(self.browser.console()), [])

    def test_exit_shows_the_ended_page(self):
        self.click(BUTTON_X, BUTTON_Y["exit"], then_park=False)
        self.wait_for(lambda: self.driver.execute_script(
            "return document.body.classList.contains('ended')"))
        ended = self.driver.find_element(By.ID, "ended")
        self.assertTrue(ended.is_displayed())
        self.assertIn("The game has ended", ended.text)
        self.assertFalse(self.canvas.is_displayed())
        self.driver.find_element(By.ID, "again").click()
        self.wait_for(lambda: self.driver.execute_script("return window.kelvaroFirstFrame") is not None
                      and not self.driver.execute_script("return document.body.classList.contains('ended')"))
        self.assertEqual(errors_in(self.browser.console()), [])


if __name__ == "__main__":
    SITE = sys.argv.pop(1)
    unittest.main()
