import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The scrolling container of screens and long texts: the module's thin bars, the content narrowed by
// scrollBarOffset while the vertical bar shows (callers lay their content out to contentWidth), the
// arrow keys step the vertical bar, and showing or hiding the view scrolls it back to the top.
KtQuickScrollView {
    id: control

    readonly property int scrollBarOffset: KtApplication.isMobile() ? 5 : 20

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    clip: false
    contentWidth: scroll.policy === T.ScrollBar.AlwaysOn ? availableWidth - scrollBarOffset : availableWidth

    // Without anchors (mobile) the bars would sit just outside the view; on the desktop their anchors
    // win and put them along the right and bottom edges, also when the view is mirrored.
    T.ScrollBar.vertical: KtScrollBar {
        id: scroll
        parent: control
        x: control.mirrored ? -width - control.scrollBarOffset : control.width + control.scrollBarOffset
        y: control.topPadding
        height: control.availableHeight
    }

    T.ScrollBar.horizontal: KtScrollBarHorizontal {
        parent: control
        active: false
        policy: control.contentWidth > control.width ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        x: control.leftPadding
        y: control.height + control.scrollBarOffset
        width: control.availableWidth
    }

    Keys.onUpPressed: scroll.decrease()
    Keys.onDownPressed: scroll.increase()

    onVisibleChanged: scroll.position = 0
}
