import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// A vertical scroll bar standing outside its list: its top-left corner at the list's top-right
// corner, shown while the list's content is taller than the list, and the list's own vertical scroll
// bar once created, so the two move each other. Its look (content item, background) and size come
// from its user. Without a target it does nothing.
KtQuickScrollBar {
    id: bar

    property ListView target: null

    function _attach() {
        if (bar.target)
            bar.target.T.ScrollBar.vertical = bar
    }

    active: true
    anchors.top: target ? target.top : undefined
    anchors.left: target ? target.right : undefined
    opacity: 0.2

    // The policy is of a later revision than the scroll bar's registration shows QML: bound through
    // the property's name.
    Binding {
        target: bar
        property: "policy"
        value: bar.target && bar.target.contentHeight > bar.target.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    }

    Component.onCompleted: _attach()
}
