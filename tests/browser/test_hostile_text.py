"""Compares each page of pages/hostile_text.cpp that holds a hostile text with its twin that holds a harmless one."""

import difflib
import functools
import pathlib
import re
import unittest
from xml.etree import ElementTree

from browser import BUILD, BrowserTest

HOST_SCRIPTS = ("viewer.js", "menu.js", "dialog.js", "prompts/js/strings_en.js", "prompts/js/prompts.js",
                "prompts/js/calendar.js")


@functools.cache
def read_cases():
    """{name: [harmless page, hostile page, ...]}"""
    text = (BUILD / "pages/hostile-text.txt").read_bytes().decode()
    text = re.sub(r"map[0-9a-z]+_[0-9]+", "map", text)  # generated anew for each chart
    return {name: pages for name, *pages in (case.split("\x1f") for case in text.split("\x1e")[:-1])}


def distinct(cases):
    return {name: pages for pages, name in {tuple(pages): name for name, pages in reversed(cases.items())}.items()}


def difference(twin, hostile):
    return list(difflib.unified_diff(twin.split("\n"), hostile.split("\n"), n=2))[2:12]


class InTheBrowser(BrowserTest):
    maxDiff = None

    def visit(self, pages):
        driver = pathlib.Path(__file__).with_name("hostile_text.js").read_text()
        host = "\n".join((BUILD / "pages" / file).read_text() for file in HOST_SCRIPTS)
        return self.script(driver + "return visitAll(...arguments)", host, pages)

    def test_hostile_text_changes_nothing_but_text(self):
        self.open("pages/dialog-viewer.html")
        for name, pages in distinct(read_cases()).items():
            twin, *hostiles = self.visit(pages)
            with self.subTest(name):
                # Toolbars and charts write the prefix as script whatever it is, so a URL is an error in the twin too.
                # So is a chart's click in an HTML 4.0 smart tag, which comes without the function for it.
                if name.endswith("script prefix") and not name.startswith("smart tag, schema 2"):
                    self.assertEqual(twin["errors"], [])
                for number, hostile in enumerate(hostiles, 1):
                    with self.subTest(name, text=number):
                        self.assertEqual(hostile["hits"], 0, "injected script has run")
                        self.assertEqual(difference(twin["outline"], hostile["outline"]), [])
                        self.assertEqual(len(hostile["errors"]), len(twin["errors"]), set(hostile["errors"]))
                        self.assertEqual(hostile["commands"], twin["commands"])


class OnAPhone(unittest.TestCase):
    def outline(self, markup):
        card = ElementTree.fromstring(f'<!DOCTYPE p [<!ENTITY nbsp "&#160;">]><p>{markup}</p>')
        for element in card.iter():
            for text in (element.text, element.tail, *element.attrib.values()):
                self.assertNotIn("$", (text or "").replace("$$", ""), "names a variable")
        return [(element.tag, list(element.attrib)) for element in card.iter()]

    def test_wml_stays_well_formed_and_names_no_variable(self):
        decks = {name: pages for name, pages in read_cases().items() if name.startswith("mobile, schema 4")}
        self.assertTrue(decks)
        for name, (twin, *hostiles) in decks.items():
            for number, hostile in enumerate(hostiles, 1):
                with self.subTest(name, text=number):
                    self.assertEqual(self.outline(hostile), self.outline(twin))
