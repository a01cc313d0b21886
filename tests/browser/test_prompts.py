from urllib.parse import parse_qsl, urlsplit

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from browser import BrowserTest

ATTACK = "');hit=1;//\" onfocus=\"hit=1\" autofocus %1 \\ </script></select><img src=x onerror=hit=1>&lt;"


class PromptTest(BrowserTest):
    def field(self, name):
        return self.find(f"[name='{name}']")

    def press(self, title):
        self.find(f"[type=button][title='{title}']").click()

    def posted(self):
        """The event argument and the fields of the one submission so far."""
        argument, query = self.command().split("?")
        self.assertEqual(self.script("return sentCommands"), [])
        return argument, dict(parse_qsl(query))


class ParameterPage(PromptTest):
    def setUp(self):
        self.open("demo/parameters.html")

    def add_region(self, region):
        Select(self.field("RegionalTotalsRegions4SelectValue")).select_by_value(region)
        self.press("Add Discrete Value")

    def test_submits_every_value_once_and_only_when_complete(self):
        self.press("OK")
        self.browser.switch_to.alert.accept()
        self.assertEqual(self.script("return sentCommands"), [])

        self.field("Customer0DiscreteValue").send_keys("Birch & Sons")
        self.field("OrderAmount1LowerBound").send_keys("250")
        self.field("OrderAmount1NoUpperBoundCheck").click()
        self.assertFalse(self.field("OrderAmount1UpperBound").is_enabled())
        Select(self.field("Returns3DiscreteValue")).select_by_visible_text("False - Leave them out")
        for region in ("South", "East", "West"):
            self.add_region(region)
        Select(self.field("RegionalTotalsRegions4ListBox")).select_by_index(1)
        self.press("Remove Selected Values")
        self.press("OK")
        self.press("OK")

        argument, fields = self.posted()
        self.assertEqual(argument, "param")
        self.assertEqual({name: value for name, value in fields.items() if name.startswith("promptex-")}, {
            "promptex-Customer0": '"Birch & Sons"',
            "promptex-OrderAmount1": "[250;)",
            "promptex-Since2": "Date(2024,1,1)",
            "promptex-Returns3": "0",
            "promptex-RegionalTotalsRegions4": '"South","West"',
        })

    def test_the_calendar_fills_its_text_box(self):
        page = self.browser.current_window_handle
        self.find("img[alt=Calendar]").click()
        self.browser.switch_to.window(self.wait_for(lambda: set(self.browser.window_handles) - {page}).pop())
        self.script("arguments[0].value = '2025-03-09'; setTimeout(() => document.forms[0].requestSubmit(), 200)",
                    self.wait_for(lambda: self.field("day")))
        self.browser.switch_to.window(page)
        self.wait_for(lambda: self.field("Since2DiscreteValue").get_property("value") == "Date(2025,3,9)")


class LogonPage(PromptTest):
    def test_submits_a_user_and_a_password_for_each_connection(self):
        for submit in (lambda: self.press("OK"), lambda: self.field("User-SRV01Sales").send_keys(Keys.ENTER)):
            self.open("demo/logon.html")
            for box, text in zip(self.find_all(".promptTextBox"), ("ann", "abc", "bob", "defg")):
                box.send_keys(text)
            submit()
            self.assertEqual(self.posted(), ("logon", {
                "User-SRV01Sales": "ann", "Password-SRV01Sales": "***",
                "User-WarehouseODBCRegionalTotals": "bob", "Password-WarehouseODBCRegionalTotals": "****",
            }))


class SmallDevicePages(PromptTest):
    def test_send_their_fields_in_the_query(self):
        for page, prompt, fields in (
            ("logon-chtml.html", "logon", {"User-SRV-01Sales": "ann", "Password-SRV-01Sales": "abc"}),
            ("parameters-chtml.html", "param", {"promptex-Customer": "Birch & Sons"}),
        ):
            with self.subTest(page):
                self.open("demo/" + page)
                for name, text in fields.items():
                    self.field(name).send_keys(text)
                self.find("[type=submit]").click()
                self.assertEqual(parse_qsl(self.wait_for(lambda: urlsplit(self.browser.current_url).query)), [
                    ("TavirelEventTarget", "viewer"), ("TavirelEventArgument", "tvprompt=" + prompt), *fields.items()])


class HostileTexts(PromptTest):
    def tearDown(self):
        self.assertIsNone(self.script("return window.hit"))
        self.assertEqual(self.find_all("img, [onfocus]"), [])
        super().tearDown()

    def values(self, selector, name):
        return [element.get_property(name) for element in self.find_all(selector)]

    def test_stay_text_on_the_parameter_page(self):
        self.open("pages/hostile-parameters.html")
        self.assertEqual(self.values(".promptTextBox", "value"), [ATTACK] * 4)
        self.assertEqual(self.values("option", "text"), [f"{ATTACK} - {ATTACK}"] * 3 + [f"False - {ATTACK}"])
        self.assertEqual(self.values(".promptingText", "textContent"), [ATTACK, ATTACK, ""])
        for title in ("Add Discrete Value", "Add Range Value", "OK"):
            self.press(title)
        self.assertEqual(self.posted()[0], "param")

    def test_stay_text_in_the_logon_form(self):
        self.open("pages/hostile-logon.html")
        self.assertEqual(self.values("legend", "textContent"), [f"{ATTACK} - {ATTACK}"])
        self.press("OK")
        self.assertEqual(self.posted()[0], "logon")

    def test_stay_field_names_in_the_small_forms(self):
        self.open("pages/hostile-chtml-prompts.html")
        self.assertEqual(self.values("[type=text], [type=password]", "name"),
                         [start + ATTACK * 2 for start in ("User-", "Password-", "promptex-")])
