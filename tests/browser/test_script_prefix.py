"""What the host's function receives behind a "javascript:" prefix, key by key, as docs/hosting.md tells it."""

from browser import BrowserTest

VALUE = "a&b=9#f%20+c:d'é"  # as in pages/script_prefix.cpp
# URL-encoded once: a link's second encoding is gone.
ENCODED = "a%26b%3D9%23f%2520%2Bc%3Ad%27é"
# The same with a backslash before the quote, where the script escape came first.
ESCAPED = "a%26b%3D9%23f%2520%2Bc%3Ad%5C%27é"


def encoded(text):
    """URL-encoded once more: of the characters that the library encodes, these texts hold only "%"."""
    return text.replace("%", "%25")


class ScriptPrefix(BrowserTest):
    def sent(self, page):
        """The command of each link and handler, in the order of the page."""
        self.open(f"pages/script-prefix-{page}.html")
        commands = []
        for element in self.find_all("a[href^='javascript:'], [onclick^='javascript:']"):
            self.script("arguments[0].click()", element)
            commands.append(self.command())
        return commands

    def test_a_link_is_decoded_once_and_a_handler_not_at_all(self):
        # Only Mozilla gets the script escape in the values that are encoded for the browser.
        for page, by_browser in ("mozilla", ESCAPED), ("safari", ENCODED):
            with self.subTest(page):
                self.assertEqual(self.sent(page), [
                    f"brch={ENCODED}&name={ENCODED}&drillname={by_browser}&nextpart={VALUE}&gnpath={VALUE}",
                    f"navbookmark={ENCODED}&name={ENCODED}&uri={ENCODED}",
                    f"subrpt=0_tvSUBR_{VALUE}_tvSUBR__tvSUBR_1_tvSUBR_0-600&drillname={VALUE}",
                    f"subrpt=0_tvSUBR_{by_browser}_tvSUBR__tvSUBR_1_tvSUBR_0-900&drillname={by_browser}",
                    # The click of an in-place subreport is a handler, which no browser decodes.
                    f"subrpt=0_tvSUBR_{ESCAPED}_tvSUBR__tvSUBR_1_tvSUBR_0-1200&drillname={ESCAPED}",
                    f"subrpt=0_tvSUBR_{encoded(by_browser)}_tvSUBR__tvSUBR_1_tvSUBR_0-1800"
                    f"&drillname={encoded(by_browser)}",
                ])

    def test_an_html32_subreport_command_arrives_as_it_is(self):
        commands = [command for command in self.sent("html32") if command.startswith("subrpt=")]
        self.assertEqual(commands, [f"subrpt=0:{VALUE}::1:1500-750&drillname={VALUE}",
                                    f"subrpt=0:{VALUE}::1:1500-1050&drillname=context"])
