from browser import BUILD, BrowserTest


class SamplePages(BrowserTest):
    def test_the_index_links_every_page(self):
        self.open("demo/index.html")
        linked = {link.get_dom_attribute("href") for link in self.find_all("li a")}
        written = {page.name for page in (BUILD / "demo").iterdir() if page.suffix in (".html", ".wml")}
        self.assertEqual(linked, written - {"index.html"})

    def test_every_page_loads_as_utf8_with_all_its_images(self):
        for page in sorted((BUILD / "demo").glob("*.html")):
            with self.subTest(page.name):
                self.open("demo/" + page.name)
                self.assertEqual(self.script("return document.characterSet"), "UTF-8")
                broken = self.script("return [...document.images].filter(i => !i.naturalWidth).map(i => i.src)")
                self.assertEqual(broken, [])
                self.assertEqual(self.errors(), [])
