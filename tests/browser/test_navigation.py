import re
from urllib.parse import unquote

from selenium.webdriver import ActionChains, Keys
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

from browser import BrowserTest

HOSTILE = r"""');hacked();//%27);hacked();//\" onfocus=hacked() </script>:::!!@@<img src=x>"""


class NavigationTest(BrowserTest):
    def sent_by(self, element):
        element.click()
        return self.command()

    def hover(self, element):
        ActionChains(self.browser, duration=0).move_to_element(element).perform()

    def shown(self, selector, text):
        return self.wait_for(lambda: [element for element in self.find_all(selector) if element.text == text])[0]


class Samples(NavigationTest):
    def test_the_tree_expands_navigates_and_drills_down(self):
        # The script form encodes a name twice, and the browser decodes a script link once.
        for page, name in ("viewer", "Asia%20Pacific"), ("tree-table", "Asia Pacific"):
            with self.subTest(page):
                self.open(f"demo/{page}.html")
                self.assertEqual(self.sent_by(self.find("img[alt='Expand node Americas']")), "grow=0")
                self.assertEqual(self.sent_by(self.find("img[alt='Collapse node Europe']")), "grow=")
                self.assertEqual(self.sent_by(self.shown("nav a", "Asia Pacific")), "grp=2&drillname=" + name)
                self.assertEqual(unquote(self.sent_by(self.shown("nav a", "Müller Feinkost"))),
                                 "brch=1-0&drillname=Müller Feinkost")

    def test_the_menu_tree_is_drawn_from_its_records(self):
        self.open("demo/menu.html")
        self.assertEqual(self.sent_by(self.find(".tree-toggle")), "grow=0")
        self.assertEqual(self.sent_by(self.shown("nav a", "Europe")), "grp=1&drillname=Europe")

    def test_buttons_and_text_boxes_send_their_commands(self):
        for page in "viewer", "menu":
            with self.subTest(page):
                self.open(f"demo/{page}.html")
                self.assertEqual(self.sent_by(self.link("Export")), "tb=export")
                self.find("#findText").send_keys("O'Neill", Keys.ENTER)
                self.assertEqual(self.command(), "tb=find&text=O'Neill")
                self.assertEqual(self.sent_by(self.find("#findImage")), "tb=find&text=O'Neill")
                self.assertRegex(self.find("#findImage").get_attribute("src"), "images/find_over.svg$")

    def test_a_list_sends_the_chosen_index(self):
        self.open("demo/viewer.html")
        Select(self.find("#zoom")).select_by_visible_text("150%")
        self.assertEqual(self.command(), "tb=zoom&index=3")

    def test_flat_and_grouped_menus_send_the_chosen_index(self):
        self.open("demo/menu.html")
        self.hover(self.link("Zoom"))
        self.assertEqual(self.sent_by(self.shown(".menu-item", "75%")), "tb=zoom&index=1")
        self.hover(self.link("Customers"))
        self.hover(self.shown(".menu-item", "4 - 8"))
        self.assertEqual(self.sent_by(self.shown(".menu-item", "Brûlerie du Quai")), "tb=customer&index=7")

    def test_grid_cells_link_to_their_record_or_group(self):
        self.open("demo/search.html")
        self.assertEqual(self.sent_by(self.link("Köln")), "action=bs&recordno=4&grppath=1&fldvalue=Köln&grpname=Europe")
        self.assertEqual(self.sent_by(self.find("div[title='Europe'] a")), "brch=1&drillname=Europe")

    def test_a_click_on_the_credits_returns(self):
        self.open("demo/credits.html")
        self.assertEqual(self.sent_by(self.find("#creditsDiv")), "tb=return")


class Events(NavigationTest):
    def test_a_hosts_sink_boxes_each_row_and_styles_the_tree(self):
        self.open("pages/tree-events.html")
        rows = self.find_all("div.tvgrptr > div.host-row")
        self.assertEqual([row.text for row in rows],
                         ["Americas", "Europe", "Germany", "France", "Lyon", "Paris", "Asia Pacific"])
        self.assertTrue(all(row.find_elements(By.CSS_SELECTOR, "table") for row in rows))
        self.assertEqual(self.script("return getComputedStyle(arguments[0]).borderLeftStyle", rows[0]), "solid")
        self.assertEqual(self.find("#rows").text, "7 rows")
        self.assertEqual(self.sent_by(self.shown("div.host-row a", "Paris")), "grp=1-1-1&drillname=Paris")


