// What the tests of the interface in its languages share: the shown text items of a screen, the
// faults of their layout (a text drawn over another, a text wider than its place without eliding or
// wrapping, a text cut by the item that clips it, a text elided where its place has a fixed width),
// the characters no font draws, and the translations of the sources. Included beside UnlockedTesting.js (as UT); every function that waits
// takes the test case that runs it.

// A text item of Qt Quick that lays out its text itself: Text and Label (the controls hand their
// texts to one of these).
function isLabel(item) {
    return item.font !== undefined && typeof item.text === "string" && item.lineCount !== undefined
           && item.elide !== undefined
}

// A text item a user types into or reads from (TextInput, TextField, TextEdit, TextArea).
function isEditor(item) {
    return item.font !== undefined && typeof item.text === "string" && item.cursorPosition !== undefined
}

// How opaque the item is on the screen, its ancestors' opacity included.
function shownOpacity(item) {
    var opacity = 1
    for (var at = item; at; at = at.parent)
        opacity *= at.opacity
    return opacity
}

// The rectangle of the window that the item's clipping ancestors leave to it, and the nearest
// clipping ancestor that does not scroll (a row scrolled half out of a list is not cut).
function clipOf(item, window) {
    var area = { x: 0, y: 0, width: window.width, height: window.height }
    var fixedClip = null
    for (var at = item.parent; at; at = at.parent) {
        if (!at.clip)
            continue
        var r = at.mapToItem(null, 0, 0, at.width, at.height)
        var x = Math.max(area.x, r.x), y = Math.max(area.y, r.y)
        var right = Math.min(area.x + area.width, r.x + r.width), bottom = Math.min(area.y + area.height, r.y + r.height)
        area = { x: x, y: y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) }
        var scrolls = at.contentY !== undefined || (at.contentItem && at.contentItem.contentY !== undefined)
        if (fixedClip === null && !scrolls)
            fixedClip = at
    }
    return { area: area, fixedClip: fixedClip }
}

// Where content of that size starts along a side of the given length: at the first padding, after
// the free room (the last padding kept) or in the middle, by the alignment.
function alignedStart(length, size, firstPadding, lastPadding, atEnd, centred) {
    if (atEnd)
        return length - lastPadding - size
    return centred ? (length - size) / 2 : firstPadding
}

// How wide a label's text is drawn. A rich text's document reports the label's width and its own
// margins as its content's width: its ideal width (the implicit width less the paddings) is the
// width of the line it draws when it does not wrap.
function drawnWidth(item) {
    if (item.textFormat === Text.RichText && item.wrapMode === Text.NoWrap)
        return item.implicitWidth - item.leftPadding - item.rightPadding
    return item.contentWidth
}

// Where a label draws its text, in window coordinates: its content's size placed by its alignment.
function paintedRect(item) {
    var content = drawnWidth(item)
    var w = Math.min(content, item.elide !== Text.ElideNone || item.wrapMode !== Text.NoWrap
                              ? item.width : content)
    var h = item.contentHeight
    var align = item.effectiveHorizontalAlignment
    var x = alignedStart(item.width, w, item.leftPadding, item.rightPadding, align === Text.AlignRight,
                         align === Text.AlignHCenter)
    var y = alignedStart(item.height, h, item.topPadding, item.bottomPadding, item.verticalAlignment === Text.AlignBottom,
                         item.verticalAlignment === Text.AlignVCenter)
    return item.mapToItem(null, x, y, w, h)
}

function intersection(a, b) {
    var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
    var right = Math.min(a.x + a.width, b.x + b.width), bottom = Math.min(a.y + a.height, b.y + b.height)
    return { x: x, y: y, width: Math.max(0, right - x), height: Math.max(0, bottom - y) }
}

function describe(item) {
    var r = item.mapToItem(null, 0, 0, item.width, item.height)
    return UT.typeName(item) + (item.objectName ? "#" + item.objectName : "") + " '"
           + String(item.text).replace(/\s+/g, " ").substring(0, 60) + "' at " + Math.round(r.x) + ","
           + Math.round(r.y) + " " + Math.round(r.width) + "x" + Math.round(r.height)
}

// The text items below root that a user sees: visible, not transparent, with a text, and inside the
// window and their clipping ancestors. Each as { item, painted, clip }.
function shownTexts(root, window) {
    var found = []
    var walk = function (item) {
        if (!item || !item.visible || item.opacity === 0)
            return
        if ((isLabel(item) || isEditor(item)) && String(item.text).trim() !== "" && shownOpacity(item) > 0.05) {
            var clip = clipOf(item, window)
            var whole = isLabel(item) ? paintedRect(item) : item.mapToItem(null, 0, 0, item.width, item.height)
            var seen = intersection(whole, clip.area)
            if (seen.width > 0.5 && seen.height > 0.5)
                found.push({ item: item, painted: whole, seen: seen, clip: clip })
        }
        var children = item.children
        for (var i = 0; children && i < children.length; ++i)
            walk(children[i])
    }
    walk(root)
    return found
}

