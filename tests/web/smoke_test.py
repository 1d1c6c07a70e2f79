"""The browser harness itself: a page served on loopback loads in headless
Chromium, its canvas can be read back, a click reaches it, and its console
is seen."""

import pathlib
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from browser import Browser, StaticServer, errors_in

HERE = pathlib.Path(__file__).parent
PIXEL = "const d = document.getElementById('canvas').getContext('2d')" \
        ".getImageData(arguments[0], arguments[1], 1, 1).data; return [d[0], d[1], d[2]];"


class HarnessTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = StaticServer(HERE / "smoke").__enter__()
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.__exit__(None, None, None)

    def test_page_draws_and_takes_a_click(self):
        driver = self.browser.driver
        driver.get(self.server.url)
        self.assertEqual(driver.title, "Harness check")
        self.assertEqual(driver.execute_script(PIXEL, 5, 5), [255, 0, 0])
        self.assertEqual(driver.execute_script(PIXEL, 40, 5), [0, 0, 255])

        canvas = driver.find_element(By.ID, "canvas")
        # Selenium offsets count from the element's centre (32, 24).
        ActionChains(driver).move_to_element_with_offset(canvas, 8, 0).click().perform()
        self.assertEqual(driver.execute_script(PIXEL, 40, 24), [0, 255, 0])
        console = self.browser.console()
        self.assertIn("clicked", " ".join(text for _, text in console))
        self.assertEqual(errors_in(console), [])

    def test_console_errors_are_seen(self):
        driver = self.browser.driver
        driver.get(self.server.url)
        self.browser.console()
        driver.execute_script("console.error('something broke')")
        self.assertTrue(any("something broke" in text for text in errors_in(self.browser.console())))


if __name__ == "__main__":
    unittest.main()
