import QtQuick
import com.halvern.kettara

// One page at a time from a row (or column) of pages: a flick ends on exactly one page and never
// beyond the first or last, a new currentIndex slides its page to the origin in 250 ms, and flicks
// are capped at four view lengths a second.
KtQuickSwipeView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    contentItem: ListView {
        id: pages

        // Every page as large as the view.
        function fitPages() {
            for (var i = 0; i < control.count; ++i) {
                var page = control.itemAt(i)
                if (page) {
                    page.width = pages.width
                    page.height = pages.height
                }
            }
        }

        onWidthChanged: fitPages()
        onHeightChanged: fitPages()
        onCountChanged: fitPages()

        model: control.contentModel
        interactive: control.interactive
        currentIndex: control.currentIndex
        focus: control.focus

        spacing: control.spacing
        orientation: control.orientation
        // The view places only the pages it holds (those in view and within the cache); one it
        // never held would stay at the origin, drawn over the first. The cache holds them all.
        cacheBuffer: Math.max(0, control.count * ((orientation === ListView.Horizontal ? width : height) + spacing))
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds

        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: 0
        highlightMoveDuration: 250
        maximumFlickVelocity: 4 * (control.orientation === Qt.Horizontal ? width : height)
    }
}
