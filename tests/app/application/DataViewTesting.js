// What the data view's suites share: its views and entries, the themes and the screenshots. Included
// as DV by the test files of the qml_dataview_* suites, which include UnlockedTesting.js as UT too.

function grid(view) {
    return UT.find(view, function(c) { return UT.typeName(c) === "QQuickGridView" })
}

function list(view) {
    return UT.find(view, function(c) { return UT.typeName(c) === "QQuickListView" })
}

function scrollView(view) {
    return UT.find(view, function(c) { return UT.typeName(c) === "KtScrollView" })
}

// The icon-mode container and the list container.
function iconContainer(view) {
    return scrollView(view).parent
}

function listContainer(view) {
    return list(view).parent.parent
}

// The loader of row `index` in a view (grid or list); null while the row has no delegate.
function loaderAt(items, index) {
    var wrapper = items.itemAtIndex(index)
    if (!wrapper)
        return null
    for (var i = 0; i < wrapper.children.length; ++i)
        if (wrapper.children[i].sourceComponent !== undefined)
            return wrapper.children[i]
    return null
}

// The entry of row `index`: what its loader made, null while it made nothing.
function entryAt(items, index) {
    var loader = loaderAt(items, index)
    return loader ? loader.item : null
}

// The section headers the list shows now (its items that are no row wrappers), top first.
function sections(items) {
    var found = []
    var children = items.contentItem.children
    for (var i = 0; i < children.length; ++i) {
        var c = children[i]
        if (c.sectionValue !== undefined && c.visible)
            found.push(c)
    }
    found.sort(function(a, b) { return a.y - b.y })
    return found
}

function setTheme(name) {
    KtSettings.writeSetting("AppSettings.theme", name)
    AppSettings.loadTheme()
}

// Saves the item in the dark and the light theme as <name>-dark and <name>-light, after prepare()
// (if given) has run in each; the dark theme stays on.
function shotBothThemes(testCase, item, name, prepare) {
    var themes = ["light", "dark"]
    for (var i = 0; i < themes.length; ++i) {
        setTheme(themes[i])
        if (prepare)
            prepare()
        testCase.wait(150)
        var image = testCase.grabImage(item)
        image.save(ktTest.screenshotPath(name + "-" + themes[i]))
    }
}
