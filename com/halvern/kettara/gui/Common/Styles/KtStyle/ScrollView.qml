import QtQuick
import QtQuick.Templates as T

// The style's scroll view: the style's bars just outside the right and bottom edges (scrollBarOffset
// beyond them), shown while the content is taller or wider than the view, which does not clip them.
T.ScrollView {
    id: control

    property int scrollBarOffset: 5

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    clip: false

    T.ScrollBar.vertical: ScrollBar {
        parent: control
        x: control.mirrored ? -width - control.scrollBarOffset : control.width + control.scrollBarOffset
        y: control.topPadding
        height: control.availableHeight
        policy: control.contentHeight > control.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    }

    T.ScrollBar.horizontal: ScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height + control.scrollBarOffset
        width: control.availableWidth
        policy: control.contentWidth > control.width ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    }
}
