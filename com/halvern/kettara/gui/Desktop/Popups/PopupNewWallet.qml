import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// A new wallet of one wallet type on the current device (popup id "newWallet"), or, with "Import
// wallet" switched on in the advanced drawer, a wallet imported from a private key: a description,
// an optional password typed twice, and the key. The device asks for the new wallet's PIN; the answer
// (KtWallets.walletCreated, tied to the request by its uiId) brings the success confirmation, which
// offers to check the new wallet's password and PIN at once, or the error, after which the form comes
// back empty. Leaving the success message selects the new wallet's currency and, with remembered
// passwords switched on, hands the password to the store.
//
// Secrets: the password and key texts are wiped as soon as the device request has them. The
// password kept for the store (pass) is kept only while the store may take it, and is wiped at the
// store's answer, after a failed creation and at the next showing.
KtPopup {
    id: popup

    readonly property string biometricWindow: "addWallet"

    property bool privateKeyImport: false
    property bool currencySelect: false
    property var selectedCurrency: null
    readonly property var currencyIndex: popup._hasCurrency
                                        ? Globals.findRowIndexByMatching(KtCurrencies, "type", popup.selectedCurrency) : undefined
    readonly property bool isEos: popup._hasCurrency && popup.selectedCurrency !== -1
                                  && KtApplication.baseType(popup.selectedCurrency) === KtInfo.BT_eos
    readonly property bool isCardano: popup._hasCurrency && popup.selectedCurrency !== -1
                                      && KtApplication.baseType(popup.selectedCurrency) === KtInfo.BT_cardano
    readonly property bool longPrivateKey: popup.isEos || popup.isCardano
    property string pass: ""

    readonly property bool _hasCurrency: popup.selectedCurrency !== null && popup.selectedCurrency !== undefined
    // The address and wallet type of the verification in progress (step aside until it ends).
    property string _checkAddress: ""
    property string _createdAddress: ""

    Component.onCompleted: Globals.popupAvailable("newWallet", popup)

    onQueryChanged: {
        popup.privateKeyImport = popup.query && popup.query.privateKeyImport === true
        popup.currencySelect = popup.query && popup.query.currencySelect === true
    }

    // The refusals of a real show (not of a return from stepping aside): the popup never comes up
    // and no callback of the caller runs.
    function beforeShow() {
        if (popup.visible)
            return true
        var walletType = popup.query ? popup.query.walletType : undefined
        if (Globals.isViewOnlyMode) {
            Qt.callLater(function () {
                Globals.popupAlert({ "titleText": qsTr("ERROR"), "bodyText": qsTr("This function is not available in View only mode!") })
            })
            return false
        }
        if (Globals.isEOS || (!popup.currencySelect && walletType === KtInfo.WT_eos)) {
            Qt.callLater(popup._eosAlert)
            return false
        }
        return true
    }

    function _eosAlert() {
        Globals.popupAlert({
            "titleText": qsTr("Error"),
            "bodyText": qsTr("Kettara is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. <br><br>More details available ")
                        + "<a href=\"" + Globals.eosDeprecationUrl + "\">" + qsTr("here") + "</a>"
        })
    }

    function _wipePass() {
        KtApplication.wipe(popup.pass)
        popup.pass = ""
    }

    // Step 1: every real show starts from an empty form of the query's wallet type.
    onVisibleChanged: {
        if (!visible)
            return
        popup._wipePass()
        popup.selectedCurrency = popup.query ? popup.query.walletType : null
        drawer.deployed = false
        popup.forceVisible = true
        var importAsked = popup.privateKeyImport
        manualMode.checked = false
        popup.setImport(importAsked)
        manualMode.checked = importAsked
        addNewKettara.disabledTooltipText = popup._hasCurrency ? "" : qsTr("Select currency first.")
        popup._clearForm()
    }
    onFullyShown: {
        if (popup.forceVisible && popup.state === "Shown")
            descriptionField.forceFocus()
    }

    function _clearForm() {
        var fields = [privateKeyField, descriptionField, passwordField, passwordConfirmField]
        for (var i = 0; i < fields.length; ++i) {
            fields[i].value = ""
            fields[i].hideBadInput()
        }
        var labels = [privateKeyLabel, descriptionLabel, passwordLabel, passwordConfirmLabel]
        for (var j = 0; j < labels.length; ++j)
            labels[j].hideBadInput()
    }

    // Step 4: "Import wallet" on or off.
    function setImport(on) {
        popup.privateKeyImport = on
        privateKeyField.hideBadInput()
        if (!on)
            addNewKettara.disabledTooltipText = ""
        addNewKettara.invalidInput = false
    }

    // Step 2: the key as it stands; false (and the field marked) when the chain refuses it.
    function checkPrivateKey() {
        if (KtApplication.isInputValid(popup.selectedCurrency, KtInfo.IT_privateKey, privateKeyField.value)) {
            addNewKettara.invalidInput = false
            privateKeyField.hideBadInput()
            addNewKettara.disabledTooltipText = ""
            return true
        }
        var text = qsTr("Please enter a valid private key")
        privateKeyField.showBadInput(text)
        addNewKettara.disabledTooltipText = text
        addNewKettara.invalidInput = true
        return false
    }

    // Step 3.
    function advancedOptionsClicked() {
        if (AppSettings.advancedMode) {
            drawer.deployed = !drawer.deployed
            return
        }
        popup.hide(function () {
            Globals.popupConfirm({
                "titleText": qsTr("Info"),
                "timedConfirm": false,
                "bodyText": qsTr("You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!"),
                "okButtonText": qsTr("Open settings"),
                "confirmCallback": function () {
                    if (typeof Globals.switchView === "function")
                        Globals.switchView("settings")
                    Globals.showSettings(Settings.DialogType.Preferences)
                },
                "closeCallback": function () {
                    popup.show(false, function () { popup.forceVisible = true })
                }
            })
        }, true)
    }

    // Step 5.
    function create() {
        if (passwordField.value !== passwordConfirmField.value) {
            passwordConfirmField.showBadInput(qsTr("Passwords don't match!"))
            return
        }
        passwordConfirmField.hideBadInput()
        if (popup.privateKeyImport && !popup.checkPrivateKey())
            return
        popup.createAccount()
    }

    // Step 6.
    function createAccount() {
        var storeMayTake = Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0)) !== 0
                           && !(popup.query && popup.query.noSwitchWallet === true)
        popup._wipePass()
        if (storeMayTake)
            popup.pass = String(passwordConfirmField.value)
        addNewKettara.listenActive = true
        addNewKettara.listenForTempId = [Globals.getUniqueId(), Number(popup.selectedCurrency).toString(10),
                                         descriptionField.value, Date.now()].join(":")
        addNewKettara.listenForType = popup.selectedCurrency
        var password = passwordField.value
        var description = descriptionField.value
        var key = popup.privateKeyImport ? privateKeyField.value : ""
        var confirmation = passwordConfirmField.value
        popup.forceVisible = false
        popup.hide(function () {
            footer.unclosablePopup = Globals.popupAlert({
                "inverted": true,
                "closable": false,
                "titleText": qsTr("Device action required"),
                "bodyText": qsTr("Enter a Wallet PIN on the device that will be used for this new wallet.")
            })
            KtWallets.createWallet(popup.selectedCurrency, password, description, {}, addNewKettara.listenForTempId, key)
            KtApplication.wipe(password)
            KtApplication.wipe(confirmation)
            KtApplication.wipe(key)
            popup._clearForm()
        }, true)
    }

    // Every way of leaving the success message ends here (step 7.3).
    function _successEnding() {
        var address = popup._createdAddress
        if (!(popup.query && popup.query.noSwitchWallet === true)) {
            var row = Globals.findRowIndexByMatching(KtCurrencies, "type", addNewKettara.listenForType)
            var walletType = row !== undefined ? KtCurrencies.dataFromRow(row, "type") : addNewKettara.listenForType
            Handlers.biometryStatus(popup.biometricWindow, Globals.selectedDevice, walletType, address)
            Globals.selectWallet(walletType)
        } else {
            popup._wipePass()
        }
        if (typeof popup.confirmCallback === "function")
            popup.confirmCallback(address)
        if (typeof popup.anyCallback === "function")
            popup.anyCallback()
        popup.forceVisible = true
        popup.visible = false
    }

    function _showCreated(address, userData, walletType) {
        var body = qsTr("Wallet created!") + "<br><br>" + "<font color=\"" + String(Colors.yellow) + "\">"
                   + qsTr("Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!")
                   + "</font>" + "<br><br>" + qsTr("We advise you to verify your wallet password/PIN before proceeding.")
        Globals.popupConfirm({
            "titleText": qsTr("SUCCESS"),
            "okButtonText": qsTr("Verify wallet"),
            "cancelButtonText": qsTr("Finish"),
            "noButtons": false,
            "sequenced": true,
            "bodyText": body,
            "confirmCallback": function () {
                popup.forceVisible = false
                popup.verifyPassword(address, userData, walletType)
            },
            "anyCallback": popup._successEnding
        })
    }

    function _showCreationError(err) {
        popup._wipePass()
        Globals.popupAlert({
            "titleText": qsTr("ERROR"),
            "bodyText": Globals.parseError(err, "onWalletCreated"),
            "anyCallback": function () {
                popup.show(false, function () { popup.forceVisible = true })
            }
        })
    }

    // Step 8: the new wallet's password and PIN checked on the device, until they pass, the user
    // cancels on the device or leaves the message.
    function verifyPassword(address, description, walletType) {
        var base = KtApplication.baseType(walletType)
        var shown = base === KtInfo.BT_ethereum || base === KtInfo.BT_ethereumCustom ? "0x" + address : address
        Globals.popupPassword({
            "query": { "type": popup.selectedCurrency, "address": address, "hint": qsTr("Wallet password") },
            "titleText": qsTr("Verify wallet"),
            "sequenced": true,
            "bodyText": qsTr("Enter the password to verify that the wallet password and pin are correct.<br>") + "<br>"
                        + qsTr("Wallet address: ") + Globals.filterHTMLUserInput(shown) + "<br>" + "<br>"
                        + qsTr("Wallet name: ") + Globals.filterHTMLUserInput(description),
            "confirmCallback": function (password) {
                popup._checkAddress = address
                addNewKettara.internalUnclosablePopup = Globals.popupAlert({
                    "inverted": true,
                    "closable": false,
                    "titleText": qsTr("Device action required"),
                    "bodyText": qsTr("Please enter the Wallet PIN on your Kettara to verify the password and pin of the wallet.")
                })
                KtWallets.checkWalletPassword(popup.selectedCurrency, address, password)
                KtApplication.wipe(password)
                popup._verifyArguments = [address, description, walletType]
            }
        })
    }
    property var _verifyArguments: []

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        inverted: popup.inverted
        titleText: {
            if (popup.privateKeyImport)
                return qsTr("Import %1 private key").arg(popup._parentName)
            return popup.currencyIndex === undefined ? qsTr("Create new wallet") : qsTr("Create new %1 wallet").arg(popup._parentName)
        }
    }
    readonly property string _parentName: popup.currencyIndex === undefined ? ""
                                          : KtCurrencies.currencyName(KtCurrencies.dataFromRow(popup.currencyIndex, "parentType"))

    VorevOvov {
        id: notice
        objectName: "notice"
        anchors.top: title.bottom
        anchors.topMargin: 20
        width: parent.width
        pixelSize: 14
        color: Colors.yellow
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Wallet password and PIN are optional but strongly recommended for added security!")
    }

    GridLayout {
        id: grid
        objectName: "form"
        anchors.top: notice.bottom
        anchors.topMargin: 25
        width: parent.width
        columns: 2
        rowSpacing: 15
        columnSpacing: 10
        visible: popup._hasCurrency

        KtInputLabel {
            id: privateKeyLabel
            inputPrompt: qsTr("Private key:")
            visible: popup.privateKeyImport
            Layout.fillHeight: true
        }
        KtSearch {
            id: privateKeyField
            objectName: "privateKeyField"
            showLupeIcon: false
            pass: true
            maxLength: popup.longPrivateKey ? 300 : 80
            visible: popup.privateKeyImport
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            onBadInputShown: function (err) { privateKeyLabel.showBadInput(err) }
            onBadInputHidden: privateKeyLabel.hideBadInput()
            onSearchQuery: privateKeyImportDebouncer.input()
        }

        KtInputLabel {
            id: descriptionLabel
            inputPrompt: qsTr("Wallet description:")
            Layout.fillHeight: true
        }
        KtSearch {
            id: descriptionField
            objectName: "descriptionField"
            showLupeIcon: false
            placeholder: qsTr("eg. 'My favourite wallet'")
            maxLength: 32
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            onBadInputShown: function (err) { descriptionLabel.showBadInput(err) }
            onBadInputHidden: descriptionLabel.hideBadInput()
        }

        KtInputLabel {
            id: passwordLabel
            inputPrompt: qsTr("Wallet password:")
            Layout.fillHeight: true
        }
        KtSearch {
            id: passwordField
            objectName: "passwordField"
            showLupeIcon: false
            pass: true
            placeholder: ""
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            onBadInputShown: function (err) { passwordLabel.showBadInput(err) }
            onBadInputHidden: passwordLabel.hideBadInput()
        }

        KtInputLabel {
            id: passwordConfirmLabel
            inputPrompt: qsTr("Repeat wallet password:")
            Layout.fillHeight: true
        }
        KtSearch {
            id: passwordConfirmField
            objectName: "passwordConfirmField"
            showLupeIcon: false
            pass: true
            placeholder: ""
            Layout.fillWidth: true
            Layout.preferredHeight: 33
            onBadInputShown: function (err) { passwordConfirmLabel.showBadInput(err) }
            onBadInputHidden: passwordConfirmLabel.hideBadInput()
        }
    }

    Debounce {
        id: privateKeyImportDebouncer
        interval: 500
        onOutput: {
            // The form emptied while the popup stands aside is not the user's key.
            if (popup.state === "Shown" && popup.forceVisible && popup.privateKeyImport)
                popup.checkPrivateKey()
        }
    }

    Row {
        id: advancedOptions
        objectName: "advancedOptions"
        anchors.top: grid.bottom
        anchors.topMargin: 20
        spacing: 6
        visible: popup.selectedCurrency !== null

        VorevOvov {
            id: advancedText
            pixelSize: 14
            color: Colors.menuMouseHover
            text: qsTr("Advanced options")
            anchors.verticalCenter: parent.verticalCenter
        }
        Image {
            objectName: "advancedArrow"
            width: 14
            height: 14
            sourceSize: Qt.size(Math.ceil(14 * Globals.pixelScaleFactor), Math.ceil(14 * Globals.pixelScaleFactor))
            source: "image://icons/" + (drawer.deployed ? "up" : "right") + "#" + String(Colors.menuMouseHover)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
    MakeClickable {
        target: advancedOptions
        enabled: advancedOptions.visible
        onClicked: popup.advancedOptionsClicked()
    }

    KtDetailsWindow {
        id: drawer
        objectName: "advancedDrawer"
        anchors.top: advancedOptions.visible ? advancedOptions.bottom : grid.bottom
        width: parent.width

        CustomCheckbox {
            id: manualMode
            objectName: "manualMode"
            label: qsTr("Import wallet")
            labelSize: 12
            padding: 9
            enabled: AppSettings.advancedMode && drawer.deployed
            onClickedCheckbox: popup.setImport(!manualMode.checked)
        }
    }

    PopupFooter {
        id: footer
        popupRoot: popup
        topOffset: 5
        anchors.top: drawer.bottom
        anchors.topMargin: 20
        // The device-action message of a creation in progress.
        property var unclosablePopup: null

        PopupStandardButtonWithCancel {
            id: addNewKettara
            objectName: "addNewKettara"
            popupRoot: popup

            property bool invalidInput: false
            property var internalUnclosablePopup: null
            property var verifyErrorCode: KtInfo.EC_NO_ERROR
            property string address: ""
            property string userData: descriptionField.value
            property bool listenActive: false
            property string listenForTempId: ""
            property var listenForType: null
            property string disabledTooltipText: qsTr("Select currency first.")

            btnText: qsTr("Create")
            btnDisabled: addNewKettara.invalidInput || popup.selectedCurrency === null
            btnDisabledTooltip: addNewKettara.disabledTooltipText
            onClicked: popup.create()
            Component.onCompleted: popup.onReturn = addNewKettara.forceClick

            Connections {
                target: KtWallets
                // Step 7: only the answer to this popup's own request.
                function onWalletCreated(err, device, walletType, address, displayName, userData, uiId) {
                    if (!addNewKettara.listenActive || uiId !== addNewKettara.listenForTempId)
                        return
                    addNewKettara.listenActive = false
                    addNewKettara.address = address
                    addNewKettara.userData = userData
                    popup._createdAddress = address
                    var show = Number(err) === KtInfo.EC_NO_ERROR
                               ? function () { popup._showCreated(address, userData, walletType) }
                               : function () { popup._showCreationError(err) }
                    var message = footer.unclosablePopup
                    footer.unclosablePopup = null
                    if (message)
                        message.hide(show, true)
                    else
                        show()
                }
                // Step 8.4: only while a check of this popup waits, and for its wallet.
                function onPasswordChecked(err, device, walletType, address, displayName) {
                    var message = addNewKettara.internalUnclosablePopup
                    if (!message || address !== popup._checkAddress)
                        return
                    addNewKettara.internalUnclosablePopup = null
                    addNewKettara.verifyErrorCode = err
                    addNewKettara.address = address
                    var again = popup._verifyArguments
                    message.hide(function () {
                        if (Number(err) === KtInfo.EC_NO_ERROR) {
                            Globals.popupAlert({ "titleText": qsTr("SUCCESS"),
                                                 "bodyText": qsTr("Both the wallet PIN and wallet password are correct.") })
                            return
                        }
                        Globals.popupAlert({
                            "titleText": qsTr("ERROR"),
                            "bodyText": Globals.parseError(err, "onPasswordChecked"),
                            "confirmCallback": function () {
                                if (Number(err) !== KtInfo.EC_USER_CANCELLED_AUTH)
                                    popup.verifyPassword(again[0], again[1], again[2])
                            }
                        })
                    }, true)
                }
            }

            Connections {
                target: Handlers
                // Step 9: the store's answer to the question asked as the success message was left.
                function onBioPassIsAvailable(window, stored) {
                    if (window !== popup.biometricWindow)
                        return
                    if (Handlers.availabilityBio && popup._createdAddress !== "")
                        Handlers.biometrySavePassword(Globals.selectedDevice, popup.selectedCurrency, popup._createdAddress,
                                                      popup.pass, true)
                    popup._wipePass()
                }
            }
        }
    }
}
