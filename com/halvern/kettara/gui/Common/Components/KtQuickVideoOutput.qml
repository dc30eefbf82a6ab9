import QtQuick
import QtMultimedia

// The camera picture of the QR reader: Qt Multimedia's video output under the module's name. Its
// videoSink is the sink the reader's filter takes frames from.
VideoOutput {
}
