import QtQuick
import com.halvern.kettara

// Slides shown one at a time, each an optional quotation ("qoute") and signature above a picture
// ("image"), with a row of dots below the component that marks the current slide and selects one
// when clicked. While animated it moves on every interval ms and wraps after the last slide.
// The clock runs only while a move can be seen: the slider shown, its window neither hidden nor
// minimized, and more than one slide.
Item {
    id: root

    property var qoutes: []
    property bool animated: true
    property bool showPageIndicator: true
    property alias interval: stevec.interval
    readonly property alias ticking: stevec.running
    readonly property bool _seen: root.visible && root.Window.window !== null
                                  && root.Window.visibility !== Window.Hidden
                                  && root.Window.visibility !== Window.Minimized

    KtSwipeView {
        id: slider
        width: root.width
        height: root.height
        clip: true
        currentIndex: pageIndicator.currentIndex

        Repeater {
            model: root.qoutes

            Item {
                id: del
                required property var modelData
                required property int index
                readonly property string _qoute: modelData && modelData.qoute ? modelData.qoute : ""
                readonly property string _signature: modelData && modelData.signature ? modelData.signature : ""
                width: slider.width
                height: slider.height

                Column {
                    id: textQuotes
                    anchors.horizontalCenter: parent.horizontalCenter

                    VorevOvov {
                        id: quo
                        text: del._qoute
                        pixelSize: 40
                        color: Colors.black
                        anchors.right: parent.right
                        height: del._qoute !== "" ? 40 * Globals.pixelScaleFactor : 0
                        visible: del._qoute !== ""
                    }

                    MonteThin {
                        id: sig
                        text: del._signature !== "" ? "-" + del._signature : ""
                        pixelSize: 20
                        color: Colors.black
                        italic: true
                        anchors.right: parent.right
                        height: del._signature !== "" ? 20 * Globals.pixelScaleFactor : 0
                        visible: del._signature !== ""
                    }
                }

                Image {
                    anchors.top: textQuotes.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: del.width
                    height: del.height - quo.height - sig.height
                    source: del.modelData && del.modelData.image ? del.modelData.image : ""
                    fillMode: Image.PreserveAspectFit
                    // The first slide's picture is in the first frame: it is read as it is stored
                    // (scaling it as it is read takes about three times as long) and drawn at the size
                    // shown. The others are read on a thread of their own meanwhile, at the height
                    // they are shown at (keeping their shape), so that neither they nor their
                    // textures hold pixels the slide never shows.
                    sourceSize: del.index !== 0 ? Qt.size(0, Math.ceil(height)) : undefined
                    asynchronous: del.index !== 0
                }
            }
        }
    }

    Row {
        id: pageIndicator
        property int currentIndex: 0
        property int count: slider.count
        anchors.top: slider.bottom
        anchors.topMargin: 20
        x: (root.width - width) / 2
        spacing: 16
        visible: root.showPageIndicator

        onVisibleChanged: currentIndex = 0

        Repeater {
            model: root.qoutes

            Rectangle {
                id: dot
                required property int index
                width: 15
                height: width
                radius: width / 2
                color: dot.index === pageIndicator.currentIndex ? Colors.white : "#BFD4FC"

                MakeClickable {
                    onClicked: pageIndicator.currentIndex = dot.index
                }
            }
        }
    }

    Timer {
        id: stevec
        interval: 5000
        repeat: true
        running: root.animated && root._seen && pageIndicator.count > 1
        onTriggered: {
            // With no slides there is nothing to move to.
            if (pageIndicator.count <= 0)
                return
            var n = pageIndicator.currentIndex
            pageIndicator.currentIndex = n >= pageIndicator.count - 1 ? 0 : n + 1
        }
    }

    onAnimatedChanged: {
        if (!animated)
            pageIndicator.currentIndex = 0
    }
}
