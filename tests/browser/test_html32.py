import itertools

from browser import BrowserTest

SHOWN_TEXTS = """
    const walker = document.createTreeWalker(document.querySelector("main"), NodeFilter.SHOW_TEXT);
    const range = document.createRange(), texts = [];
    while (walker.nextNode()) {
        range.selectNodeContents(walker.currentNode);
        const text = walker.currentNode.data.replaceAll("\\u00a0", " ").trim(), box = range.getBoundingClientRect();
        if (text && box.width > 0)
            texts.push({text, ...box.toJSON()});
    }
    return texts"""


class Html32Page(BrowserTest):
    def shown_texts(self, page):
        self.open(page)
        return self.script(SHOWN_TEXTS)

    def test_shows_every_text_of_the_report_in_reading_order(self):
        # The positioned page writes the objects as the sample lists them, which is in reading order.
        expected = [shown["text"] for shown in self.shown_texts("demo/viewer.html")]
        self.assertEqual((expected[0], expected[-1]), ("Quarterly Sales Report", "Page 1 of 1"))

        texts = self.shown_texts("demo/page-html32.html")
        self.assertEqual([shown["text"] for shown in texts], expected)
        for before, after in itertools.pairwise(texts):
            is_beside = after["left"] >= before["right"] - 1
            is_below = after["top"] >= before["bottom"] - 1
            self.assertTrue(is_beside or is_below, (before, after))

    def test_the_amounts_of_a_month_line_up(self):
        right_edges = {shown["text"]: shown["right"] for shown in self.shown_texts("demo/page-html32.html")}
        for amount in "15,240.00", "5,490.00", "104,620.00":
            self.assertAlmostEqual(right_edges[amount], right_edges["18,420.00"], delta=1)

    def test_the_link_of_a_subreport_delivers_its_command(self):
        self.open("demo/page-html32.html")
        self.link("Returns and refunds").click()
        self.assertRegex(self.command(), r"^subrpt=0:Returns and refunds:0:1:\d+-\d+&drillname=Returns and refunds$")
