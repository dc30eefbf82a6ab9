import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The thin horizontal bar: shown exactly while the parent's content is wider than the bar, along the
// parent's bottom edge over its full width, 5 pixels high, without arrow buttons.
KtQuickScrollBar {
    id: control

    active: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    policy: parent && parent.contentWidth > width ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    hoverEnabled: true
    orientation: Qt.Horizontal
    minimumSize: 0.04
    palette.window: Colors.transparent

    contentItem: Rectangle {
        color: Colors.scrollBar
        radius: height / 2
    }

    background: Rectangle {
        color: Colors.scrollBarBGColor
        radius: height / 2
    }

    __decreaseVisual.indicator: Item {}
    __increaseVisual.indicator: Item {}

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom

    height: 5
}
