from selenium.webdriver.support.expected_conditions import alert_is_present
from selenium.webdriver.support.ui import Select

from browser import BUILD, BrowserTest

# pages/dialog_pages.cpp has the same text.
HOSTILE = "'\"\\</script><script>attacked=1</script>\r\n\u2028<!--<script>%1"
VIEWER = (BUILD / "pages/dialog-viewer.html").as_uri()
RANGE_ALERT = "The page range value(s) are incorrect.  Please enter a valid page range."
FORMAT_ALERT = "Please select an Export format from the list."


class DialogTest(BrowserTest):
    def setUp(self):
        self.viewer = self.browser.current_window_handle
        self.addCleanup(self.close_dialogs)

    def dialogs(self):
        return [window for window in self.browser.window_handles if window != self.viewer]

    def close_dialogs(self):
        for window in self.dialogs():
            self.browser.switch_to.window(window)
            self.browser.close()
        self.browser.switch_to.window(self.viewer)

    def enter_dialog(self):
        self.browser.switch_to.window(self.wait_for(self.dialogs)[0])
        self.wait_for(lambda: self.script("return document.readyState == 'complete' && 'dlgform' in document.forms"))

    def choose(self, export_format=None, pages=None):
        if export_format:
            Select(self.find("select")).select_by_visible_text(export_format)
        if pages:
            self.find("#radio2").click()
            for name, page in zip(("from", "to"), pages):
                self.find(f"[name={name}]").clear()
                self.find(f"[name={name}]").send_keys(page)

    def press(self, caption):
        self.find(f"[type=button][value={caption}]").click()

    def close_with(self, caption):
        # The driver may fail a click whose window closes under it, so the click comes after its call has returned.
        self.script("setTimeout(() => arguments[0].click(), 100)", self.find(f"[type=button][value={caption}]"))
        self.browser.switch_to.window(self.viewer)
        self.wait_for(lambda: not self.dialogs())


class CallingTheOpener(DialogTest):
    def open_from_viewer(self, link):
        self.open("demo/dialogs.html")
        self.link(link).click()
        self.enter_dialog()

    def assert_ok_alerts(self, text):
        self.press("OK")
        alert = self.wait_for(lambda: alert_is_present()(self.browser))
        self.assertEqual(alert.text, text)
        alert.accept()

    def test_export_sends_the_format_and_the_pages(self):
        self.open_from_viewer("Export")
        self.choose("Microsoft Word (97-2003)", ("9", "10"))
        self.close_with("OK")
        self.assertEqual(self.command(), "viewer: tb=tvexport&text=MSWord&range=true&from=9&to=10")
        self.assertEqual(self.find("form").get_dom_attribute("target"), "_self")

    def test_print_asks_for_all_pages_as_pdf(self):
        self.open_from_viewer("Print")
        self.close_with("OK")
        self.assertEqual(self.command(), "viewer: tb=tvexport&text=PDF&range=false&from=1&to=1")

    def test_record_export_needs_a_format_and_sends_the_address_of_the_viewer(self):
        self.open_from_viewer("Export records")
        self.assert_ok_alerts(FORMAT_ALERT)
        self.choose("HTML")
        self.close_with("OK")
        self.assertEqual(self.command(),
                         f"viewer: tb=tableexport&clienturl={self.browser.current_url}&text=HTML-selection")

    def test_wrong_entries_raise_alerts_and_send_nothing(self):
        self.open_from_viewer("Export")
        self.assert_ok_alerts(FORMAT_ALERT)
        for pages in (("10", "9"), ("x", "9"), ("1", "")):
            self.choose("PDF", pages)
            self.assert_ok_alerts(RANGE_ALERT)
        self.close_with("Cancel")
        self.assertEqual(self.script("return sentCommands"), [])

    def test_a_hostile_name_arrives_as_text(self):
        self.open("pages/dialog-viewer.html")
        self.script("document.forms[0].id = arguments[0]; openDialog('print-hostile.html')", HOSTILE + "TavirelForm")
        self.enter_dialog()
        self.assertIsNone(self.script("return window.attacked"))
        self.close_with("OK")
        self.assertEqual(self.command(), HOSTILE + ": tb=tvexport&text=PDF&range=false&from=1&to=1")


class Navigating(DialogTest):
    def open_from_viewer(self, page):
        self.open("pages/dialog-viewer.html")
        self.script("openDialog(arguments[0])", page)
        self.enter_dialog()

    def assert_ok_leads_to(self, rest_of_url):
        self.press("OK")
        self.wait_for(lambda: self.browser.current_url.startswith(VIEWER))
        self.assertEqual(self.browser.current_url,
                         self.script("return new URL(arguments[0]).href", VIEWER + rest_of_url))

    def test_export(self):
        self.open_from_viewer("export-navigating.html")
        self.choose(pages=("2", "3"))
        self.assert_ok_leads_to(
            "?TavirelEventTarget=viewer&id=7&tb=tvexport&from=2&range=true&text=TavirelReports&to=3#top")

    def test_print(self):
        self.open_from_viewer("print-navigating.html")
        self.assert_ok_leads_to("?TavirelEventTarget=viewer&id=7&tb=tvexport&text=PDF&from=1&range=false&to=1#top")

    def test_record_export(self):
        self.open_from_viewer("records-navigating.html")
        self.choose("Microsoft Excel (97-2003)")
        self.find("#radio1").click()
        self.assert_ok_leads_to(
            f"?TavirelEventTarget=viewer&id=7&tb=tableexport&clienturl={VIEWER}&text=MSExcel-all#top")

    def test_a_hostile_name_and_uri_stay_in_the_url(self):
        self.open_from_viewer("print-hostile-navigating.html")
        self.assertIsNone(self.script("return window.attacked"))
        self.assert_ok_leads_to(
            f"?TavirelEventTarget={HOSTILE}&q={HOSTILE}&tb=tvexport&text=PDF&from=1&range=false&to=1#{HOSTILE}")
