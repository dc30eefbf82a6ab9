import QtQuick
import com.halvern.kettara

// The standard click area: covers its target (the parent unless told), tracks hovering, shows the
// pointing hand while it can be clicked (the root's rule, which a caller's cursorShape replaces), and
// lets clicks it does not accept go on to the areas below.
KtQuickMouseArea {
    id: mouseArea

    anchors.fill: target
    hoverEnabled: true
    propagateComposedEvents: true
}
