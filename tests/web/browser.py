# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium for the web edition's tests and benchmark: a fresh profile each time, the
browser language set, nothing fetched from the network behind the page's back."""
import os
import shutil
import tempfile

CHROMIUM_NAMES = ("chromium", "chromium-browser", "google-chrome")
DRIVER_NAMES = ("chromedriver",)


def find_program(names, extra=()):
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    for path in extra:
        if os.path.exists(path):
            return path
    return None


def chromium_path():
    return find_program(CHROMIUM_NAMES)


def driver_path():
    return find_program(DRIVER_NAMES, ("/usr/lib/chromium/chromedriver",))


class Browser:
    """A headless Chromium with the given browser language ("pl", "en-US")."""

    def __init__(self, language, width=800, height=600):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.profile = tempfile.mkdtemp(prefix="dravelin-web-")
        options = webdriver.ChromeOptions()
        options.binary_location = chromium_path()
        for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                         "--no-first-run", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync",
                         "--disable-dev-shm-usage", "--allow-file-access-from-files",
                         f"--window-size={width},{height}", f"--user-data-dir={self.profile}",
                         f"--lang={language}"):
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        self.driver = webdriver.Chrome(service=Service(driver_path()), options=options)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def page_url(web_dir):
    return "file://" + os.path.abspath(os.path.join(web_dir, "index.html"))


def wait_until_ready(driver, timeout=10):
    from selenium.webdriver.support.ui import WebDriverWait

    WebDriverWait(driver, timeout).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
