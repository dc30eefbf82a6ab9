import QtQuick
import QtQuick.Window
import Qt.labs.platform as Platform
import com.halvern.kettara

// The program's one top-level window: the unlocked main screen under the locked screen, laid out at
// 1920 x 900 at least and scaled down as a whole to fit smaller windows; its own geometry restored
// from and stored to the settings; the wallet-status and theme alerts, tray notifications, the
// shared tooltip overlay, the transaction generator and the loaders of every popup.
//
// The window starts with the locked screen only. The unlocked screen is made in the background once
// an unlock is under way (the user types the password, or the device is asked for its PIN), and at
// once when anything asks for one of its views before that; the popups load in the background once
// it is made (the alert, the confirmation and the send details as soon as the first frame is on
// screen), and each one at once when it is asked for before then.
Window {
    id: mainWindow

    minimumWidth: 683
    minimumHeight: 384
    property real defaultWidth: 1920
    property real defaultHeight: 900
    width: defaultWidth
    height: defaultHeight
    property bool loadPopups: false
    property bool loadUnlocked: false
    // Set once the unlocked screen is made and in the window, under the locked screen: the halves
    // open on it only then.
    property bool unlockedPlaced: false
    // Set once the window's first frame is on screen: the three popups the program asks for early
    // (the alert, the confirmation, the send details) are made then, not before that frame.
    property bool firstFrameShown: false
    // Whether every popup's loader has its popup.
    readonly property bool popupsLoaded: {
        for (var id in popupLoaders) {
            if (popupLoaders[id].status !== Loader.Ready)
                return false
        }
        return true
    }
    title: qsTr("Kettara")
    visible: false
    color: "transparent"

    // The popup id's loader, for the force load.
    readonly property var popupLoaders: ({
            "saveQR": popupSaveQRLoader,
            "signMessage": popupSignMessageLoader,
            "signMessageResult": popupSignMessageResultLoader,
            "upload": popupUploadLoader,
            "send2": popupS2Loader,
            "exportSettingsQR": exportSettingsLoader,
            "receive": popupRLoader,
            "showLicenses": popupSLLoader,
            "sendPassword": popupSPPLoader,
            "editWalletUserData": popupUDLoader,
            "newWallet": popupANWLoader,
            "alert": popupAGLoader,
            "confirm": popupCGLoader,
            "password": popupPGLoader,
            "newPassword": popupNPLoader,
            "importChoice": popupICLoader,
            "newGlobalPin": popupNGPLoader,
            "restoreQR": popupQRLoader,
            "restoreSD": popupRSLoader,
            "updateStatus": popupUSLoader,
            "inputGeneric": popupIGLoader,
            "transactionDetails": popupTDLoader,
            "updateAvailable": popupUALoader,
            "exchangeSelect": popupEXSLoader,
            "sendDetails": popupSDLoader,
            "stakePoolDetails": popupSPDLoader,
            "copyToType": popupCopyToTypeLoader,
            "fixByron": popupFixByronLoader,
            "walletConnect": popupWalletConnectLoader,
            "walletConnectLiability": popupWalletConnectLiabilityLoader,
            "walletSelect": popupWalletSelectLoader,
            "currencySelect": popupCSLoader,
            "nft": popupNFTLoader,
            "exportWalletsMobile": popupExportWalletsMobileLoader,
            "addMissingTokens": popupMissingTokensLoader,
            "dReps": popupDrepsLoader
        })

    // True when the rectangle overlaps the screen by at least 10 pixels both ways.
    function windowInScreen(window, screen) {
        return window.x + window.width >= screen.virtualX + 10
                && window.x + 10 <= screen.virtualX + screen.width
                && window.y + window.height >= screen.virtualY + 10
                && window.y + 10 <= screen.virtualY + screen.height
    }

    function restoreGeometry() {
        var ssd = AppSettings.screenDimensions
        var screens = Qt.application.screens
        var onScreen = false
        for (var i = 0; i < screens.length && !onScreen; ++i)
            onScreen = windowInScreen(ssd, screens[i])
        if (!(ssd.width > 0) || !(ssd.height > 0) || !onScreen) {
            mainWindow.showMaximized()
            return
        }
        mainWindow.width = ssd.width
        mainWindow.height = ssd.height
        mainWindow.x = ssd.x
        mainWindow.y = ssd.y
        if (ssd.maximized === true)
            mainWindow.showMaximized()
    }

    // The geometry taken on the close request, while the window still shows it: once closed the
    // window is hidden (no longer maximized), and its destruction stores this one again.
    property var closingGeometry: null

    function currentGeometry() {
        return { "x": mainWindow.x, "y": mainWindow.y, "width": mainWindow.width,
                 "height": mainWindow.height,
                 "maximized": mainWindow.visibility === Window.Maximized }
    }

    function storeGeometry() {
        var geometry = closingGeometry !== null ? closingGeometry : currentGeometry()
        KtSettings.writeSetting("AppSettings.ScreenDimensions", JSON.stringify(geometry))
    }

    function updateScale() {
        Globals.scaleRatio = Math.min(1, Math.min(mainWindow.height / mainWindow.defaultHeight,
                                                  mainWindow.width / mainWindow.defaultWidth))
    }

    function afterEULA() {
        if (KtSettings.readSetting("AppSettings.UpdateCheckOnStart", KtInfo.ST_Bool) === true)
            KtApplication.updateCheck(KtInfo.UC_app)
    }

    // The licence gate: the agreement must be accepted once; declining ends the program.
    function showEula() {
        if (KtSettings.readSetting("AppSettings.IsEULAAccepted", KtInfo.ST_Bool) === true) {
            afterEULA()
            return
        }
        Globals.popupGeneric("showLicenses", {
            "titleText": qsTr("EULA"),
            "bodyText": Globals.eula,
            "closable": false,
            "query": { "acceptRequired": true },
            "confirmCallback": function() {
                KtSettings.writeSetting("AppSettings.IsEULAAccepted", true)
                mainWindow.afterEULA()
            },
            "closeCallback": function() { Qt.quit() }
        })
    }

    onWidthChanged: updateScale()
    onHeightChanged: updateScale()
    onClosing: function(close) {
        closingGeometry = currentGeometry()
        storeGeometry()
    }
    // Shown again after a close, the window stores what it then shows.
    onVisibleChanged: if (visible) closingGeometry = null

    // The unlocked screen, made now if it is not yet (a load under way completes at once).
    function makeUnlocked() {
        unlockedLoader.asynchronous = false
        loadUnlocked = true
        return unlockedLoader.item
    }

    Component.onCompleted: {
        mainWindow.frameSwapped.connect(mainWindow._firstFrameSwapped)
        // Until the unlocked screen installs its own, a view asked for makes the screen first.
        Globals.switchView = function(view, query, goingBack) {
            // No view to leave (the lock asks for none): nothing is made for that.
            if (view === "none" && !unlockedLoader.item)
                return
            var screen = mainWindow.makeUnlocked()
            if (screen)
                screen.switchView(view, query, goingBack)
        }
        AppSettings.loadSettings()
        Globals.mainWindowScaler = fakeRootScaler
        Globals.mainWindow = mainWindow
        updateScale()
        KtApplication.alertsCheck(KtInfo.UC_app)
        restoreGeometry()
        KtApplication.refreshCaps()
        showLicences.input()
        tellUnreadSettings()
        // Requests made before the window existed: their popups are made now, at once.
        var parked = Globals._parkedRequests.slice()
        for (var i = 0; i < parked.length; ++i)
            Globals.forceLoad(parked[i].id)
        // A popup shown while the window was being made.
        if (Globals.popupActive || popupsLoaded)
            placePopups()
    }
    Component.onDestruction: storeGeometry()

    // Puts the popups into the window, above the main content (once).
    function placePopups() {
        if (popupShelf.parent !== mainWindow.contentItem)
            popupShelf.parent = mainWindow.contentItem
    }

    onPopupsLoadedChanged: if (popupsLoaded) placePopups()

    // The first frame's swap, connected once and undone at once: the signal comes from the render
    // thread, and a declared handler would stay connected and be handed every later frame.
    function _firstFrameSwapped() {
        mainWindow.frameSwapped.disconnect(mainWindow._firstFrameSwapped)
        mainWindow.firstFrameShown = true
    }

    Connections {
        target: Globals
        function onPopupActiveChanged() {
            if (Globals.popupActive)
                mainWindow.placePopups()
        }
    }

    // A settings file that did not read was kept aside whole, and the program started from no
    // settings: the user is told where the old file is.
    function tellUnreadSettings() {
        if (KtSettings.keptAside === "")
            return
        Globals.popupAlert({
            "inverted": false,
            "closable": true,
            "titleText": qsTr("ERROR"),
            "bodyText": qsTr("Your settings could not be read, so the program started with its default settings. The old settings file is kept, unchanged, as %1")
                        .arg(Globals.escapedPlainText(KtSettings.keptAside))
        })
    }

    // Settings that cannot be saved stay in effect until the program ends; the user is told once,
    // with the reason, and each later change tries to save them again.
    Connections {
        target: KtSettings
        function onSaveFailureChanged(reason) {
            if (reason === "")
                return
            Globals.popupAlert({
                "inverted": false,
                "closable": true,
                "titleText": qsTr("ERROR"),
                "bodyText": qsTr("Your settings could not be saved: %1. They apply until the program ends; saving is tried again at the next change.")
                            .arg(Globals.escapedPlainText(reason))
            })
        }
    }

    // Pages printed to a file that could not be written: the file that was there is as it was.
    Connections {
        target: KtApplication
        function onPrintFailed(file, reason) {
            Globals.popupAlert({
                "inverted": false,
                "closable": true,
                "titleText": qsTr("ERROR"),
                "bodyText": qsTr("Printing to the file has failed.") + "<br>" + Globals.escapedPlainText(file)
                            + "<br>" + Globals.escapedPlainText(reason)
            })
        }
    }

    Connections {
        target: KtWallets
        function onWalletsStatusChanged() {
            var status = KtWallets.walletsStatus
            var message = ""
            if (status === KtInfo.EC_MEMORY_FAILURE)
                message = qsTr("The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.")
            else if (status !== KtInfo.EC_NO_ERROR)
                message = qsTr("There was an issue reading the wallets, please contact support with this message: %1").arg(Number(status).toString(10))
            if (message === "")
                return
            Globals.logIfDebug("Error:" + message)
            Globals.popupAlert({ "inverted": true, "timedConfirm": true, "titleText": qsTr("ERROR"),
                                 "bodyText": message })
        }
    }

    Connections {
        id: knx
        target: KtThemes

        function showCurrentThemeBad(reason) {
            Globals.popupAlert({ "titleText": qsTr("THEME ERROR"), "bodyText": reason })
        }

        function onCurrentThemeModified() {
            var key = AppSettings.selectedTheme
            var themeIdx = KtThemes.indexOfKey(key)
            Globals.logIfDebug("CurrentThemeModified: " + key + " _ " + themeIdx)
            // The theme's id and member path come from a theme file: the alert shows them as text.
            if (themeIdx < 0) {
                showCurrentThemeBad(qsTr("The selected theme: '%1' was not found. Reverting to default theme.")
                                    .arg(Globals.filterHTMLUserInput(key)))
                AppSettings.setThemeToDefault()
                return
            }
            var themeError = KtThemes.dataFromRow(themeIdx, "error")
            var themeErrorInfo = KtThemes.dataFromRow(themeIdx, "errorInfo")
            if (themeError > 0) {
                showCurrentThemeBad(qsTr("Theme '%1' contains an error of type %2 on property %3. Reverting to default theme")
                                    .arg(Globals.filterHTMLUserInput(key)).arg(AppSettings.parseThemeError(themeError))
                                    .arg(Globals.filterHTMLUserInput(themeErrorInfo)))
                AppSettings.setThemeToDefault()
                return
            }
            KtThemes.selectKey(key)
        }
    }

    Connections {
        target: Globals
        function onForceLoad(p) {
            var loader = mainWindow.popupLoaders[p]
            if (loader === undefined) {
                Globals.logIfDebug("Unknown popup:" + p)
                return
            }
            // Made now: a load under way completes at once, a loader not yet active loads in one step.
            loader.asynchronous = false
            loader.active = true
        }
    }

    // The unlocked screen answers the update checks. One answered before it is made (the
    // program's check at start, while locked) makes nothing: the locked screen shows none of it.
    // It is kept and handed to the screen when the unlock makes it.
    property var updateAnswers: []

    Connections {
        target: KtApplication
        enabled: unlockedLoader.status !== Loader.Ready
        function onUpdateChecked(err, updatePath, component, version, releaseNotes) {
            var answers = mainWindow.updateAnswers.slice()
            answers.push([err, updatePath, component, version, releaseNotes])
            mainWindow.updateAnswers = answers
        }
    }

    function _handUpdateAnswers(screen) {
        var answers = mainWindow.updateAnswers
        mainWindow.updateAnswers = []
        for (var i = 0; i < answers.length; ++i)
            screen.updateChecked(answers[i][0], answers[i][1], answers[i][2], answers[i][3], answers[i][4])
    }

    Platform.SystemTrayIcon {
        id: trayIcon
        visible: false
        icon.source: "qrc:/Desktop/Images/Kettara.png"

        function kettaraMessage(title, message) {
            mainWindow.requestActivate()
            trayIcon.visible = true
            trayIcon.showMessage(title, message, Platform.SystemTrayIcon.NoIcon, 5000)
        }

        function bringForward() {
            mainWindow.raise()
            mainWindow.requestActivate()
        }

        onMessageClicked: bringForward()
        onActivated: function(reason) { trayIcon.messageClicked() }
    }

    Connections {
        target: Globals
        function onShowTrayMessage(title, message) {
            trayIcon.kettaraMessage(title, message)
        }
    }

    Shortcut {
        id: resetToMaximized
        sequence: "F11"
        onActivated: mainWindow.showMaximized()
    }

    Debounce {
        id: showLicences
        interval: 200
        onOutput: mainWindow.showEula()
    }

    Item {
        id: fakeRoot
        width: mainWindow.width
        height: mainWindow.height
        focus: true

        Item {
            id: fakeRootScaler
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            transformOrigin: Item.Top
            scale: Globals.scaleRatio
            // One layer only while scaled down: at full size the content draws directly.
            layer.enabled: Globals.scaleRatio < 1
            layer.smooth: Globals.scaleRatio < 1
            width: Math.max(fakeRoot.width / Globals.scaleRatio, mainWindow.defaultWidth, fakeRoot.width)
            height: Math.max(fakeRoot.height / Globals.scaleRatio, mainWindow.defaultHeight, fakeRoot.height)

            LockedScreenClassic {
                id: locked
                z: 5
                anchors.fill: parent
                // The device's yes waits for the screen's own load in the background: made at once,
                // it would hold the window (and a removal of the device) for as long as that takes.
                interfaceReady: mainWindow.unlockedPlaced
                onUnlockAhead: mainWindow.loadUnlocked = true
                onUnlock: {
                    mouseAreaCapture.enabled = false
                    mainWindow.makeUnlocked().visible = true
                }
                onTotallyHidden: {
                    mouseAreaCapture.enabled = false
                    mainWindow.makeUnlocked().unlocked()
                }
                onTotallyOpaque: {
                    if (unlockedLoader.item)
                        unlockedLoader.item.visible = false
                }
            }

            Item {
                id: zero
                z: 0
                width: 0
                height: 0
            }

            // Keeps the pointer off the unlocked screen until the first unlock.
            MouseArea {
                id: mouseAreaCapture
                z: 3
                hoverEnabled: true
                cursorShape: Qt.ArrowCursor
                anchors.fill: enabled ? parent : zero
            }

            Item {
                id: globalOverlay
                z: 1000
                width: 0
                height: 0

                property color fgColor: Colors.scrollBar
                property color bgColor: Colors.transactionBGExtended
                property real pixelSize: 12
                property alias textOffset: offsetter.text
                property string text: ""
                property bool shown: false
                property real paddingY: 2
                property real paddingX: 5

                opacity: shown ? 1 : 0
                Behavior on opacity {
                    NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier; easing.type: Easing.Linear }
                }

                Rectangle {
                    border.width: 1
                    border.color: Qt.darker(globalOverlay.fgColor)
                    color: globalOverlay.bgColor
                    radius: 5 * Colors.radiusMultiplier
                    width: offsetter.width + textArea.width + 2 * globalOverlay.paddingX
                    height: textArea.height + 2 * globalOverlay.paddingY

                    VorevOvov {
                        id: offsetter
                        anchors.left: parent.left
                        anchors.leftMargin: globalOverlay.paddingX
                        anchors.top: parent.top
                        anchors.topMargin: globalOverlay.paddingY
                        font.family: Style.monteLight.name
                        pixelSize: globalOverlay.pixelSize
                        color: globalOverlay.bgColor
                    }

                    VorevOvov {
                        id: textArea
                        anchors.left: offsetter.right
                        anchors.top: parent.top
                        anchors.topMargin: 2
                        font.family: Style.monteLight.name
                        pixelSize: globalOverlay.pixelSize
                        color: globalOverlay.fgColor
                        text: globalOverlay.text
                    }
                }

                Component.onCompleted: Globals.globalOverlay = globalOverlay
            }

            TransactionGenerator {
                id: trxGen
                z: 0
                Component.onCompleted: Globals.transactionGenerator = trxGen
            }
        }
    }

    // The unlocked screen, kept out of the window while it is made, for the same reason as the popups
    // below: each item it adds to the shown window would have a whole frame drawn again.
    property Item unlockedShelf: Item {
        width: fakeRootScaler.width
        height: fakeRootScaler.height

        Loader {
            id: unlockedLoader
            z: 1
            anchors.fill: parent
            active: mainWindow.loadUnlocked
            asynchronous: true
            // By its file: its types (and the popups' below) are loaded only when it is asked for,
            // not with the window's own before its first frame.
            source: "Screens/UnlockedScreen.qml"
            // Into the window, under the locked screen; the popups follow it, from the event loop:
            // loaders made active inside this load's completion would be made with it, at once.
            onLoaded: {
                unlockedLoader.parent = fakeRootScaler
                Qt.callLater(function() {
                    mainWindow.unlockedPlaced = true
                    mainWindow.loadPopups = true
                    if (unlockedLoader.item)
                        mainWindow._handUpdateAnswers(unlockedLoader.item)
                })
            }
        }

        // The unlocked screen asks for the lock; the current device gone locks as well.
        Connections {
            target: unlockedLoader.item
            function onLock() { locked.lock() }
        }

        Connections {
            target: KtDevices
            enabled: unlockedLoader.status === Loader.Ready
            function onCurrentRemoved() {
                Globals.selectedDevice = -1
                locked.lock()
            }
        }
    }

    // The popups, kept out of the window while they load: each popup completing inside the shown
    // window would have it draw a whole frame again for items nobody sees yet. They join the window in
    // one step once every popup is loaded, or at once when a popup is about to show before that.
    property Item popupShelf: Item {
        Loader {
            id: popupSaveQRLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupSaveQR.qml"
        }

        Loader {
            id: popupSignMessageLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupSignMessage.qml"
        }

        Loader {
            id: popupSignMessageResultLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupSignMessageResult.qml"
        }

        Loader {
            id: popupUploadLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupSendFileToSupport.qml"
        }

        Loader {
            id: popupS2Loader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupSend3.qml"
        }

        Loader {
            id: exportSettingsLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupExportSettings.qml"
        }

        Loader {
            id: popupRLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupReceive.qml"
        }

        Loader {
            id: popupSLLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupShowLicenses.qml"
        }

        Loader {
            id: popupSPPLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupSendPasswordPrompt.qml"
        }

        Loader {
            id: popupUDLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupEditWalletUserData.qml"
        }

        Loader {
            id: popupANWLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupNewWallet.qml"
        }

        Loader {
            id: popupAGLoader
            // Made once the first frame is on screen.
            active: mainWindow.firstFrameShown || mainWindow.loadPopups
            asynchronous: false
            source: "Popups/PopupAlertGeneric.qml"
        }

        Loader {
            id: popupCGLoader
            // Made once the first frame is on screen.
            active: mainWindow.firstFrameShown || mainWindow.loadPopups
            asynchronous: false
            source: "Popups/PopupConfirmGeneric.qml"
        }

        Loader {
            id: popupPGLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupPasswordGeneric.qml"
        }

        Loader {
            id: popupNPLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupNewPassword.qml"
        }

        Loader {
            id: popupICLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupImportChoice.qml"
        }

        Loader {
            id: popupNGPLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupNewGlobalPin.qml"
        }

        Loader {
            id: popupQRLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupRestoreQR.qml"
        }

        Loader {
            id: popupRSLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupRestoreSD.qml"
        }

        Loader {
            id: popupUSLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupUpdateStatus.qml"
        }

        Loader {
            id: popupIGLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupInputGeneric.qml"
        }

        Loader {
            id: popupTDLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupTransactionDetails.qml"
        }

        Loader {
            id: popupUALoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupUpdateAvailable.qml"
        }

        Loader {
            id: popupEXSLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupExchangeSelect.qml"
        }

        Loader {
            id: popupSDLoader
            // Made once the first frame is on screen.
            active: mainWindow.firstFrameShown || mainWindow.loadPopups
            asynchronous: false
            source: "Popups/PopupSendTransactionDetails.qml"
        }

        Loader {
            id: popupSPDLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupStakePoolDetails.qml"
        }

        Loader {
            id: popupCopyToTypeLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupCopyToType.qml"
        }

        Loader {
            id: popupFixByronLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupFixByron.qml"
        }

        Loader {
            id: popupWalletConnectLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupWalletConnect2.qml"
        }

        Loader {
            id: popupWalletConnectLiabilityLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupWalletConnectLiability.qml"
        }

        Loader {
            id: popupWalletSelectLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupWalletSelect.qml"
        }

        Loader {
            id: popupCSLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupCurrencySelect.qml"
        }

        Loader {
            id: popupNFTLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupNFT.qml"
        }

        Loader {
            id: popupExportWalletsMobileLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupExportWalletsMobile.qml"
        }

        Loader {
            id: popupMissingTokensLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupAddMissingTokens.qml"
        }

        Loader {
            id: popupDrepsLoader
            active: mainWindow.loadPopups
            asynchronous: true
            source: "Popups/PopupDReps.qml"
        }
    }
}
