"""Opens rendered pages in a headless Chromium. Run as a script, it takes a screenshot of one."""

import os
import pathlib
import shutil
import sys
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

BUILD = pathlib.Path(os.environ.get("FOLVANE_BUILD_DIR") or pathlib.Path(__file__).resolve().parents[2] / "build")


def start_browser():
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium")
    for flag in ("headless", "disable-gpu", "disable-quic", "no-first-run", "disable-background-networking",
                 "disable-component-update", "disable-sync", "disable-dev-shm-usage", "allow-file-access-from-files",
                 "host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "window-size=1200,1000"):
        options.add_argument("--" + flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "SEVERE"})
    return webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)


class BrowserTest(unittest.TestCase):
    """Fails a test that leaves a script error or a file that did not load in the browser's log."""

    @classmethod
    def setUpClass(cls):
        cls.browser = start_browser()
        cls.addClassCleanup(cls.browser.quit)

    def tearDown(self):
        self.assertEqual(self.errors(), [])

    def errors(self):
        return [entry["message"] for entry in self.browser.get_log("browser")]

    def open(self, page):
        """Opens "demo/NAME", a sample page, or "pages/NAME", a page made for the tests."""
        self.assertTrue((BUILD / page).is_file(), page)
        self.browser.get((BUILD / page).as_uri())

    def find(self, selector):
        return self.browser.find_element(By.CSS_SELECTOR, selector)

    def find_all(self, selector):
        return self.browser.find_elements(By.CSS_SELECTOR, selector)

    def link(self, text):
        return self.browser.find_element(By.XPATH, f"//a[translate(normalize-space(.), '\u00a0', ' ')='{text}']")

    def script(self, source, *arguments):
        return self.browser.execute_script(source, *arguments)

    def wait_for(self, condition):
        return WebDriverWait(self.browser, 20, poll_frequency=0.05).until(lambda _: condition())

    def command(self):
        """The next command that the page has sent to its host."""
        return self.wait_for(lambda: self.script("return sentCommands.splice(0, 1)"))[0]


if __name__ == "__main__":
    with start_browser() as browser:
        browser.get((BUILD / sys.argv[1]).as_uri())
        browser.save_screenshot(sys.argv[2])
