import QtQuick
import com.halvern.kettara

// The interface's text in the regular face: the face its loader registered, the size scaled by the
// user's text zoom (truncated to whole pixels), plain text in the theme's white unless the caller says
// otherwise. The root holds the design size, the italic and bold flags (the font's own, so a caller's
// font.bold or font.italic is the same setting) and the plain format and native rendering.
KtQuickRegularText {
    id: root

    // The family alone: at the text's own weight it resolves to the regular face. The loader's weight
    // or style name bound here would pin that face and undo a caller's bold (font.bold or bold).
    font.family: Style.monte.font.family
    font.pixelSize: Math.trunc(pixelSize * Globals.pixelScaleFactor)
    color: Colors.white
}
