// Loads markup into a frame, uses everything in it that can be used, and tells what came of it.

const HANDLER_KEYS = [{key: "a", keyCode: 65}, {key: "Enter", keyCode: 13}];

// A browser drops a declaration whose value makes no sense, and these take their values from the texts.
const TEXT_PROPERTIES = ["font-family", "width", "height", "top", "left"];

function declared(style) {
    return [...style].filter(name => !TEXT_PROPERTIES.includes(name));
}

// One line for each element, comment and style rule, with no text and no value in it.
function outline(node, indent = "") {
    if (node.nodeType == Node.COMMENT_NODE)
        return [indent + "comment"];
    if (node.nodeType != Node.ELEMENT_NODE)
        return [];
    const rules = [...node.sheet?.cssRules ?? []].map(rule => `${indent} rule ${declared(rule.style ?? [])}`);
    return [[indent + node.nodeName, ...node.getAttributeNames(), ...declared(node.style ?? [])].join(" "), ...rules,
            ...[...node.childNodes].flatMap(child => outline(child, indent + " "))];
}

// A script link runs later, in the order of the clicks. Any other link would leave the page.
function clickScriptLinks(view) {
    return new Promise(resolve => {
        const last = Object.assign(view.document.createElement("a"), {href: "javascript:linksDone()"});
        view.linksDone = resolve;
        for (const link of [...view.document.links, last].filter(link => link.protocol == "javascript:")) {
            link.target = "";
            link.click();
        }
    });
}

function fireHandlers(view) {
    view.addEventListener("click", event => event.preventDefault());
    for (const element of view.document.querySelectorAll("*")) {
        const names = new Set(element.getAttributeNames().filter(name => name.startsWith("on")));
        if (element.onclick)
            names.add("onclick");
        for (const type of [...names].map(name => name.slice(2))) {
            for (const key of type.startsWith("key") ? HANDLER_KEYS : [{}])
                element.dispatchEvent(new view.KeyboardEvent(type, {...key, cancelable: true}));
        }
    }
}

async function visit(hostScript, markup) {
    const frame = document.body.appendChild(document.createElement("iframe"));
    const view = frame.contentWindow;
    const seen = {hits: 0, commands: 0, errors: []};
    view.document.open();
    view.addEventListener("error", event => {
        seen.errors.push(event.message);
        event.preventDefault();
    });
    view.eval(hostScript);
    const count = () => void seen.commands++;
    Object.assign(view, {hit: () => void seen.hits++, sendCommand: count, alert() {}, open() {}, close() {},
                         opener: {document: {getElementById: () => ({})}, TavirelEvent: count}});
    // The sample host would refuse the texts as numbers, dates and menu sizes.
    view.eval("valuePatterns = {}; Menu = class extends Menu { constructor(label) { super(label, 1, 1); } }");

    // With this base no image or script file is asked for, which would take most of the time.
    const loaded = new Promise(resolve => view.addEventListener("load", resolve));
    view.document.write(`<base href="about:blank">${markup}<hr id="end">`);
    view.document.close();
    await loaded;

    seen.outline = outline(view.document.documentElement).join("\n");
    await clickScriptLinks(view);
    fireHandlers(view);
    frame.remove();
    return seen;
}

async function visitAll(hostScript, pages) {
    document.body.style.display = "none";
    const results = [];
    for (const markup of pages)
        results.push(await visit(hostScript, markup));
    return results;
}
