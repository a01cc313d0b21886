from selenium.webdriver import ActionChains

from browser import BrowserTest

PIXEL = """
    const [image, x, y] = arguments;
    const canvas = new OffscreenCanvas(image.naturalWidth, image.naturalHeight).getContext('2d');
    canvas.drawImage(image, 0, 0);
    return [...canvas.getImageData(x, y, 1, 1).data];
"""


class SamplePictures(BrowserTest):
    def setUp(self):
        self.open("demo/viewer.html")
        self.chart = self.find("img[usemap]")

    def test_the_logo_and_the_chart_show_what_was_drawn(self):
        logo = self.find("img[src^='pictures/']:not([usemap])")
        for image, size, place, color in ((logo, [48, 48], (24, 27), [245, 176, 65, 255]),
                                          (self.chart, [430, 122], (200, 16), [29, 92, 150, 255])):
            self.assertEqual([image.get_property("naturalWidth"), image.get_property("naturalHeight")], size)
            self.assertEqual(self.script(PIXEL, image, *place), color)

    def test_a_click_on_the_chart_sends_its_place_on_the_page_in_twips(self):
        # The chart stands at 5100, 1800. The offset counts from its middle, so this is pixel 100, 20.
        ActionChains(self.browser).move_to_element_with_offset(self.chart, 100 - 215, 20 - 61).click().perform()
        self.assertEqual(self.command(), "name=SalesByRegion&brch=&coord=6600-2100&pagenumber=1&nextpart=")
