import QtQuick
import com.halvern.kettara

// The interface's text in the regular face: the face its loader registered, the size scaled by the
// user's text zoom (truncated to whole pixels), plain text in the theme's white unless the caller says
// otherwise.
Text {
    id: root

    property real pixelSize: 18
    // The font's own flags: no binding to create with each text (there are hundreds of them), and a
    // caller's font.bold or font.italic is the same setting.
    property alias italic: root.font.italic
    property alias bold: root.font.bold

    // The family alone: at the text's own weight it resolves to the regular face. The loader's weight
    // or style name bound here would pin that face and undo a caller's bold (font.bold or bold).
    font.family: Style.monte.font.family
    font.pixelSize: Math.trunc(pixelSize * Globals.pixelScaleFactor)
    textFormat: Text.PlainText
    renderType: Text.NativeRendering
    renderTypeQuality: Text.VeryHighRenderTypeQuality
    color: Colors.white
}
