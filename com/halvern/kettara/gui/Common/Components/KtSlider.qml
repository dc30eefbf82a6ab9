import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// A labelled horizontal slider on a rounded field: the lower bound, the track with its round handle,
// the upper bound and the value text (a number, or an amount of the selected fiat currency, after
// rightText). valChanged reports the settled value, rounded to two decimals, 300 ms after the last
// change; a click on the value text calls lambda(), which an instance may redefine.
Rectangle {
    id: root

    enum SliderType {
        String,
        Fiat
    }

    property alias from: control.from
    property alias low: control.from
    property alias to: control.to
    property alias high: control.to
    property alias value: control.value
    property alias current: control.value
    property alias stepSize: control.stepSize
    property alias step: control.stepSize
    property string rightText: ""
    property int sliderType: KtSlider.SliderType.String
    property int decimals: 2

    signal valChanged(real value)

    // What a click on the value text does: nothing unless an instance says otherwise.
    function lambda() {
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: Colors.inputBG
    radius: 9

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 5

        VorevOvov {
            id: leftBar
            text: root.low.toFixed(root.decimals)
            color: Colors.amountFiat
            pixelSize: 10
            verticalAlignment: Text.AlignVCenter
            Layout.alignment: Qt.AlignVCenter
        }

        KtQuickSlider {
            id: control

            from: 0
            to: 100
            value: 50
            Layout.preferredHeight: root.height
            Layout.fillWidth: true

            onValueChanged: replay.input()

            Debounce {
                id: replay
                interval: 300
                onOutput: root.valChanged(Number(control.value.toFixed(2)))
            }

            handle: Rectangle {
                x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
                y: control.topPadding + control.availableHeight / 2 - height / 2
                implicitWidth: 16
                implicitHeight: 16
                radius: width / 2
                color: Colors.sliderHandleColor
            }

            background: Rectangle {
                x: control.leftPadding
                y: control.topPadding + control.availableHeight / 2 - height / 2
                implicitWidth: control.width
                implicitHeight: 1
                width: control.availableWidth
                height: implicitHeight
                radius: 2
                color: Colors.progressBarBG

                Rectangle {
                    width: control.visualPosition * parent.width
                    height: parent.height
                    radius: 2
                    color: Colors.menuMouseHover
                }
            }
        }

        VorevOvov {
            id: rightBar
            text: root.high.toFixed(root.decimals)
            color: Colors.amountFiat
            pixelSize: 10
            verticalAlignment: Text.AlignVCenter
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            Layout.preferredWidth: 5
        }

        VorevOvov {
            id: debugData
            text: root.sliderType === KtSlider.SliderType.String
                  ? root.rightText + root.value.toFixed(root.decimals)
                  : root.rightText + KtFiatCurrencies.valueWithSymbol(Number(root.value.toFixed(root.decimals)))
            color: Colors.amount
            pixelSize: 10
            verticalAlignment: Text.AlignVCenter
            Layout.alignment: Qt.AlignVCenter

            MakeClickable {
                onClicked: root.lambda()
            }
        }
    }
}
