import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// A row of tabs of which at most one is selected. The user wires each tab's click to selected(i);
// the control only tells the tabs (their bool selected) and keeps selectedIndex. Positions count
// hidden tabs. After a language switch the control follows the row's exact width.
Item {
    id: root

    default property alias contents: container.children
    property int defaultHeight: Math.trunc(container.height) || 0
    property int defaultWidth: Math.trunc(container.width) || 0
    property color tabBgColor: Colors.transparent
    property int selectedIndex: -1
    property bool animationEnabled: true

    function selected(i) {
        if (root.selectedIndex !== -1)
            container.children[root.selectedIndex].selected = false
        root.selectedIndex = i
        container.children[i].selected = true
    }

    function _placeScroller() {
        if (root.selectedIndex < 0)
            return
        var tab = container.children[root.selectedIndex]
        scroller.x = tab.x
        scroller.width = tab.width
    }

    width: defaultWidth
    height: defaultHeight
    onSelectedIndexChanged: root._placeScroller()

    Rectangle {
        id: inertBg
        anchors.fill: parent
        z: -2
        radius: 5
        color: Colors.transparent
    }

    // The selection highlight: it follows the selected tab but is never shown.
    Rectangle {
        id: scroller
        visible: false
        radius: 5
        color: root.tabBgColor
        height: root.defaultHeight
        anchors.verticalCenter: parent.verticalCenter
        width: 0
        Behavior on x {
            enabled: root.animationEnabled
            NumberAnimation { duration: 300 * AppSettings.animationSpeedMultiplier; easing.type: Easing.InOutQuart }
        }
        Behavior on width {
            enabled: root.animationEnabled
            NumberAnimation { duration: 300 * AppSettings.animationSpeedMultiplier; easing.type: Easing.InOutQuart }
        }
    }

    RowLayout {
        id: container
        spacing: -5
    }

    Connections {
        target: AppSettings
        function onAfterLanguageSwitch() {
            root.width = Qt.binding(function() { return container.width })
            root._placeScroller()
        }
    }
}
