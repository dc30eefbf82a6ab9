import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The thin vertical bar of lists and scroll views: shown, and always fully drawn, exactly while the
// parent's content is taller than the bar; on the desktop it lies along the parent's right edge over
// its full height, 5 pixels wide, without arrow buttons.
KtQuickScrollBar {
    id: control

    active: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    // A parent without a content height compares undefined, which is false: the bar stays hidden.
    policy: parent && parent.contentHeight > height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    hoverEnabled: true
    orientation: Qt.Vertical
    minimumSize: 0.04
    opacity: 0.8
    position: 0
    palette.window: Colors.transparent

    contentItem: Rectangle {
        color: Colors.scrollBar
        radius: width / 2
    }

    background: Rectangle {
        color: Colors.scrollBarBGColor
        radius: width / 2
    }

    __decreaseVisual.indicator: Item {}
    __increaseVisual.indicator: Item {}

    anchors.top: KtApplication.isMobile() ? undefined : parent.top
    anchors.bottom: KtApplication.isMobile() ? undefined : parent.bottom
    anchors.right: KtApplication.isMobile() ? undefined : parent.right

    width: 5
}