// The text as the item draws it: rich and styled texts without their tags and entities, and the
// icon font's characters (which their own spans' family draws) left out.
function drawnText(item) {
    var text = String(item.text)
    var marked = item.textFormat === Text.RichText || item.textFormat === Text.StyledText
                 || (item.textFormat === Text.AutoText && /<[a-zA-Z\/][^>]*>/.test(text))
    if (marked)
        text = text.replace(/<[^>]*>/g, "").replace(/&nbsp;/g, " ").replace(/&[a-zA-Z]+;|&#[0-9]+;/g, "")
    return text.replace(/[\ue000-\uf8ff]/g, "")
}

// The faults of the shown texts, one line each: characters drawn as empty boxes, texts drawn over
// each other, texts wider than their place that neither elide nor wrap, texts cut by a fixed
// clipping ancestor.
function layoutFaults(root, window) {
    var texts = shownTexts(root, window)
    var faults = []
    for (var i = 0; i < texts.length; ++i) {
        var t = texts[i]
        var item = t.item
        var missing = ktTest.undrawnCharacters(item.font, drawnText(item))
        if (missing !== "")
            faults.push("boxes for '" + missing + "' (" + item.font.family + "): " + describe(item))
        if (!isLabel(item))
            continue
        var flows = item.elide !== Text.ElideNone || item.wrapMode !== Text.NoWrap
        if (!flows && drawnWidth(item) > item.width - item.leftPadding - item.rightPadding + 1)
            faults.push("wider than its place (" + Math.round(drawnWidth(item)) + " > "
                        + Math.round(item.width) + "): " + describe(item))
        if (item.wrapMode !== Text.NoWrap && item.clip && item.contentHeight > item.height + 1)
            faults.push("taller than its place (" + Math.round(item.contentHeight) + " > "
                        + Math.round(item.height) + "): " + describe(item))
        if (t.clip.fixedClip !== null) {
            var cut = t.seen.width < t.painted.width - 1 || t.seen.height < t.painted.height - 1
            if (cut)
                faults.push("cut by " + UT.typeName(t.clip.fixedClip) + " (" + Math.round(t.seen.width) + " of "
                            + Math.round(t.painted.width) + "): " + describe(item))
        }
    }
    // Two labels drawn over each other (neither inside the other), beyond a pixel's rounding across
    // and beyond the room a line leaves below its letters (a quarter of its height) down.
    var labels = texts.filter(function (t) { return isLabel(t.item) })
    var lineHeight = function (t) { return t.item.contentHeight / Math.max(1, t.item.lineCount) }
    for (var a = 0; a < labels.length; ++a) {
        for (var b = a + 1; b < labels.length; ++b) {
            var o = intersection(labels[a].seen, labels[b].seen)
            var room = 0.25 * Math.max(lineHeight(labels[a]), lineHeight(labels[b]))
            if (o.width > 1.5 && o.height > room && !isAncestor(labels[a].item, labels[b].item)
                    && !isAncestor(labels[b].item, labels[a].item))
                faults.push("over each other (" + Math.round(o.width) + "x" + Math.round(o.height) + "): "
                            + describe(labels[a].item) + " and " + describe(labels[b].item))
        }
    }
    return faults
}

// Whether a label lies in a place whose width is fixed whatever the language: an entry of the left
// menu or of the settings menu, or a text field's placeholder.
function inFixedPlace(item) {
    if (/PlaceholderText$/.test(UT.typeName(item)))
        return true
    for (var at = item.parent; at; at = at.parent) {
        var type = UT.typeName(at)
        if (type === "MenuItem" || type === "KtCollapsableMenu" || type === "KtCollapsableMenuItem")
            return true
    }
    return false
}

// The shown labels in fixed-width places (inFixedPlace) that elide their text, one line each: there
// a translation must be worded to fit.
function elidedInFixedPlaces(root, window) {
    return shownTexts(root, window).filter(function (t) {
        return isLabel(t.item) && t.item.truncated === true && inFixedPlace(t.item)
    }).map(function (t) { return "elided in a fixed place: " + describe(t.item) })
}

function isAncestor(item, other) {
    for (var at = other.parent; at; at = at.parent) {
        if (at === item)
            return true
    }
    return false
}

// The texts of the shown items, each once, sorted.
function shownTextsOf(root, window) {
    var texts = shownTexts(root, window).map(function (t) { return String(t.item.text) })
    return texts.filter(function (t, at) { return texts.indexOf(t) === at }).sort()
}

function decodeEntities(text) {
    return text.replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"").replace(/&apos;/g, "'")
               .replace(/&#x([0-9a-fA-F]+);/g, function (m, hex) { return String.fromCharCode(parseInt(hex, 16)) })
               .replace(/&amp;/g, "&")
}

// The language model's field of the language with that code ("" when there is none).
function languageData(code, field) {
    for (var i = 0; i < KtLanguages.rowCount(); ++i) {
        if (String(KtLanguages.dataFromRow(i, "locale")) === code)
            return String(KtLanguages.dataFromRow(i, field))
    }
    return ""
}

// The language as the preferences apply a choice: its path stored, then the stored one loaded.
function storeLanguage(testCase, code) {
    var path = languageData(code, "path")
    testCase.verify(path !== "", code)
    testCase.verify(KtSettings.writeSetting("AppSettings.selectedLanguage", path))
    AppSettings.reloadLanguage()
    testCase.compare(KtLanguages.selectedLanguage(), path)
}

// The translations of a source file (Kettara_<code>.ts beside the program's sources), of the
// messages without plural forms: `exact`, for each English text the texts it is translated to (one
// per context at most), and `patterns`, the messages with places (%1 ...) and words of their own, as
// expressions that match the English text whatever fills the places, with their translations.
function translationsOf(code) {
    var text = ktTest.readText(Qt.resolvedUrl("../../../resources/translations/Kettara_" + code + ".ts"))
    var exact = {}
    var patterns = []
    var message = /<message>\s*<source>([\s\S]*?)<\/source>(?:\s*<comment>[\s\S]*?<\/comment>)?\s*<translation>([\s\S]*?)<\/translation>/g
    for (var m = message.exec(text); m !== null; m = message.exec(text)) {
        var source = decodeEntities(m[1])
        var translated = decodeEntities(m[2])
        if (!exact[source])
            exact[source] = []
        if (exact[source].indexOf(translated) < 0)
            exact[source].push(translated)
        var words = source.replace(/%[0-9]/g, "").replace(/<[^>]*>/g, "").replace(/[^A-Za-z]/g, "")
        if (/%[0-9]/.test(source) && words.length >= 4 && translated !== source) {
            var expression = source.replace(/[.*+?^${}()|[\]\\]/g, "\\$&").replace(/%[0-9]/g, "[\\s\\S]+?")
            patterns.push({ source: source, expression: new RegExp("^" + expression + "$") })
        }
    }
    return { exact: exact, patterns: patterns }
}

// Whether the English text is a message that the table translates otherwise: its translations (the
// source of its pattern for a message with places), or [].
function translationsOfText(table, text) {
    var options = (table.exact[text] || []).filter(function (o) { return o !== text })
    if (options.length > 0)
        return options
    for (var i = 0; i < table.patterns.length; ++i) {
        if (table.patterns[i].expression.test(text))
            return ["(" + table.patterns[i].source + ")"]
    }
    return []
}

// Of the English screen's texts (shownTextsOf) those that are whole messages translated otherwise
// in the table: the ones still shown in English now (one line each), and how many of them show one
// of their translations. (Compared by text: a language switch may make a list's items anew.)
function untranslated(english, now, table) {
    var faults = []
    var translated = 0
    for (var i = 0; i < english.length; ++i) {
        var text = english[i]
        var options = translationsOfText(table, text)
        if (options.length === 0)
            continue
        if (now.indexOf(text) >= 0)
            faults.push("still in English: '" + text + "' (" + JSON.stringify(options) + ")")
        else if (options.some(function (o) { return now.indexOf(o) >= 0 }))
            translated++
    }
    return { faults: faults, translated: translated }
}

// Back in English: the messages of the first English screen (those the table translates) that are
// not shown again, and the texts shown now that are translations of the table and no English
// message, one line each.
function differences(before, after, table) {
    var faults = []
    for (var i = 0; i < before.length; ++i) {
        if (after.indexOf(before[i]) < 0 && translationsOfText(table, before[i]).length > 0)
            faults.push("gone: '" + before[i] + "'")
    }
    var translations = {}
    for (var source in table.exact) {
        for (var k = 0; k < table.exact[source].length; ++k)
            translations[table.exact[source][k]] = true
    }
    for (var n = 0; n < after.length; ++n) {
        if (translations[after[n]] === true && table.exact[after[n]] === undefined)
            faults.push("left translated: '" + after[n] + "'")
    }
    return faults
}
