from browser import BrowserTest

TWIPS_PER_PIXEL = 15


class ReportPage(BrowserTest):
    def box(self, selector):
        rect = self.script("return arguments[0].getBoundingClientRect().toJSON()", self.find(selector))
        return [rect[key] for key in ("left", "top", "width", "height")]

    def style(self, element, *names):
        return [element.value_of_css_property(name) for name in names]

    def text_holder(self, selector):
        return self.script("""const walker = document.createTreeWalker(arguments[0], NodeFilter.SHOW_TEXT);
                              while (!walker.nextNode().data.trim());
                              return walker.currentNode.parentElement""", self.find(selector))

    def test_objects_stand_where_their_twips_say(self):
        twips = {"#text": (300, 150, 3000, 300), "#number": (6007, 2107, 1493, 293), "#inner": (3150, 2850, 1500, 300)}
        for page, zoom in ("placement", 1), ("placement-zoomed", 1.5):
            self.open(f"pages/{page}.html")
            for selector, area in twips.items():
                for pixels, length in zip(self.box(selector), area):
                    self.assertAlmostEqual(pixels, length * zoom / TWIPS_PER_PIXEL, delta=1, msg=(page, selector))

    def test_fonts_and_borders_are_applied(self):
        self.open("pages/placement.html")
        self.assertEqual(self.style(self.text_holder("#framed"), "font-family", "font-size", "font-weight", "font-style", "color"),
                         ['"Courier New"', "16px", "700", "italic", "rgba(200, 0, 0, 1)"])
        self.assertEqual(self.style(self.find("#framed"), "border-left", "border-bottom", "background-color"),
                         ["1px solid rgb(0, 0, 255)", "5px double rgb(0, 0, 255)", "rgba(255, 255, 0, 1)"])

    def test_a_number_keeps_to_its_right_edge(self):
        self.open("pages/placement.html")
        text_end = self.script("""const range = document.createRange();
                                  range.selectNodeContents(arguments[0]);
                                  return range.getBoundingClientRect().right""", self.text_holder("#number"))
        self.assertAlmostEqual(text_end, (6007 + 1493) / TWIPS_PER_PIXEL, delta=1)

    def test_a_drill_down_link_delivers_its_command(self):
        for page in "viewer", "page-unidentified":
            self.open(f"demo/{page}.html")
            [link for link in self.find_all(".report a") if link.text == "Asia Pacific"][0].click()
            self.assertEqual(self.command(), "brch=2&name=Region&drillname=Asia%20Pacific")
