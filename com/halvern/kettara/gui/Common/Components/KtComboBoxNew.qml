import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The interface's drop-down chooser. It lists a private copy of its source (an application model read
// through dataFromRow, or a plain list with count and get): one entry per usable source row, holding
// the display value (key textRole), the optional secondary value (key secondTextRole) and the source
// row (originalIndex). The copy is rebuilt in place 100 ms after the source's last change, and
// filtered 100 ms after the last keystroke in the search field shown while the list is open. An
// optional sticky entry comes first, survives filtering while stickyText is set and is reported as
// row -2. A choice emits settingApplied(setting, value, idx) with the source row, not the position
// on screen. With widenListToEntries the open list is as wide as its widest entry needs (never
// narrower than the box), growing to the box's left: no entry's text is cut.
KtQuickComboBox {
    id: control

    property var selectedValue: ({ "name": "", "path": "" })
    property var inputModel: null
    property string showString: ""
    property string showString2: ""
    property bool useExistingModel: true
    property string setting: ""
    property string hint: ""
    property bool showStickyElement: false
    property string stickyText: ""
    property string stickyIcon: "\uf0fe"
    property bool fullHeight: false
    property int maxHeight: 200
    property bool darker: false
    property bool lighter: false
    property string secondTextRole: showString2
    property var decoratedString: function(value, index) { return value }
    property var decoratedString2: function(value) { return value }
    property int itemCount: 0
    property bool searchEnabled: !KtApplication.isMobile()
    property int originalIndex: -1
    property int fontSizze: Math.trunc(14 * Globals.pixelScaleFactor)
    property bool widenListToEntries: false

    // Bumped after every change of the copy, so that the texts read from it are bound to it.
    property int _revision: 0
    // The open list's width with widenListToEntries, taken as it opens (0: the box's).
    property real _listWidth: 0
    // The source whose change signals are connected to the rebuild.
    property var _connectedModel: null
    readonly property color _fieldColor: lighter ? Colors.pikiceMenuBG : darker ? Colors.darkInputBG : Colors.inputBG

    signal settingApplied(string setting, var value, int idx)

    function resetHint() {
        hint = ""
        currentIndex = -1
    }

    function setHint(h) {
        hint = h
        currentIndex = find(h)
    }

    function setIndex(idx) {
        currentIndex = idx
    }

    function showBadInput() {
        backgroundRect.border.width = 1
    }

    function hideBadInput() {
        backgroundRect.border.width = 0
    }

    function numberOfItems() {
        return languageDataObject.count
    }

    function setOrAppend(idx, data) {
        if (languageDataObject.count > idx) {
            // Replaced whole: an entry without a secondary value keeps none of the old one.
            if (secondTextRole !== "" && !(secondTextRole in data)) {
                var old = languageDataObject.get(idx)[secondTextRole]
                if (old !== undefined)
                    data[secondTextRole] = typeof old === "number" ? 0 : ""
            }
            languageDataObject.set(idx, data)
        } else {
            languageDataObject.append(data)
        }
    }

    function _listCount(list) {
        if (list.count)
            return list.count
        if (list.length)
            return list.length
        return 0
    }

    function updateModel() {
        _rebuild(null, 0)
    }

    // Writes the entries from position 0 on and drops what is left beyond them. With a filter, an
    // entry at a position from protectedCount on is written only when its display value contains the
    // filter (both upper-cased): the same list as a rebuild followed by removing the entries that do
    // not match, in one pass.
    function _rebuild(filter, protectedCount) {
        var p = 0
        var entry
        var wanted = filter === null ? null : String(filter).toUpperCase()
        var keeps = function(value) {
            return wanted === null || p < protectedCount || String(value).toUpperCase().indexOf(wanted) >= 0
        }
        if (showStickyElement) {
            entry = {}
            entry[textRole] = stickyIcon + " " + stickyText
            entry.originalIndex = -2
            if (keeps(entry[textRole]))
                setOrAppend(p++, entry)
        }
        if (!inputModel) {
            _revision++
            return
        }
        var i
        var total = 0
        if (useExistingModel) {
            var rows = inputModel.rowCount()
            for (i = 0; i < rows; ++i) {
                var name = inputModel.dataFromRow(i, showString)
                if (!name)
                    continue
                ++total
                if (!keeps(name))
                    continue
                entry = {}
                entry[textRole] = name
                if (secondTextRole !== "") {
                    var second = inputModel.dataFromRow(i, showString2)
                    if (secondTextRole === "availableAmount")
                        second = KtApplication.amountToString(second, 10)
                    entry[secondTextRole] = String(second)
                }
                entry.originalIndex = i
                setOrAppend(p++, entry)
            }
        } else {
            var count = _listCount(inputModel)
            for (i = 0; i < count; ++i) {
                var row = inputModel.get(i)
                ++total
                if (!keeps(row[textRole]))
                    continue
                entry = {}
                entry[textRole] = row[textRole]
                if (secondTextRole !== "")
                    entry[secondTextRole] = row[secondTextRole]
                entry.originalIndex = i
                setOrAppend(p++, entry)
            }
        }
        if (languageDataObject.count > p)
            languageDataObject.remove(p, languageDataObject.count - p)
        // The count of a full rebuild, whatever the filter kept.
        itemCount = total + (showStickyElement ? 1 : 0)
        _revision++
    }

    // The width a list needs for its widest entry: the entry's text and secondary text (as the rows
    // draw them) with the rows' margins and gap, and room for the scroll bar.
    function _widestEntryWidth() {
        var widest = 0
        for (var i = 0; i < languageDataObject.count; ++i) {
            var entry = languageDataObject.get(i)
            var sticky = i === 0 && showStickyElement
            measure.pixelSize = control.fontSizze
            measure.text = sticky ? entry[textRole] : decoratedString(entry[textRole], entry.originalIndex)
            var width = measure.implicitWidth
            if (showString2 !== "" && !sticky) {
                measure.pixelSize = 11
                measure.text = decoratedString2(entry[secondTextRole])
                width += measure.implicitWidth + 10
            }
            widest = Math.max(widest, width)
        }
        measure.text = ""
        return Math.ceil(widest + 2 * 14 * Globals.pixelScaleFactor + 5 + 1)
    }

    function filterModel(filter) {
        _rebuild(filter, stickyText !== "" ? 1 : 0)
    }

    function getComponentAt(indexI) {
        var result = {}
        if (useExistingModel)
            result[textRole] = inputModel ? inputModel.dataFromRow(indexI, showString) : undefined
        else {
            var row = inputModel && indexI >= 0 ? inputModel.get(indexI) : undefined
            result[textRole] = row ? row[textRole] : undefined
        }
        return result
    }

    // The list position of the entry of a source row, -1 when it is not listed.
    function _positionOfRow(row) {
        for (var i = 0; i < languageDataObject.count; ++i) {
            if (languageDataObject.get(i).originalIndex === row)
                return i
        }
        return -1
    }

    function _entryText(position) {
        var entry = languageDataObject.get(position)
        return decoratedString(entry[textRole], entry.originalIndex)
    }

    focusPolicy: Qt.NoFocus
    textRole: showString
    model: languageDataObject
    displayText: {
        _revision
        if (currentIndex === -1 || currentIndex >= languageDataObject.count)
            return hint
        return _entryText(currentIndex)
    }
    width: 200
    height: 33
    flat: true
    rightPadding: 7
    clip: true
    currentIndex: -1

    readonly property var _sourceSignals: ["rowsInserted", "rowsRemoved", "modelReset", "dataChanged"]

    // Connects (or disconnects) every change signal the source has to the rebuild's debouncer.
    function _wireSource(model, connect) {
        for (var k = 0; k < _sourceSignals.length; ++k) {
            var changed = model[_sourceSignals[k]]
            if (!changed)
                continue
            if (connect)
                changed.connect(debouncerF.input)
            else
                changed.disconnect(debouncerF.input)
        }
    }

    // A new source is listened to, the one before it no longer; assigning it does not rebuild.
    onInputModelChanged: {
        if (_connectedModel)
            _wireSource(_connectedModel, false)
        _connectedModel = inputModel ? inputModel : null
        if (_connectedModel)
            _wireSource(_connectedModel, true)
    }

    Component.onDestruction: {
        if (_connectedModel)
            _wireSource(_connectedModel, false)
    }

    Component.onCompleted: {
        updateModel()
        currentIndex = find(hint)
    }

    onActivated: function(index) {
        if (index === -1)
            return
        var o = languageDataObject.get(index).originalIndex
        currentIndex = index
        selectedValue = getComponentAt(o)
        var value = selectedValue[textRole]
        if (value != "") {
            if (!control.visible)
                return
            hint = o > -1 ? decoratedString(value, o) : ""
            settingApplied(setting, value, o)
            originalIndex = o
        }
    }

    Debounce {
        id: debouncerF
        interval: 100
        onOutput: control.updateModel()
    }

    Debounce {
        id: searchDebouncer
        property string filter: ""
        interval: 100
        onOutput: {
            control.filterModel(filter)
            // A cleared search shows the remembered choice again: the entry of its source row.
            if (filter === "" && control.originalIndex !== -1)
                control.currentIndex = control._positionOfRow(control.originalIndex)
        }
    }

    ListModel {
        id: languageDataObject
    }

    // Measures the entries' texts for widenListToEntries, in the rows' face.
    VorevOvov {
        id: measure
        visible: false
        textFormat: Text.RichText
    }

    background: Rectangle {
        id: backgroundRect
        radius: 10
        color: control._fieldColor
        border.width: control.darker ? 1 : 0
        border.color: Colors.searchBarBorder
    }

    contentItem: Item {
        width: control.width
        height: control.height

        KtComboBoxSearch {
            id: search
            width: parent.width + control.rightPadding
            height: parent.height
            color: control._fieldColor
            visible: !displayLabel.visible && control.searchEnabled
            onSearchQuery: function(query) {
                searchDebouncer.filter = query
                searchDebouncer.input()
            }
        }

        VorevOvov {
            id: displayLabel
            leftPadding: 14
            rightPadding: control.indicator.width + control.spacing
            pixelSize: control.fontSizze
            text: control.displayText
            width: control.width - control.indicator.width - control.padding - control.spacing - 30
            color: control.enabled ? Colors.white : Colors.disabled
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            clip: true
            textFormat: Text.RichText
            visible: !control.popup.opened
        }
    }

    // The glyph named "up" is the downward chevron.
    indicator: Image {
        width: 22
        height: 22
        sourceSize.width: 22
        sourceSize.height: 22
        source: "image://icons/up#" + String(control.enabled ? Colors.comboIndicator : Colors.disabled)
        x: control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
    }

    popup: KtQuickPopup {
        scale: KtApplication.isMobile() ? 1 : (Globals.mainWindowScaler ? Globals.mainWindowScaler.scale : 1)
        transformOrigin: Item.TopLeft
        y: control.height - 1
        x: control.width - implicitWidth
        implicitWidth: Math.max(control.width, control._listWidth)
        implicitHeight: Math.min(control.maxHeight, list.implicitHeight)
        padding: 0

        onAboutToShow: {
            control._listWidth = control.widenListToEntries ? control._widestEntryWidth() : 0
            popupShadow.make()
            if (!control.fullHeight || !Globals.mainWindow)
                return
            var yPos = control.mapToItem(Globals.mainWindow.contentItem, 0, 0).y
            var down = Globals.mainWindow.height - yPos
            control.maxHeight = Math.trunc(down > 200 ? down - 82 : yPos - 82)
        }

        contentItem: ListView {
            id: list
            clip: true
            implicitWidth: control.popup.width - 5
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: KtScrollBar {}
        }

        background: Item {
            Rectangle {
                id: popupRect
                anchors.fill: parent
                color: control._fieldColor
                radius: 7
            }
            // Made as the list first opens and kept. Named by its file, so that a box does not read
            // the effect's types (and their module) before a list is opened.
            Loader {
                id: popupShadow
                objectName: "listShadow"
                anchors.fill: popupRect
                visible: control.popup.opened

                function make() {
                    if (status === Loader.Null)
                        setSource("../Effects/KtShadowEffect.qml", { "source": popupRect, "shadowEnabled": true,
                                      "shadowHorizontalOffset": 0, "shadowVerticalOffset": 4, "shadowBlur": 0.5 })
                }
            }
            Binding {
                target: popupShadow.item
                property: "shadowColor"
                value: Colors.shadowColor10
                when: popupShadow.item !== null
            }
        }
    }

    delegate: T.ItemDelegate {
        id: delegateRoot

        required property int index
        readonly property bool _listed: index >= 0 && index < languageDataObject.count
        readonly property bool _sticky: index === 0 && control.showStickyElement
        readonly property var _entry: {
            control._revision
            return _listed ? languageDataObject.get(index) : null
        }

        implicitWidth: list.implicitWidth + (list.contentHeight > list.height ? 0 : 5)
        implicitHeight: 33 * Globals.pixelScaleFactor
        width: implicitWidth
        highlighted: control.highlightedIndex === index

        contentItem: Item {
            anchors.fill: parent
            anchors.leftMargin: 14 * Globals.pixelScaleFactor
            anchors.rightMargin: 14 * Globals.pixelScaleFactor

            VorevOvov {
                id: rowText
                objectName: "rowText"
                text: {
                    if (!delegateRoot._entry)
                        return ""
                    if (delegateRoot._sticky)
                        return delegateRoot._entry[control.textRole]
                    return control.decoratedString(delegateRoot._entry[control.textRole], delegateRoot._entry.originalIndex)
                }
                color: delegateRoot.highlighted ? Colors.activeMenuColor : Colors.amount
                pixelSize: control.fontSizze
                elide: Text.ElideRight
                clip: true
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.RichText
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (rowText2.visible ? rowText2.width + 10 : 0)
            }

            VorevOvov {
                id: rowText2
                objectName: "rowText2"
                text: control.showString2 !== "" && delegateRoot._entry
                      ? control.decoratedString2(delegateRoot._entry[control.secondTextRole]) : ""
                color: rowText.color
                pixelSize: 11
                horizontalAlignment: Text.AlignRight
                textFormat: Text.RichText
                visible: control.showString2 !== "" && !delegateRoot._sticky
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: visible ? implicitWidth : 0
            }
        }

        background: Rectangle {
            radius: 7
            color: delegateRoot.highlighted ? Colors.menuMouseHover : Colors.transparent

            // The pointing hand over the row; it takes no buttons, so a press reaches the row.
            MakeClickable {
                acceptedButtons: Qt.NoButton
                propagateComposedEvents: true
            }
        }
    }
}
