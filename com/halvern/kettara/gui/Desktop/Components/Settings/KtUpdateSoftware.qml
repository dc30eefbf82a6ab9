import QtQuick
import com.halvern.kettara

// The application update page: the program's version and the check button; every click checks.
// With Alt held the check names the version just below the installed one, so the current release
// is offered again.
Item {
    id: root

    function check() {
        Globals.showUpToDateOnSoftwareUpdateCheck = true
        if ((KtApplication.keyboardModifiers() & Qt.AltModifier) !== 0)
            KtApplication.updateCheck(KtInfo.UC_app,
                                      Globals.previousVersion(Globals.stringToVersion(Globals.parseAppVersion(Globals.version))))
        else
            KtApplication.updateCheck(KtInfo.UC_app)
    }

    anchors.fill: parent
    anchors.margins: 40

    KtUpdatePage {
        versionText: qsTr("Current application version: %1").arg(Globals.parseAppVersion(Globals.version))
        buttonTitle: qsTr("Check for software update")
        onChecked: root.check()
    }
}
