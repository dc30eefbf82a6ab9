import QtQuick
import com.halvern.kettara

// A picture from outside the program (an NFT's, a connected site's icon) in a frame with rounded
// corners, with a spinner while it loads and an optional gradient ring over its edge. Only https: and
// qrc: addresses are loaded. A picture that fails, or an address of another kind, logs one warning
// and shows errorImagePlaceholder instead; a placeholder that fails too logs once more and leaves the
// frame empty.
Item {
    id: root

    property url imageURL: ""
    property alias source: root.imageURL
    property int borderRadius: 20
    property alias borderWidth: imageSource.borderWidth
    property alias borderGradient: imageSource.borderGradient
    property bool fitImage: true
    property alias color: bkgrnd.color
    property string errorImagePlaceholder: "qrc:/Common/Images/Zimble2.png"
    property bool busy: imgSource.status === Image.Loading
    property alias iconHeight: imgSource.sourceSize.height
    property alias iconWidth: imgSource.sourceSize.width

    // Set while the address shown is the placeholder, which is tried once.
    property bool _onPlaceholder: false
    property bool _replacing: false

    function _allowed(address) {
        var text = String(address).toLowerCase()
        return text.startsWith("https:") || text.startsWith("qrc:")
    }

    function _fail(address) {
        KtApplication.debugLog(KtInfo.DL_Warning, "NFT or Image load - SSL handshake failed for URL: " + address)
        var placeholderNext = !_onPlaceholder
        _onPlaceholder = true
        _replacing = true
        imageURL = ""
        if (placeholderNext)
            imageURL = errorImagePlaceholder
        _replacing = false
    }

    onImageURLChanged: {
        if (!_replacing)
            _onPlaceholder = false
        var address = imageURL.toString()
        if (address !== "" && !_allowed(address))
            _fail(address)
    }

    Rectangle {
        id: bkgrnd
        anchors.fill: parent
        radius: root.borderRadius
        color: Colors.transparent
        z: imageSource.z - 2
    }

    KtRectangle {
        id: imageSource
        anchors.fill: parent
        radius: root.borderRadius
        borderWidth: 0
        color: Colors.transparent
        borderGradient: Gradient {
            GradientStop { position: 0.0; color: "#00B9F2" }
            GradientStop { position: 1.0; color: Colors.accent }
        }
        clip: true
        // Drawn through a layer only while it has a ring: without one it shows nothing.
        layer.enabled: borderWidth > 0
    }

    Image {
        id: imgSource
        anchors.fill: parent
        fillMode: root.fitImage ? Image.PreserveAspectCrop : Image.PreserveAspectFit
        // Drawn by the effect below, with its corners cut.
        visible: false
        source: root._allowed(root.imageURL) ? root.imageURL : ""
        onStatusChanged: {
            if (status === Image.Error)
                root._fail(source.toString())
        }
    }

    KtRoundedImageEffect {
        id: opM
        anchors.fill: parent
        source: imgSource
        radius: root.borderRadius
        z: imageSource.z - 1
        // Only a loaded picture is drawn: without one there is nothing to show.
        visible: imgSource.status === Image.Ready
    }

    KtBusyIndicator {
        id: indicator
        anchors.centerIn: parent
        size: Math.trunc(root.height * 0.75)
        isBusy: root.busy || imgSource.status === Image.Loading
        visible: root.busy || imgSource.status === Image.Loading
    }
}
