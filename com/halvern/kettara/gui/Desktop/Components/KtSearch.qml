import QtQuick
import com.halvern.kettara

// The general one-line input: a dark rounded frame around a text field and a row of small icons at its
// right end (copy, paste, clear, show/hide password, the Caps Lock warning, a caller's warning, the
// magnifier). Search boxes handle searchQuery, which comes 200 ms after the last change of the text
// while isRealySearch holds; forms read value, limit it with maxLength and mark errors with
// showBadInput / hideBadInput; with pass the text shows as dots until the eye is toggled.
// The text is emptied whenever the field becomes visible. The copy icon never offers a password's
// text to the clipboard, which every program on the desktop can read.
Rectangle {
    id: root

    property alias placeholder: searchField.placeholderText
    property alias value: searchField.text
    property alias filter_searchField: searchField.text
    property bool showLupeIcon: true
    property bool pass: false
    property bool err: false
    property alias placeholderTextColor: searchField.placeholderTextColor
    property alias validator: searchField.validator
    property alias maximumLength: searchField.maximumLength
    property alias maxLength: searchField.maximumLength
    property bool badInput: false
    property string badInputString: ""
    property string errMessage: ""
    property string textOnActivate: ""
    property real textSize: 15 * Globals.pixelScaleFactor
    property alias disabledToolTip: dTooltip.context
    property bool isRealySearch: true
    property bool showX: true
    property bool showWarning: false
    property string warningToolTip: ""
    property bool showPasteIcon: true
    property bool showCopyIcon: false

    readonly property real _iconSize: 18 * Globals.pixelScaleFactor
    readonly property string _iconColor: String(Colors.searchBarText)
    // The room a field that takes typing keeps at its right: an icon's width and the row's spacing
    // for each icon it may show, and the row's margin.
    readonly property real _typingRoom: {
        var shown = (showCopyIcon ? 1 : 0) + (showPasteIcon ? 1 : 0) + (showX ? 1 : 0)
                    + (showWarning ? 1 : 0) + (showLupeIcon ? 1 : 0)
        return shown * (_iconSize + icons.spacing) + 15 * Globals.pixelScaleFactor
    }
    // The room of the icons the field shows now, and the row's margin.
    readonly property real _shownRoom: icons.width + (icons.width > 0 ? icons.spacing : 0) + 15 * Globals.pixelScaleFactor
    // Nothing typed (nor being composed): the placeholder shows.
    readonly property bool _empty: searchField.length === 0 && searchField.preeditText.length === 0
    // The placeholder does not fit its room and is elided: its whole text is the tooltip.
    readonly property bool placeholderElided: _empty && placeholderMetrics.advanceWidth
                                                         > searchField.width - searchField.leftPadding - searchField.rightPadding

    signal searchQuery(string query)
    signal badInputShown(string err)
    signal badInputHidden()
    signal enterDown()
    signal escDown()
    signal exlemationMarkClicked()

    function changeValueTo(what) {
        searchField.text = what
    }

    function getValue() {
        return searchField.text
    }

    function escapeDownFunc() {
        searchField.text = ""
        root.escDown()
    }

    function showBadInput(badInputDescription) {
        root.badInput = true
        root.badInputString = badInputDescription
        root.badInputShown(badInputDescription)
        root.err = true
    }

    function hideBadInput() {
        root.badInput = false
        root.badInputString = ""
        root.badInputHidden()
        root.err = false
    }

    function showTooltip(description) {
        root.badInputString = description
    }

    function hideTooltip() {
        root.badInputString = ""
    }

    function forceFocus() {
        searchField.forceActiveFocus()
        searchField.focus = true
    }

    function deFocus() {
        searchField.focus = false
    }

    function length() {
        return searchField.length
    }


    radius: 10
    color: enabled ? Colors.darkInputBG : Qt.rgba(Colors.darkInputBG.r, Colors.darkInputBG.g, Colors.darkInputBG.b, 0.3)
    border.width: 1
    border.color: err ? Colors.red : Colors.searchBarBorder
    width: 50
    height: searchField.implicitHeight

    onVisibleChanged: {
        if (visible)
            searchField.text = ""
    }

    onFilter_searchFieldChanged: {
        if (root.isRealySearch)
            searchDebouncer.input()
    }

    // The overlay of a disabled field takes its clicks and shows its tooltip. It lies over the field in
    // a popup: a child of a disabled item is disabled too and sees no pointer. A popup is not clipped
    // by the field's ancestors, so it covers only the part of the field that the nearest clipping
    // ancestor (a list, a scroll view) shows, and nothing while the field is scrolled out of it.
    property Item _clipper: null
    readonly property rect _shownPart: root.enabled ? Qt.rect(0, 0, 0, 0) : _visiblePart(x, y, width, height, parent ? parent.x : 0,
                                                    parent ? parent.y : 0, _clipper ? _clipper.width : 0,
                                                    _clipper ? _clipper.height : 0,
                                                    _clipper && _clipper.contentX !== undefined ? _clipper.contentX : 0,
                                                    _clipper && _clipper.contentY !== undefined ? _clipper.contentY : 0)

    // The arguments only make the binding above follow moves and scrolling.
    function _visiblePart() {
        if (!_clipper)
            return Qt.rect(0, 0, root.width, root.height)
        var origin = _clipper.mapToItem(root, 0, 0)
        var left = Math.max(0, origin.x)
        var top = Math.max(0, origin.y)
        var right = Math.min(root.width, origin.x + _clipper.width)
        var bottom = Math.min(root.height, origin.y + _clipper.height)
        return Qt.rect(left, top, Math.max(0, right - left), Math.max(0, bottom - top))
    }

    function _findClipper() {
        for (var item = root.parent; item; item = item.parent) {
            if (item.clip)
                return item
        }
        return null
    }

    onParentChanged: _clipper = _findClipper()
    Component.onCompleted: _clipper = _findClipper()

    KtQuickPopup {
        id: disabledLayer
        objectName: "disabledLayer"
        x: root._shownPart.x
        y: root._shownPart.y
        z: 5000
        width: root._shownPart.width
        height: root._shownPart.height
        padding: 0
        clip: true
        background: Item {}
        closePolicy: KtQuickPopup.NoAutoClose
        visible: !root.enabled && root.visible && width > 0 && height > 0

        // As large as the field, so that the tooltip finds the mouse in the field's coordinates.
        MakeClickable {
            id: disabledMA
            objectName: "disabledMA"
            target: null
            x: -root._shownPart.x
            y: -root._shownPart.y
            width: root.width
            height: root.height
            enabled: disabledLayer.visible
            visible: enabled
        }
    }

    KtTooltip {
        id: dTooltip
        objectName: "dTooltip"
        anchorTo: root
        showCondition: disabledMA.containsMouse
        direction: onTheMouse
        myMouse: disabledMA
        context: ""
    }

    FocusScope {
        anchors.fill: parent

        KtTextInput {
            id: searchField
            objectName: "searchField"
            anchors.fill: parent
            anchors.leftMargin: 5 * Globals.pixelScaleFactor
            // While the field takes typing its text ends at one place whichever icons come and go
            // with the text or the clipboard: a password's room is its field's own, any other field
            // keeps room for each icon it may show (not for those it never shows), so that an EVM
            // address with its "0x" fits the send form's recipient. A read-only field, whose text
            // neither moves nor scrolls for the user, keeps room only for the icons it shows, and so
            // does an empty one: its placeholder reaches the icons that show.
            anchors.rightMargin: !root.enabled ? root._shownRoom
                               : root.pass ? showPasswordButton.width + xpaste.width + xChar.width + lupa.width
                                             + 15 * Globals.pixelScaleFactor
                               : root._empty ? root._shownRoom : root._typingRoom
            text: ""
            placeholderText: ""
            clip: true
            // The text and the placeholder in the interface's face, as every other text.
            font.family: Style.monte.name
            font.bold: false
            color: root.enabled ? Colors.white : Colors.disabled
            placeholderTextColor: Colors.disabled
            font.pixelSize: Math.trunc(root.textSize)
            selectByMouse: true
            maximumLength: 512
            echoMode: root.pass && !showPasswordButton.isActive ? TextInput.Password : TextInput.Normal
            readOnly: false

            Keys.onEnterPressed: function (event) {
                event.accepted = true
                root.enterDown()
            }
            Keys.onReturnPressed: function (event) {
                event.accepted = true
                root.enterDown()
            }
            Keys.onEscapePressed: function (event) {
                event.accepted = true
                root.escapeDownFunc()
            }
        }
    }

    TextMetrics {
        id: placeholderMetrics
        font: searchField.font
        text: searchField.placeholderText
    }

    HoverHandler {
        id: fieldHover
    }

    KtTooltip {
        id: placeholderTooltip
        objectName: "placeholderTooltip"
        anchorTo: root
        direction: topDirection
        showCondition: fieldHover.hovered && root.placeholderElided && root.visible
        context: Globals.escapedPlainText(searchField.placeholderText)
    }

    Debounce {
        id: searchDebouncer
        interval: 200
        onOutput: root.searchQuery(searchField.text)
    }

    Row {
        id: icons
        objectName: "icons"
        anchors.right: parent.right
        anchors.rightMargin: 15 * Globals.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7

        Image {
            id: xcopy
            objectName: "xcopy"
            z: 5001
            // A password's text never goes to the clipboard.
            visible: root.showCopyIcon && !root.pass
            width: root._iconSize
            height: root._iconSize
            sourceSize: Qt.size(root._iconSize, root._iconSize)
            source: "image://icons/copy#" + root._iconColor

            MakeClickable {
                id: copyMouse
                objectName: "copyMouse"
                onClicked: {
                    if (!root.pass)
                        KtApplication.clipboard = searchField.text
                }
            }
            KtTooltip {
                anchorTo: copyMouse
                direction: topDirection
                showCondition: copyMouse.containsMouse
                context: qsTr("Copy")
            }
        }

        Image {
            id: xpaste
            objectName: "xpaste"
            visible: root.enabled && KtApplication.clipboard !== "" && root.showPasteIcon
            width: root._iconSize
            height: root._iconSize
            sourceSize: Qt.size(root._iconSize, root._iconSize)
            source: "image://icons/paste#" + root._iconColor

            MakeClickable {
                id: pasteMouse
                objectName: "pasteMouse"
                z: 1
                onClicked: searchField.text = KtApplication.clipboard
            }
            KtTooltip {
                anchorTo: pasteMouse
                direction: topDirection
                showCondition: pasteMouse.containsMouse
                context: qsTr("Paste")
            }
        }

        Image {
            id: xChar
            objectName: "xChar"
            visible: searchField.text !== "" && root.enabled && root.showX
            width: root._iconSize
            height: root._iconSize
            sourceSize: Qt.size(root._iconSize, root._iconSize)
            source: "image://icons/x#" + root._iconColor

            MakeClickable {
                id: xCharMouse
                objectName: "xCharMouse"
                target: xChar
                onClicked: searchField.text = ""
            }
            KtTooltip {
                anchorTo: xCharMouse
                direction: topDirection
                showCondition: xCharMouse.containsMouse
                context: qsTr("Clear")
            }
        }

        Image {
            id: showPasswordButton
            objectName: "showPasswordButton"
            property bool isActive: false
            visible: root.pass
            width: 25 * Globals.pixelScaleFactor
            height: root._iconSize
            sourceSize: Qt.size(25 * Globals.pixelScaleFactor, root._iconSize)
            source: (isActive ? "image://icons/visible#" : "image://icons/hidden#") + root._iconColor

            MakeClickable {
                id: visMouse
                objectName: "visMouse"
                target: showPasswordButton
                onClicked: showPasswordButton.isActive = !showPasswordButton.isActive
            }
            KtTooltip {
                objectName: "visTooltip"
                anchorTo: visMouse
                direction: topDirection
                showCondition: visMouse.containsMouse
                context: showPasswordButton.isActive ? qsTr("Hide password") : qsTr("Show password")
            }
        }

        Text {
            id: capsLockIndicator
            objectName: "capsLockIndicator"
            visible: searchField.capsLock && root.pass
            text: "\uf071"
            font.family: Style.faSolid.font.family
            font.weight: Style.faSolid.font.weight
            font.pixelSize: Math.trunc(root._iconSize)
            color: Colors.yellow
            width: root._iconSize
            height: root._iconSize

            MouseArea {
                id: capsLockIndicatorMouse
                objectName: "capsLockIndicatorMouse"
                anchors.fill: parent
                hoverEnabled: true
                z: 1
                onClicked: root.exlemationMarkClicked()
            }
            KtTooltip {
                anchorTo: capsLockIndicator
                direction: topDirection
                showCondition: capsLockIndicatorMouse.containsMouse
                context: qsTr("Caps lock is on")
            }
        }

        Text {
            id: warningItem
            objectName: "warningItem"
            visible: root.showWarning
            text: "\uf071"
            font.family: Style.faSolid.font.family
            font.weight: Style.faSolid.font.weight
            font.pixelSize: Math.trunc(root._iconSize)
            color: Colors.yellow
            width: root._iconSize
            height: root._iconSize

            MakeClickable {
                id: warningMouse
                objectName: "warningMouse"
                z: 1
                onClicked: root.exlemationMarkClicked()
            }
            KtTooltip {
                anchorTo: warningItem
                direction: topDirection
                showCondition: warningMouse.containsMouse
                context: root.warningToolTip
            }
        }

        Image {
            id: lupa
            objectName: "lupa"
            visible: root.showLupeIcon
            sourceSize: Qt.size(root._iconSize, root._iconSize)
            source: "image://icons/search#" + root._iconColor
        }
    }
}
