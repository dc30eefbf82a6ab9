import QtQuick
import com.halvern.kettara

// The interface's text in the regular face: the face its loader registered, the size scaled by the
// user's text zoom (truncated to whole pixels), plain text in the theme's white unless the caller says
// otherwise.
Text {
    id: root

    property real pixelSize: 18
    property bool italic: false
    property bool bold: false

    font.family: Style.monte.font.family
    // The regular face's weight is the text's own: bound here, it would be applied after a caller's
    // font.bold and undo it.
    font.styleName: Style.monte.font.styleName
    font.italic: italic
    font.bold: bold
    font.pixelSize: Math.trunc(pixelSize * Globals.pixelScaleFactor)
    textFormat: Text.PlainText
    renderType: Text.NativeRendering
    renderTypeQuality: Text.VeryHighRenderTypeQuality
    color: Colors.white
}
