import subprocess
import unittest
from xml.etree import ElementTree

from browser import BUILD, BrowserTest

# What a phone must read of the text in pages/parts_pages.cpp: "$" doubled, and nothing that XML forbids.
HOSTILE = "</p></td>\"'><script>hacked=1</script> & &x; ]]> --- $$(v) é"


class PartsInTheBrowser(BrowserTest):
    def test_links_send_their_commands(self):
        for page in ("parts.html", "parts-chtml.html"):
            with self.subTest(page):
                self.open("demo/" + page)
                self.link("[Previous]").click()
                self.assertEqual(self.command(), "pnav=prev")
                self.link("[Next]").click()
                self.assertEqual(self.command(), "pnav=next")
                self.link("Europe").click()
                self.assertEqual(self.command(), "brch=1&name=Region&drillname=Europe")

    def test_the_table_lines_the_parts_up_in_rows_and_columns(self):
        self.open("demo/parts.html")
        rows = self.script("""return [...document.querySelector('.parts > table').rows].slice(1, -1).map(
            row => [...row.cells].map(cell => cell.getBoundingClientRect()).map(box => [box.left, box.top]))""")
        self.assertEqual([len(row) for row in rows], [3] * 4)
        self.assertEqual(len({left for row in rows for left, _ in row}), 3)
        self.assertEqual(len({top for row in rows for _, top in row}), 4)

    def test_a_smart_tag_client_gets_texts_and_shapes_without_navigation(self):
        self.open("demo/parts-smarttag.html")
        self.assertIn("Americas", self.find(".parts").text)
        self.assertEqual(len(self.find_all(".parts img")), 3)
        self.assertEqual(self.find_all(".parts a, .parts table"), [])

    def test_hostile_texts_stay_texts(self):
        self.open("pages/hostile-parts.html")
        self.assertEqual(self.script("return typeof hacked"), "undefined")
        self.assertEqual(len(self.find_all("body > section")), 3)
        for section in self.find_all("section"):
            self.assertIn("<script>hacked=1</script>", section.get_attribute("textContent"))
        # The pictures and the movie have no files.
        self.assertEqual([error for error in self.errors() if "Failed to load resource" not in error], [])


class WmlDecks(unittest.TestCase):
    def read(self, deck):
        check = subprocess.run(["xmllint", "--nonet", "--noout", BUILD / deck], capture_output=True, text=True)
        self.assertEqual((check.returncode, check.stderr), (0, ""))
        return ElementTree.parse(BUILD / deck).find("card/p")

    def test_the_sample_deck_has_soft_keys_a_table_and_pictures(self):
        card = self.read("demo/parts.wml")
        self.assertEqual([go.get("href") for go in card.findall("do/go")],
                         ["parts.wml?report=sales&pnav=prev", "parts.wml?report=sales&pnav=next"])
        self.assertEqual(card.find("big").text, "Coffee & tea sales by region")
        self.assertEqual(card.find("table").get("columns"), "3")
        self.assertEqual([(BUILD / "demo" / image.get("src")).is_file() for image in card.iter("img")], [True] * 3)

    def test_hostile_texts_stay_texts(self):
        card = self.read("pages/hostile.wml")
        self.assertEqual(card.findall(".//script"), [])
        self.assertEqual(card.find("big").text, HOSTILE)
        rows = card.findall("table/tr")
        self.assertEqual([len(row) for row in rows], [9] * 4)
        for row in rows:
            self.assertEqual("".join(row[0].itertext()).strip().replace("\u00a0", " "), HOSTILE)
            self.assertTrue(row[4].find(".//img").get("src").startswith("image?report=1&file="))
        self.assertEqual({link.get("href") for link in rows[1].iter("a")}, {"page?a=1&b=" + HOSTILE})

    def test_no_text_or_link_names_a_variable(self):
        for element in self.read("pages/hostile.wml").iter():
            for text in (element.text, element.tail, element.get("href")):
                self.assertNotIn("$", (text or "").replace("$$", ""), element.tag)
