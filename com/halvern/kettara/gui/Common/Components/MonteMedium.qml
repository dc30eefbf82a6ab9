import QtQuick
import com.halvern.kettara

// The interface's text in the medium face: the face its loader registered, the size scaled by the
// user's text zoom (truncated to whole pixels), plain text in the theme's white unless the caller says
// otherwise. The root holds the design size and the plain format and native rendering.
KtQuickText {
    id: root

    font.family: Style.monteMedium.font.family
    font.weight: Style.monteMedium.font.weight
    font.styleName: Style.monteMedium.font.styleName
    font.pixelSize: Math.trunc(pixelSize * Globals.pixelScaleFactor)
    color: Colors.white
}
