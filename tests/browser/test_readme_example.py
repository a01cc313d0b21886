"""The page of the README's example, docs/examples/render_page.cpp, in a host's page as docs/hosting.md describes it."""

import pathlib
import shutil
import subprocess
import tempfile

from browser import BUILD, BrowserTest

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "sample" / "host" / "assets"


def example_markup():
    """What the example prints, run as a user runs it."""
    run = subprocess.run(["wine", "render_page.exe"], cwd=BUILD / "bin", capture_output=True, check=True)
    return run.stdout.decode("utf-8")


class ReadmeExample(BrowserTest):
    def test_the_page_loads_without_a_script_error_and_its_drilldown_reaches_the_host(self):
        with tempfile.TemporaryDirectory() as folder:
            folder = pathlib.Path(folder)
            shutil.copy(ASSETS / "viewer.js", folder)
            page = folder / "example.html"
            page.write_text('<html>\n<head>\n<meta charset="utf-8">\n<script src="viewer.js"></script>\n</head>\n'
                            f"<body>\n{example_markup()}\n</body>\n</html>\n", encoding="utf-8")
            self.browser.get(page.as_uri())
            # Every page carries the drill-down script, charts or not. A chart's click calls it with the event.
            click = "{offsetX: 2, offsetY: 3, layerX: 2, layerY: 3}"
            self.script(f"doGraphDrilldown_({click}, 'Sales', '0-1', 0, 0, 1, '')")
            self.assertEqual(self.command(), "name=Sales&brch=0-1&coord=30-45&pagenumber=1&nextpart=")
