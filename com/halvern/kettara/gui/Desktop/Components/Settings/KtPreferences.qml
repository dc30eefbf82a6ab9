import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import com.halvern.kettara

// The "Preferences" page of the settings screen: one scrolling column of rows, each showing one
// stored preference and writing it the moment it changes (no save step). Switch rows write their
// key and reload AppSettings; their handlers also run for the bindings, so creating the page writes
// every switch that is on back. The log rows at the end show in the hidden-settings mode only, the
// upload row only in runs that log more than errors.
Item {
    id: root

    anchors.fill: parent
    anchors.margins: 40

    function scrollToY(y) {
        sv.contentItem.contentY = y
    }

    // The row pattern: a label on the left, the control at the right edge.
    component PrefRow: Item {
        property alias label: rowLabel.text
        property alias labelColor: rowLabel.color
        property alias labelItem: rowLabel
        width: column.width
        height: 33
        VorevOvov {
            id: rowLabel
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            color: Colors.amount
            pixelSize: 16
            textFormat: Text.RichText
        }
    }

    // A slider row: the label takes the free width and wraps, the slider half the row.
    component SliderRow: RowLayout {
        property alias label: sliderLabel.text
        property alias labelItem: sliderLabel
        default property alias content: holder.data
        width: column.width
        height: Math.max(33, sliderLabel.implicitHeight)
        spacing: 20
        VorevOvov {
            id: sliderLabel
            Layout.fillWidth: true
            color: Colors.amount
            pixelSize: 16
            textFormat: Text.RichText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
        Item {
            id: holder
            Layout.preferredWidth: column.width / 2
            Layout.preferredHeight: 33
        }
    }

    component Separator: Rectangle {
        width: column.width
        height: 1
        color: Colors.graphLine
    }

    // The drop-downs' shown choices are texts written when they were chosen: after a language
    // switch they are read again in the new language (their lists follow their models).
    Connections {
        target: AppSettings
        function onAfterLanguageSwitch() {
            fiatSetting.hint = fiatSetting.refreshHint()
            lng.hint = lng.refreshHint()
            btcAddressUses.setHint(btcAddressUses.refreshHint())
            bioCombo.checkForBiometry()
        }
    }

    // A switch row's write: the key, then every application setting read back.
    function writeSwitch(key, value) {
        KtSettings.writeSetting(key, value)
        AppSettings.loadSettings()
    }

    ListModel {
        id: biometryModes
        ListElement { name: qsTr("Don't use"); value: 0 }
        ListElement { name: qsTr("Always use"); value: 1 }
        ListElement { name: qsTr("Use for current session"); value: 2 }
        ListElement { name: qsTr("Wipe & Don't use"); value: 3 }
    }

    // The availability texts (KtInfo.BiometricsAvailability values); only ever the drop-down's hint.
    ListModel {
        id: biometryModesNA
        ListElement { name: qsTr("Available"); value: 0 }
        ListElement { name: qsTr("Not available"); value: 1 }
        ListElement { name: qsTr("Currently N/A"); value: 2 }
        ListElement { name: qsTr("Update firmware first"); value: 3 }
        ListElement { name: qsTr("Set up in OS"); value: 4 }
    }

    // KtInfo.AT_PKH, AT_PSH and AT_P2WPKH.
    ListModel {
        id: btcAddressTypes
        ListElement { name: qsTr("Legacy (P2PKH)"); value: 2 }
        ListElement { name: qsTr("Compatibility Segwit (P2SH/P2WPKH)"); value: 3 }
        ListElement { name: qsTr("Native Segwit Pubkey Hash (P2WPKH)"); value: 4 }
    }

    KtScrollView {
        id: sv
        objectName: "sv"
        width: root.width
        height: root.height
        clip: true
        contentWidth: column.height > sv.height ? root.width - 20 : root.width

        Keys.onUpPressed: T.ScrollBar.vertical.decrease()
        Keys.onDownPressed: T.ScrollBar.vertical.increase()

        Column {
            id: column
            objectName: "column"
            width: sv.contentWidth
            spacing: 9

            PrefRow {
                label: qsTr("Select theme") + ":"
                KtComboBoxNew {
                    id: themeCombo
                    objectName: "themeCombo"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 33
                    width: 250 * Globals.pixelScaleFactor
                    setting: "AppSettings.theme"
                    inputModel: KtThemes
                    showString: "key"
                    useExistingModel: true
                    // A theme's id comes from its file: shown as text, never as markup.
                    decoratedString: function(value, index) { return Globals.filterHTMLUserInput(value) }
                    hint: AppSettings.selectedTheme !== "" ? Globals.filterHTMLUserInput(AppSettings.selectedTheme) : ""
                    onSettingApplied: function(setting, value, idx) {
                        AppSettings.selectedTheme = value
                        KtThemes.selectKey(String(value))
                        KtSettings.writeSetting("AppSettings.theme", String(value))
                        Globals.themeChanged()
                    }
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Comparison fiat") + ":"
                KtComboBoxNew {
                    id: fiatSetting
                    objectName: "fiatSetting"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 33
                    width: 250 * Globals.pixelScaleFactor
                    setting: "AppSettings.Fiat"
                    inputModel: KtFiatCurrencies
                    showString: "name"
                    useExistingModel: true
                    hint: refreshHint()

                    function refreshHint() {
                        var stored = String(AppSettings.loadSettingOrDefault("AppSettings.Fiat", "EUR"))
                        for (var i = 0; i < KtFiatCurrencies.rowCount(); ++i) {
                            if (String(KtFiatCurrencies.dataFromRow(i, "shortName")) === stored)
                                return String(KtFiatCurrencies.dataFromRow(i, "name"))
                        }
                        return ""
                    }

                    KtSortMultiFilterProxyModel {
                        id: sorted
                        sourceModel: KtFiatCurrencies
                        sortRole: KtFiatCurrencies.roleForName("lastUsed")
                        dynamicSortFilter: true
                        sortAscending: false
                        updatesDisabled: !sv.visible
                        Component.onCompleted: fiatSetting.hint = fiatSetting.refreshHint()
                    }

                    onSettingApplied: function(setting, value, idx) {
                        KtSettings.writeSetting("AppSettings.Fiat", String(sorted.dataFromRow(idx, "shortName")))
                        AppSettings.loadSettings()
                    }
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Language") + ":"
                KtComboBoxNew {
                    id: lng
                    objectName: "lng"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 33
                    width: 250 * Globals.pixelScaleFactor
                    setting: "AppSettings.selectedLanguage"
                    inputModel: sortedLanguage
                    showString: "name"
                    showString2: "autoTranslated"
                    useExistingModel: true
                    // A name with its "AI Translated" tag may be wider than the box.
                    widenListToEntries: true
                    hint: refreshHint()
                    decoratedString2: function(value) { return String(value) === "true" ? qsTr("AI Translated") : "" }

                    function refreshHint() {
                        var selected = KtLanguages.selectedLanguage()
                        for (var i = 0; i < sortedLanguage.rowCount(); ++i) {
                            if (String(sortedLanguage.dataFromRow(i, "path")) === selected)
                                return String(sortedLanguage.dataFromRow(i, "name"))
                        }
                        return ""
                    }

                    KtSortMultiFilterProxyModel {
                        id: sortedLanguage
                        sourceModel: KtLanguages
                        sortRole: KtLanguages.roleForName("name")
                        dynamicSortFilter: true
                        sortAscending: true
                        updatesDisabled: root.parent ? !root.parent.visible : false
                        Component.onCompleted: lng.hint = lng.refreshHint()
                    }

                    onSettingApplied: function(setting, value, idx) {
                        KtSettings.writeSetting("AppSettings.selectedLanguage", String(sortedLanguage.dataFromRow(idx, "path")))
                        AppSettings.reloadLanguage()
                    }
                }
            }
            Separator {}

            PrefRow {
                id: biometryRow
                label: qsTr("Use biometry") + ":"

                Debounce {
                    id: refreshStatus
                    interval: 100
                    onOutput: bioCombo.resetHint()
                }

                Connections {
                    target: Globals
                    function onRefreshBiometryOptions() { refreshStatus.input() }
                }

                KtComboBoxNew {
                    id: bioCombo
                    objectName: "biometrija"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 33
                    width: 250 * Globals.pixelScaleFactor
                    setting: "AppSettings.storePasswordsMode"
                    inputModel: biometryModes
                    showString: "name"
                    useExistingModel: false
                    searchEnabled: false
                    enabled: bioEnabled

                    property bool bioEnabled: false

                    function checkForBiometry() {
                        KtPassMan.biometricsAvailability()
                    }

                    function storedMode() {
                        var mode = AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0)
                        return mode === undefined ? 0 : Number(mode)
                    }

                    function modeName(mode) {
                        for (var i = 0; i < biometryModes.count; ++i) {
                            if (biometryModes.get(i).value === mode)
                                return biometryModes.get(i).name
                        }
                        return biometryModes.get(0).name
                    }

                    function showAvailability(answer) {
                        var availability = Number(answer)
                        var entry = 1
                        switch (availability) {
                        case KtInfo.BA_Available:
                            bioEnabled = true
                            entry = 0
                            break
                        case KtInfo.BA_Unavailable:
                        case KtInfo.BA_CurrentlyUnavailable:
                        case KtInfo.BA_HwNeedsUpdate:
                        case KtInfo.BA_NotSetUp:
                            bioEnabled = false
                            entry = availability
                            break
                        }
                        if (availability >= KtInfo.BA_Available && availability <= KtInfo.BA_NotSetUp)
                            bioCombo.visible = true
                        setHint(bioEnabled ? modeName(storedMode()) : biometryModesNA.get(entry).name)
                    }

                    function consentText() {
                        return qsTr("By enabling biometric authentication (such as Touch ID, Face ID on macOS or Windows Hello on Windows), you consent to using your device\u2019s built-in biometric security features to securely store and access your passwords.<br>")
                            + "<div align=\"left\">" + "<ul>"
                            + "    <li>" + qsTr("Your biometric data (fingerprint, facial recognition) is never shared with us and remains securely stored on your device.") + "</li>"
                            + "    <li>" + qsTr("This feature enhances security by allowing only you to access your stored credentials.") + "</li>"
                            + "    <li>" + qsTr("You can disable biometric authentication at any time in your system settings or Kettara Desktop Application.") + "</li>"
                            + "</ul></div>"
                            + "<br><<br>" + qsTr("By proceeding, you acknowledge and agree to use biometric authentication for password storage on this device.")
                    }

                    function dontUse() {
                        KtSettings.writeSetting("AppSettings.storePasswordsMode", 0)
                        setHint(biometryModes.get(0).name)
                    }

                    onSettingApplied: function(setting, value, idx) {
                        if (idx === 0) {
                            dontUse()
                            Handlers.availabilityBio = false
                        } else if (idx === 1 || idx === 2) {
                            Globals.popupConfirm({
                                "titleText": qsTr("Consent needed"),
                                "bodyText": consentText(),
                                "timedConfirm": true,
                                "okButtonText": qsTr("Consent"),
                                "cancelButtonText": qsTr("I don't consent"),
                                "confirmCallback": function() {
                                    KtSettings.writeSetting("AppSettings.storePasswordsMode", idx)
                                    bioCombo.checkForBiometry()
                                },
                                "closeCallback": function() { bioCombo.dontUse() }
                            })
                        } else if (idx === 3) {
                            Globals.popupConfirm({
                                "titleText": qsTr("Warning"),
                                "bodyText": qsTr("This will erase all currently stored biometry protected passwords and disable biometry! <br><br>Are you sure?"),
                                "timedConfirm": true,
                                "okButtonText": qsTr("Yes"),
                                "cancelButtonText": qsTr("No"),
                                "confirmCallback": function() {
                                    KtPassMan.removeAllStoredPasswords()
                                    bioCombo.dontUse()
                                },
                                "closeCallback": function() {
                                    bioCombo.setHint(bioCombo.bioEnabled ? bioCombo.modeName(bioCombo.storedMode())
                                                                         : biometryModesNA.get(0).name)
                                }
                            })
                        }
                    }

                    Connections {
                        target: KtPassMan
                        function onBioAvailability(availability) { bioCombo.showAvailability(availability) }
                    }

                    Connections {
                        target: Globals
                        function onRefreshBiometryOptions() {
                            bioCombo.setHint(biometryModes.get(0).name)
                            bioCombo.updateModel()
                        }
                    }

                    Component.onCompleted: checkForBiometry()
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Advanced mode:")
                CustomCheckbox {
                    objectName: "advancedMode"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    z: 1
                    checked: AppSettings.advancedMode
                    onCheckedChanged: root.writeSwitch("AppSettings.AdvancedMode", checked)
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Bitcoin address type used") + ":"
                KtComboBoxNew {
                    id: btcAddressUses
                    objectName: "btcAddressUses"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    height: 33
                    width: 300 * Globals.pixelScaleFactor
                    setting: "programSettings.bitcoinDisplayAddressType"
                    inputModel: btcAddressTypes
                    showString: "name"
                    useExistingModel: false
                    enabled: AppSettings.advancedMode
                    hint: refreshHint()

                    function refreshHint() {
                        var stored = KtSettings.readSetting("programSettings.bitcoinDisplayAddressType")
                        // Loose on purpose: the value read back may be the number or its text.
                        for (var i = 0; i < btcAddressTypes.count; ++i) {
                            if (stored == btcAddressTypes.get(i).value)
                                return btcAddressTypes.get(i).name
                        }
                        return qsTr("default")
                    }

                    onSettingApplied: function(setting, value, idx) {
                        KtSettings.writeSetting("programSettings.bitcoinDisplayAddressType", btcAddressTypes.get(idx).value)
                    }
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Show currencies with no funds in portfolio:")
                CustomCheckbox {
                    objectName: "showEmpty"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    z: 1
                    checked: AppSettings.showEmptyCurrenciesInPortfolio
                    onCheckedChanged: root.writeSwitch("AppSettings.ShowEmptyCurrencies", checked)
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Count in the balance of hidden wallets:")
                CustomCheckbox {
                    objectName: "countHidden"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    z: 1
                    checked: AppSettings.countHiddenWalletBalance
                    onCheckedChanged: root.writeSwitch("programSettings.countHiddenWalletBalance", checked)
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Automatic update check:")
                CustomCheckbox {
                    objectName: "updateCheck"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    checked: AppSettings.updateCheckOnStart
                    onCheckedChanged: root.writeSwitch("AppSettings.UpdateCheckOnStart", checked)
                }
            }
            Separator {}

            // ---- connection, limits and logging ----

            PrefRow {
                label: qsTr("Enable WalletConnect:")
                CustomCheckbox {
                    id: walletConnectBox
                    objectName: "walletConnect"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    checked: AppSettings.walletConnectEnabled

                    // Switching WalletConnect on takes the notice's "Enable": ticking only shows it,
                    // and every other way out of it (Close, Escape, a click beside it, the program
                    // hiding it) leaves it off and the box unticked.
                    function untick() {
                        if (!AppSettings.walletConnectEnabled)
                            walletConnectBox.checked = false
                    }

                    onCheckedChanged: {
                        if (checked && !AppSettings.walletConnectEnabled) {
                            Globals.popupGeneric("walletConnectLiability", {
                                "closable": true,
                                "contextualHelpUrl": Globals.supportHost + "/ktapplink/walletconnect.html",
                                "closeCallback": function() { walletConnectBox.untick() },
                                "hiddenCallback": function() { walletConnectBox.untick() },
                                "confirmCallback": function() { root.writeSwitch("AppSettings.walletConnectEnabled", true) }
                            })
                            return
                        }
                        root.writeSwitch("AppSettings.walletConnectEnabled", checked)
                    }
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Enable wallet name lookups:")
                CustomCheckbox {
                    objectName: "nameLookups"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    checked: AppSettings.addressDomainLookup
                    onCheckedChanged: root.writeSwitch("programSettings.addressDomainLookup", checked)
                }
            }
            Separator {}

            PrefRow {
                label: qsTr("Show banners on main screen:")
                CustomCheckbox {
                    id: bannersBox
                    objectName: "banners"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    checked: AppSettings.showBanners
                    onCheckedChanged: {
                        if (!bannersBox.visible)
                            return
                        KtSettings.writeSetting("AppSettings.ShowBanner", checked)
                        AppSettings.showBanners = checked
                    }
                }
            }
            Separator {}

            SliderRow {
                id: zoom
                objectName: "zoom"
                label: qsTr("Text zoom factor:")
                labelItem.objectName: "pixelScaleTitle"

                Debounce {
                    id: changeTextSize
                    interval: 100
                    onOutput: Globals.pixelScaleFactor = AppSettings.textZoomRatio
                }

                KtSlider {
                    id: slidepixelScale
                    objectName: "slidepixelScale"
                    low: 0.75
                    high: 1.5
                    stepSize: 0.05
                    decimals: 2
                    rightText: qsTr("Zoom: ")
                    Component.onCompleted: value = Globals.pixelScaleFactor
                    onValChanged: function(v) {
                        changeTextSize.input()
                        KtSettings.writeSetting("AppSettings.textZoomRatio", slidepixelScale.value)
                        AppSettings.textZoomRatio = slidepixelScale.value
                    }
                    function lambda() {
                        slidepixelScale.value = 1.0
                    }
                }
            }
            Separator {}

            SliderRow {
                label: qsTr("Confirmations until accepted:")
                labelItem.objectName: "confItem"
                KtSlider {
                    id: sliderConfirmations
                    objectName: "sliderConfirmations"
                    low: 0
                    high: 50
                    stepSize: 1
                    rightText: qsTr("Confirmations: ")
                    value: KtSettings.readSetting("programSettings.confirmationsForConfirmed", KtInfo.ST_Double)
                    onValueChanged: KtSettings.writeSetting("programSettings.confirmationsForConfirmed", sliderConfirmations.value)
                }
            }
            Separator {}

            SliderRow {
                label: qsTr("Warn me if fee exceeds:")
                labelItem.objectName: "feeItemLabel"
                KtSlider {
                    id: sliderFeeRatio
                    objectName: "sliderFeeRatio"
                    low: 0.0
                    high: 50.0
                    stepSize: 0.1
                    decimals: 2
                    sliderType: KtSlider.SliderType.Fiat
                    rightText: qsTr("Amount: ")
                    value: KtSettings.readSetting("AppSettings.FeeWarningRatio", KtInfo.ST_Double)
                    onValueChanged: {
                        var text = sliderFeeRatio.value.toFixed(2)
                        KtSettings.writeSetting("AppSettings.FeeWarningRatio", text)
                        AppSettings.feeWarningAmt.stringMultiplied = String(Math.round(Number(text) * 1000000))
                    }
                }
            }
            Separator {}

            SliderRow {
                label: qsTr("Inactivity auto log out after:")
                KtSlider {
                    id: sliderInactivity
                    objectName: "sliderInactivity"
                    low: 0
                    high: 30
                    stepSize: 1
                    decimals: 0
                    rightText: qsTr("Minutes: ")
                    value: {
                        var minutes = KtSettings.readSetting("programSettings.inactivityTimeoutMinutes", KtInfo.ST_Double)
                        return minutes ? minutes : 0
                    }
                    onValueChanged: KtSettings.writeSetting("programSettings.inactivityTimeoutMinutes",
                                                            sliderInactivity.value.toFixed(2))
                }
            }
            Separator {}

            PrefRow {
                id: logEventsRow
                objectName: "logEventsRow"
                label: qsTr("Log events on next application start:")
                labelColor: Colors.yellow
                visible: Globals.showHiddenSettings && KtApplication.writableLocation !== ""
                CustomCheckbox {
                    objectName: "logEvents"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    padding: 0
                    checked: false
                    onCheckedChanged: KtSettings.writeSetting("programSettings.debugLevel",
                                                              checked ? KtInfo.DL_Extended : KtInfo.DL_Error)
                }
            }
            Separator { objectName: "logEventsSeparator"; visible: Globals.showHiddenSettings }

            PrefRow {
                id: logFolderNewRow
                objectName: "logFolderNewRow"
                label: qsTr("Select log folder:")
                labelColor: Colors.yellow
                visible: Globals.showHiddenSettings
                KtButtonNew {
                    id: logFolderNew
                    objectName: "logFolderNew"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    title: qsTr("Select")
                    bgColor: Colors.menuMouseHover
                    onClicked: KtApplication.getNewWritableLocation()
                }
            }
            Separator { objectName: "logFolderNewSeparator"; visible: Globals.showHiddenSettings }

            PrefRow {
                id: logFolderRow
                objectName: "logFolderRow"
                label: qsTr("Open log folder:")
                labelColor: Colors.yellow
                visible: Globals.showHiddenSettings && KtApplication.writableLocation !== ""
                KtButtonNew {
                    id: logFolder
                    objectName: "logFolder"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    title: qsTr("Open")
                    bgColor: Colors.menuMouseHover
                    onClicked: KtApplication.openWritableLocation()
                }
            }
            Separator {
                objectName: "logFolderSeparator"
                visible: Globals.showHiddenSettings && KtApplication.writableLocation !== ""
            }

            PrefRow {
                id: subLlog
                objectName: "subLlog"
                label: qsTr("Send log file to Kettara support:")
                labelColor: Colors.yellow
                visible: false
                Component.onCompleted: subLlog.visible = KtApplication.logLevel() > KtInfo.DL_Error
                KtButtonNew {
                    id: logSender
                    objectName: "logSender"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    title: qsTr("Submit")
                    bgColor: Colors.menuMouseHover
                    onClicked: Globals.popupGeneric("upload", {})
                }
            }
            Separator { objectName: "subLlogSeparator"; visible: subLlog.visible }
        }
    }
}
