import QtQuick
import com.halvern.kettara

// The stand-in of a popup whose own screen is not written yet: it registers under its popup id like
// the finished popups, shows the request's title and body, and keeps the configuration of its last
// show in lastConfig (the keys of the configuration record that the request set). It answers every
// request as a cancel (its close callback), never with the request's query as a result, and its one
// button closes it even when the request asked for a popup that cannot be closed.
KtPopup {
    id: popup

    property string registryId: ""
    property var lastConfig: null

    function beforeShow() {
        var seen = {}
        for (var i = 0; i < popup._configKeys.length; ++i)
            seen[popup._configKeys[i]] = popup[popup._configKeys[i]]
        popup.lastConfig = seen
        return true
    }

    Component.onCompleted: Globals.popupAvailable(popup.registryId, popup)

    PopupTitle {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    PopupBodyText {
        id: body
        popupRoot: popup
        bodyText: popup.bodyText
        width: parent.width / 1.2
        color: Colors.white
        pixelSize: 20
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
    }

    PopupFooter {
        popupRoot: popup
        anchors.top: body.bottom

        PopupStandardButton {
            objectName: "placeholderClose"
            btnText: qsTr("Close")
            onClicked: {
                popup.closable = true
                popup.actionCancel()
            }
        }
    }
}
