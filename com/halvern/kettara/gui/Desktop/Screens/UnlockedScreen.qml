import QtQuick
import com.halvern.kettara

// The main screen under the locked screen: for now the background and the two hooks the root window
// uses (the lock request and the call once the locked screen is out of sight).
Rectangle {
    id: unlockedScreen

    property bool isUnlocked: false

    signal lock()

    width: Globals.renderWidth
    height: 980
    color: Colors.bg
    visible: false

    // Update checks and links handed in from outside
    property KtPopup updateStatus: null
    property var unclosablePopup: null
    property string linkToOpen: ""
    property KtPopup prevPopup: null

    readonly property string _walletConnectHelpUrl: Globals.webHost + "/ktapplink/walletconnect.html"

    // Called by the root window once the locked screen is out of sight: a link that came while the
    // program was locked is opened now.
    function unlocked() {
        unlockedScreen.isUnlocked = true
        if (KtApplication.openedLinkUrl !== "")
            unlockedScreen.openExternalLink(KtApplication.openedLinkUrl)
    }

    // The offered release's notes as lines of text: the update service's text is no markup of ours.
    function _escapedNotes(releaseNotes) {
        var lines = []
        if (releaseNotes === undefined || releaseNotes === null)
            return lines
        for (var i = 0; i < releaseNotes.length; ++i)
            lines.push(Globals.filterHTMLUserInput(String(releaseNotes[i])))
        return lines
    }

    // The popup a request went to: a popup loaded for the request was handed it on loading, and the
    // request itself answered nothing.
    function _requested(id, returned) {
        if (returned)
            return returned
        var registered = Globals.popups[id]
        return registered === undefined ? null : registered
    }

    function _openWalletConnect(withPopupId) {
        var query = { "info": "", "id": "WC", "url": unlockedScreen.linkToOpen }
        if (withPopupId)
            query.popupId = "WalletConnect"
        Globals.popupGeneric("walletConnect", {
            "closable": true,
            "query": query,
            "contextualHelpUrl": unlockedScreen._walletConnectHelpUrl
        })
    }

    // Only WalletConnect pairing links are acted on; anything else stays stored in
    // KtApplication.openedLinkUrl, as does a valid link while WalletConnect is switched off.
    function openExternalLink(link) {
        var text = link === undefined || link === null ? "" : String(link)
        if (text.indexOf("wc") !== 0)
            return
        var uri = text.replace(/^wc\/?\?uri=/, "")
        if (!KtWalletConnect.addressValid(uri))
            return
        unlockedScreen.linkToOpen = uri
        if (AppSettings.walletConnectEnabled !== true)
            return
        KtApplication.openedLinkUrl = ""
        var current = Globals.currentPopup
        if (!Globals.popupActive || current === null || current === undefined || !current.thisObj) {
            // Nothing up, or a popup on its way out: the request waits in the queue behind it.
            unlockedScreen._openWalletConnect(true)
            return
        }
        unlockedScreen.prevPopup = current.thisObj
        // The question may come in the very popup that is put aside (the generic confirm): its own
        // configuration then goes back with it.
        var asideConfig = current.thisObj === Globals.popups["confirm"] ? current.paramObject : false
        unlockedScreen.prevPopup.hide(function() {
            Globals.popupConfirm({
                "titleText": qsTr("Info"),
                "timedConfirm": false,
                "bodyText": qsTr("You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?"),
                "okButtonText": qsTr("Yes"),
                "confirmCallback": function() {
                    if (unlockedScreen.prevPopup)
                        unlockedScreen.prevPopup.hide()
                    unlockedScreen._openWalletConnect(false)
                },
                "closeCallback": function() {
                    if (unlockedScreen.prevPopup)
                        unlockedScreen.prevPopup.show(asideConfig, function() {})
                }
            })
        }, true)
    }

    Connections {
        id: ktAppConnections
        target: KtApplication

        function onAppInactiveTimeout() {
            Globals.killPopups()
            unlockedScreen.lock()
        }

        function onUpdateChecked(err, updatePath, component, version, releaseNotes) {
            if (component !== "tamber_fmwr_TamberUSB")
                return
            if (err === KtInfo.EC_NO_ERROR) {
                if (Globals.showUpToDateOnFirmwareUpdateCheck)
                    Globals.popupAlert({ "titleText": qsTr("Up to date"), "bodyText": qsTr("Your firmware is up to date.") })
                Globals.showUpToDateOnFirmwareUpdateCheck = false
                return
            }
            Globals.showUpToDateOnFirmwareUpdateCheck = false
            if (err === KtInfo.EC_DATA_MUST_BE_UPDATED) {
                Globals.logIfDebug("Update check returned: " + err)
                Globals.popupGeneric("updateAvailable", {
                    "query": { "version": Globals.parseVersion(version), "notes": unlockedScreen._escapedNotes(releaseNotes) },
                    "sequenced": true,
                    "confirmCallback": function() {
                        Globals.popupConfirm({
                            "sequenced": true,
                            "titleText": qsTr("Backed up?"),
                            "bodyText": qsTr("Before proceeding you should confirm that your backup is recent."),
                            "confirmCallback": function() {
                                KtApplication.updateFirmware(Globals.selectedDevice)
                                unlockedScreen.unclosablePopup = unlockedScreen._requested("alert", Globals.popupAlert({
                                    "inverted": true,
                                    "closable": false,
                                    "titleText": qsTr("Update in progress"),
                                    "bodyText": qsTr("Check your device for further instructions.")
                                }))
                            }
                        })
                    },
                    "closeCallback": function() {
                        Globals.unsupportedCheck()
                    }
                })
                return
            }
            Globals.popupAlert({
                "titleText": qsTr("Update check failed"),
                "bodyText": qsTr("Update status: %1").arg(Globals.parseError(err, "onUpdateChecked"))
            })
            Globals.unsupportedCheck()
        }

        function onFirmwareUpdated(err, device) {
            Globals.logIfDebug("FWUPDATE RETURNED: " + err)
            var done = function() { ktAppConnections.firmwareUpdateDone(err) }
            if (unlockedScreen.unclosablePopup) {
                var alert = unlockedScreen.unclosablePopup
                unlockedScreen.unclosablePopup = null
                alert.hide(done, true)
            } else if (Handlers.unclosableSetDataPopup) {
                var held = Handlers.unclosableSetDataPopup
                Handlers.unclosableSetDataPopup = null
                held.hide(done, true)
            } else if (unlockedScreen.updateStatus) {
                var status = unlockedScreen.updateStatus
                unlockedScreen.updateStatus = null
                status.hide(done, true)
            } else {
                done()
            }
        }

        function onUpdateError(err) {
            Globals.logIfDebug("UPDATE_ERROR: " + err)
            if (err === KtInfo.EC_NO_ERROR)
                return
            var failed = function() {
                Globals.popupAlert({ "titleText": qsTr("Update failed"), "bodyText": Globals.parseError(err, "onUpdateError") })
            }
            if (unlockedScreen.updateStatus)
                unlockedScreen.updateStatus.hide(failed, true)
            else
                failed()
        }

        function firmwareUpdateDone(err) {
            if (err === KtInfo.EC_NO_ERROR) {
                Globals.popupAlert({
                    "titleText": qsTr("Firmware updated"),
                    "bodyText": qsTr("Your device is now updated."),
                    "inverted": true,
                    "closable": true
                })
            } else {
                Globals.popupAlert({
                    "titleText": qsTr("Update failed"),
                    "bodyText": qsTr("Update status: %1").arg(Globals.parseError(err, "onFirmwareUpdated"))
                })
            }
        }
    }

    Connections {
        id: ktAppConnectionsSoftware
        target: KtApplication

        function onUpdateChecked(err, updatePath, component, version, releaseNotes) {
            if (component !== "tamber_appl_TamberUSB")
                return
            if (err === KtInfo.EC_NO_ERROR) {
                if (Globals.showUpToDateOnSoftwareUpdateCheck)
                    Globals.popupAlert({ "titleText": qsTr("Up to date"), "bodyText": qsTr("Your software is up to date.") })
                Globals.showUpToDateOnSoftwareUpdateCheck = false
                return
            }
            Globals.showUpToDateOnSoftwareUpdateCheck = false
            if (err === KtInfo.EC_DATA_MUST_BE_UPDATED) {
                Globals.logIfDebug("Update check returned: " + err)
                Globals.popupGeneric("updateAvailable", {
                    "query": { "version": Globals.parseVersion(version), "notes": unlockedScreen._escapedNotes(releaseNotes) },
                    "sequenced": true,
                    "confirmCallback": function() {
                        Globals.popupConfirm({
                            "sequenced": true,
                            "titleText": qsTr("Backed up?"),
                            "bodyText": qsTr("Before proceeding you should confirm that your backup is recent."),
                            "confirmCallback": function() {
                                KtApplication.downloadUpdate(updatePath)
                                unlockedScreen.updateStatus = unlockedScreen._requested("updateStatus",
                                    Globals.popupGeneric("updateStatus", {
                                        "closable": false,
                                        "noButtons": false,
                                        "confirmCallback": function() {
                                            Globals.logIfDebug("Mainwindow closing...")
                                            Globals.mainWindow.close()
                                        }
                                    }))
                            }
                        })
                    }
                })
                return
            }
            Globals.popupAlert({
                "titleText": qsTr("Update Check Failed"),
                "bodyText": qsTr("Update Status: %1").arg(Globals.parseError(err, "onUpdateChecked"))
            })
        }
    }

    Connections {
        target: KtApplication

        function onOpenedLinkUrlChanged() {
            if (Globals.isLocaked !== true)
                unlockedScreen.openExternalLink(KtApplication.openedLinkUrl)
        }
    }
}
