// A smart-tag client draws shape elements itself. A browser needs an image in their place.
for (const data of [...document.getElementsByTagName("v:imagedata")]) {
    const image = new Image();
    image.src = data.getAttribute("src");
    image.style.cssText = data.parentNode.style.cssText;
    data.parentNode.replaceWith(image);
}
