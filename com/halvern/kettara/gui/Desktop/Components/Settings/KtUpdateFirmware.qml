import QtQuick
import com.halvern.kettara

// The firmware update page: the selected device's firmware and the check button. A check started
// here is not repeated until it is answered; with Alt held the button asks for a firmware file
// instead (openFileDialog), without a check.
Item {
    id: root

    signal openFileDialog()

    function check() {
        if (Globals.showUpToDateOnFirmwareUpdateCheck)
            return
        if ((KtApplication.keyboardModifiers() & Qt.AltModifier) !== 0) {
            root.openFileDialog()
            return
        }
        Globals.showUpToDateOnFirmwareUpdateCheck = true
        Globals.logIfDebug("CHECKING UPDATE FOR:" + KtInfo.UC_firmware)
        KtApplication.updateCheck(KtInfo.UC_firmware)
    }

    anchors.fill: parent
    anchors.margins: 40

    KtUpdatePage {
        versionText: qsTr("Current device firmware: %1").arg(
                         Globals.parseVersion(KtDevices.dataFromRow(KtDevices.findById(Globals.selectedDevice), "version")))
        buttonTitle: qsTr("Check for firmware update")
        onChecked: root.check()
    }
}