class WithoutPrefix(NavigationTest):
    """What the controls of a toolbar without command prefix and suffix do, as the prefix table of docs/hosting.md
    tells it: they send nothing, and run their pairs as script."""

    def errors_of(self, act):
        act()
        return [re.search(r"Uncaught (\w+)", message).group(1) for message in self.errors()]

    def test_the_toolbar_sends_nothing_and_most_controls_fail_to_parse(self):
        self.open("pages/toolbar-without-prefix.html")
        # A text button is no link, but an element whose click handler runs the command.
        self.assertEqual(self.link("Export").get_attribute("outerHTML"), '<a onclick="javascript:tb=export">Export</a>')
        click = lambda selector: lambda: self.script("arguments[0].click()", self.find(selector))
        enter = lambda selector: lambda: self.find(selector).send_keys("x", Keys.ENTER)
        self.assertEqual({what: self.errors_of(act) for what, act in {
            # An assignment, of the element or function of that name, or of a word that the page lacks.
            "the text button tb=export": lambda: self.link("Export").click(),
            "the text button tb=print": lambda: self.link("Print").click(),
            "the button tb=refresh": click("#refresh"),
            "the text button tb=nextpage": lambda: self.find_all("#textButton a")[0].click(),
            "the button tb=nextpage": click("#imageButton"),
            "the button with a text box": click("#find"),
            "a text box": enter("#page"),
            "the text box of a button": enter("#findText"),
            "the list": lambda: Select(self.find("#zoom")).select_by_index(0),
        }.items()}, {
            "the text button tb=export": ["SyntaxError"],
            "the text button tb=print": [],
            "the button tb=refresh": [],
            "the text button tb=nextpage": ["ReferenceError"],
            "the button tb=nextpage": ["ReferenceError"],
            "the button with a text box": ["SyntaxError"],
            "a text box": ["SyntaxError"],
            "the text box of a button": ["SyntaxError"],
            "the list": ["SyntaxError"],
        })
        self.assertEqual(self.script("return sentCommands"), [])
        self.assertTrue(self.browser.current_url.endswith("/toolbar-without-prefix.html"))


class HostileText(NavigationTest):
    """Text that got out of its place would call an unknown function or load a missing image, and both are logged."""

    def test_a_group_name_arrives_whole(self):
        for page, decode in ("tree", unquote), ("tree-table", str), ("tree-menu", str):
            with self.subTest(page):
                self.open(f"pages/hostile-{page}.html")
                label = self.find(".tvgrplvl1")
                self.assertEqual(label.text.replace("\u2060", ""), HOSTILE)
                self.assertEqual(decode(self.sent_by(label)), "grp=0&drillname=" + HOSTILE)

    def test_toolbar_texts_arrive_whole(self):
        for page in "toolbar", "menu":
            with self.subTest(page):
                self.open(f"pages/hostile-{page}.html")
                self.assertEqual(self.find_all("[onfocus]"), [])
                self.assertEqual(self.sent_by(self.link("Fixed")), "tb=&text=" + HOSTILE)
                self.find("input").send_keys("x", Keys.ENTER)
                self.assertEqual(self.command(), f"tb={HOSTILE}&text=x")
                self.assertEqual(self.sent_by(self.link("Linked")), f"tb={HOSTILE}&text=x")

    def test_menu_texts_arrive_whole(self):
        self.open("pages/hostile-menu.html")
        self.hover(self.link("Menu"))
        self.assertEqual(self.sent_by(self.shown(".menu-item", HOSTILE)), f"tb={HOSTILE}&index=1")

    def test_grid_values_arrive_whole(self):
        self.open("pages/hostile-grid.html")
        self.assertEqual([self.sent_by(link) for link in self.find_all("a")],
                         [f"action=bs&recordno=1&grppath={HOSTILE}&fldvalue={HOSTILE}&grpname=x",
                          f"brch={HOSTILE}-0&drillname={HOSTILE}"])
