import QtQuick
import QtQuick.Templates as T
import com.halvern.kettara

// The grid of the device-data QR codes of the "mobileQr" image store, three 245-wide columns, two
// rows in view: each code on a tile whose margin is its quiet zone, with its label under it. Every
// successful generation (whoever asked for it) replaces all tiles; a failed or empty one sets
// numItems to 0 and leaves the tiles as they were.
GridView {
    id: grid

    property int numItems: 0
    property var imagesModel: []
    property color tileColor: "white"
    property bool imageCache: true
    property real labelSpacing: 0
    property color labelColor: "black"
    property real labelSize: 18
    // The label of the code at index (from 0).
    property var labelText: function(index) { return "" }

    function refreshImages() {
        grid.model = null
        var images = []
        for (var i = 0; i < grid.numItems; ++i)
            images.push({ "povezava": "image://mobileQr/" + i })
        grid.imagesModel = images
        grid.model = grid.imagesModel
    }

    height: 600
    cellWidth: 245
    cellHeight: 260
    clip: true
    model: grid.imagesModel

    T.ScrollBar.vertical: KtScrollBar {}

    populate: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 1000 }
    }

    delegate: Column {
        id: cell

        required property int index
        property bool fitImage: true

        spacing: grid.labelSpacing

        Rectangle {
            width: 218
            height: 218
            anchors.horizontalCenter: parent.horizontalCenter
            color: grid.tileColor

            Image {
                objectName: "codeImage"
                anchors.fill: parent
                anchors.margins: 10
                source: grid.imagesModel[cell.index] && grid.imagesModel[cell.index].povezava
                        ? grid.imagesModel[cell.index].povezava : ""
                cache: grid.imageCache
                smooth: false
                fillMode: cell.fitImage ? Image.PreserveAspectCrop : Image.PreserveAspectFit
            }
        }

        VorevOvov {
            objectName: "codeLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            pixelSize: grid.labelSize
            color: grid.labelColor
            text: grid.labelText(cell.index)
        }
    }

    Connections {
        target: KtApplication
        function onMobileQrFinished(err, numImages) {
            if (err !== KtInfo.EC_NO_ERROR || numImages === 0) {
                grid.numItems = 0
                return
            }
            grid.numItems = numImages
            grid.refreshImages()
        }
    }
}
