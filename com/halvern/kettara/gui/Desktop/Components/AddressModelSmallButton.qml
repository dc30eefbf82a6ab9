import QtQuick

// The small standard button: the paper-plane glyph alone, content + 37 wide.
StandardButton {
    btnText: ""
    widthPadding: 25
    heightPadding: 9
    pointSize: 9
}
