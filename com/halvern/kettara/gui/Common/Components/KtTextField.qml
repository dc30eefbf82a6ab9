import QtQuick
import com.halvern.kettara

// The base single-line text field: padding 6 (10 on the left), the window palette's colours, the text
// centred vertically, a placeholder inside the padding and a square frame that thickens and takes the
// highlight colour while the field has active focus. Fields that draw their own frame replace the
// background; with a background of no implicit width the field's width follows its text.
KtQuickTextField {
    id: control

    implicitWidth: (implicitBackgroundWidth + leftInset + rightInset)
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 6
    leftPadding: padding + 4

    color: control.palette.text
    selectionColor: control.palette.highlight
    selectedTextColor: control.palette.highlightedText
    placeholderTextColor: control.palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter

    KtQuickPlaceholderText {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        // Hidden by text, by text being composed, and while a centred field has the focus.
        visible: control.length === 0 && control.preeditText.length === 0
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        color: control.palette.base
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? control.palette.highlight : control.palette.mid
    }
}
