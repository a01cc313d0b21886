// The menu functions that the menu toolbar calls, and the reader of a group tree in menu form.

function addElement(parent, tag, className, text) {
    var element = parent.appendChild(document.createElement(tag));
    element.className = className;
    element.textContent = text || "";
    return element;
}

// The renderer also passes a font and colours. This host styles its menus in viewer.css.
function Menu(label, width, height) {
    this.label = label;
    this.width = width;
    this.height = height;
    this.items = [];
}

// An entry is a text or another menu, and an action is script.
Menu.prototype.addMenuItem = function (entry, action) {
    this.items.push({entry: entry, action: action});
};

Menu.prototype.writeMenus = function (container) {
    var menu = this;
    var list = this.element = addElement(container, "div", "menu");
    list.style.width = this.width + "px";
    list.style.lineHeight = this.height + "px";
    list.onmouseenter = keepMenuOpen;
    this.items.forEach(function (item) {
        var isSubmenu = item.entry instanceof Menu;
        var row = addElement(list, "div", "menu-item", isSubmenu ? item.entry.label : item.entry);
        if (isSubmenu) {
            addElement(row, "img", "").src = menu.childMenuIcon;
            item.entry.writeMenus(row);
        } else {
            row.onclick = function () {
                closeMenu();
                new Function(item.action)();
            };
        }
    });
};

var openMenu = null;
var closeTimer = 0;

function keepMenuOpen() {
    clearTimeout(closeTimer);
}

function closeMenu() {
    keepMenuOpen();
    if (openMenu)
        openMenu.element.classList.remove("open");
    openMenu = null;
}

function FW_showMenu(menu, left, top) {
    closeMenu();
    openMenu = menu;
    menu.element.style.left = left + "px";
    menu.element.style.top = top + "px";
    menu.element.classList.add("open");
    menu.element.onmouseleave = menu.hideOnMouseOut ? FW_startTimeout : null;
}

function FW_startTimeout() {
    keepMenuOpen();
    closeTimer = setTimeout(closeMenu, 1000);
}

function treeSetting(id) {
    return document.getElementById(id).textContent.trim();
}

// A record holds the depth, a marker, the expand link, the name, the path and, where there is one, the group's link.
function addTreeRow(tree, record) {
    var fields = record.split(":::");
    var row = addElement(tree, "div", "tree-row");
    row.style.paddingLeft = (fields[0] - 1) * 17 + "px";
    addElement(row, "a", "tree-toggle", fields[1] === "tvtreenodeUp" ? "\u2212" : "+").href = fields[2];
    var label = addElement(row, "a", "tvgrplvl" + fields[0], fields[3]);
    if (fields[5])
        label.href = fields[5];
}

// Shows as many records as fit from the given one on, with arrows that scroll to the rest.
function drawMenuTree(first) {
    var records = treeSetting("hiddenTreeInfo").split("!!@@").slice(0, -1);
    var visible = Number(treeSetting("treeScrollMaxVisible"));
    var tree = document.getElementById("groupTree");
    var addArrow = function (imageSetting, step) {
        var arrow = addElement(tree, "img", "tree-scroll");
        arrow.src = treeSetting(imageSetting);
        arrow.onclick = function () { drawMenuTree(first + step); };
    };

    first = Math.max(0, Math.min(first, records.length - visible));
    tree.textContent = "";
    if (first > 0)
        addArrow("treeImageUp", -1);
    records.slice(first, first + visible).forEach(function (record) { addTreeRow(tree, record); });
    if (first + visible < records.length)
        addArrow("treeImageDown", 1);
}

document.addEventListener("DOMContentLoaded", function () {
    if (document.getElementById("hiddenTreeInfo"))
        drawMenuTree(Number(treeSetting("treeScrollCurrent")));
});
