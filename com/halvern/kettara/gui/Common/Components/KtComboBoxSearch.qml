import QtQuick
import com.halvern.kettara

// The search field a combo box lays over its text while its list is open: every change of the text
// is reported by searchQuery(query); it empties itself whenever it is shown or hidden and, unless
// autoFocus is false, takes the keyboard focus when shown.
Rectangle {
    id: root

    property bool err: false
    property bool autoFocus: true

    signal searchQuery(string query)

    radius: 10
    color: enabled ? Colors.inputBG : Qt.rgba(Colors.inputBG.r, Colors.inputBG.g, Colors.inputBG.b, 0.3)
    border.width: 1
    border.color: err ? Colors.red : Colors.searchBarBorder

    KtTextField {
        id: inText
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        selectByMouse: true
        readOnly: false
        hoverEnabled: true
        color: Colors.white
        font.pixelSize: Math.trunc(14 * Globals.pixelScaleFactor)
        font.family: Style.monte.name
        placeholderText: qsTr("Type here to search")
        placeholderTextColor: Colors.disabled
        background: Item {}

        onTextChanged: root.searchQuery(text)
        onVisibleChanged: {
            text = ""
            if (visible && root.autoFocus) {
                focus = true
                forceActiveFocus()
            }
        }
    }
}
