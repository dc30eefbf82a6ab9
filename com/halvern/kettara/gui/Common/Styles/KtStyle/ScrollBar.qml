import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The style's scroll bar: flat, in the theme's colours, shown while its policy is not AlwaysOff, the
// handle never shorter than the bar is thick.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    visible: policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    palette.window: Colors.transparent

    contentItem: Rectangle {
        implicitWidth: 5
        implicitHeight: 5
        radius: width / 2
        color: Colors.scrollBar
        opacity: 0.75
    }

    background: Rectangle {
        color: Colors.scrollBarBGColor
        radius: width / 2
    }
}
