import QtQuick
import com.halvern.kettara

// The custom tokens page: adds a token to one of the device's networks (its contract looked up in
// the background), changes or removes a token added before, and finds the tokens the wallets hold
// that the program does not list yet (auto detect). Three choices stack at the top: network, token
// kind (only where a network offers several) and token; the drawer below holds the token's fields.
//
// Lookup answers carry nothing that names their request: an answer counts only while a lookup of
// this page waits for it, for the network and kind asked, and with one record of the address asked;
// when every lookup sent has answered and none matched, the lookup failed.
Item {
    id: root

    enum SearchStatus {
        NotStarted = 0,
        Started = 1,
        MissingData = 2,
        CompleteError = 3,
        Success = 4,
        NotSupportedError = 5
    }

    property bool addingNewCurrency: false
    property bool searchingForTokens: false
    property string tokenType: "CCT_Erc20"
    property int tokenTypeEnum: KtInfo.CCT_Trc10
    property string tokenTypeName: "ERC20"
    property bool manualMode: true
    property bool deprecatedWarningShown: false
    property var selectedCurrencyName: undefined
    property var selectedCurrencyType: undefined
    property var selectedParentType: null
    property var selectedParentName: null
    property var currencyList: undefined
    property bool isNetworkEnabled: false
    property bool readyToApply: false
    property bool extendedOptionsVisible: animatedDrawer.state === "deployed"

    // The contract lookups of this page: the newest one's network, kind and address (without "0x",
    // lower case), whether it still waits for its answer, and how many sent have not answered yet.
    property var _lookup: ({ "parentType": -1, "kind": -1, "address": "", "pending": false, "outstanding": 0 })

    anchors.fill: parent
    anchors.margins: 40

    readonly property var _autoDetectTypes: [KtInfo.WT_solana, KtInfo.WT_ethereum, KtInfo.WT_bnb, KtInfo.WT_cardano,
        KtInfo.WT_cronos, KtInfo.WT_velas, KtInfo.WT_velasNative, KtInfo.WT_tron]

    function _isType(value) {
        return value !== null && value !== undefined && value !== ""
    }

    function isAutoDetectEnabled(selectedParentType) {
        return _isType(selectedParentType) && _autoDetectTypes.indexOf(Number(selectedParentType)) >= 0
    }

    function isTron(selectedParentType) {
        return _isType(selectedParentType) && Number(selectedParentType) === KtInfo.WT_tron
    }

    function findTokenName(tokenType, selectedParentType) {
        var kind = Number(tokenType)
        var parent = _isType(selectedParentType) ? Number(selectedParentType) : -1
        switch (kind) {
        case KtInfo.CCT_Trc10:
            root.tokenTypeName = "TRC10"
            root.tokenTypeEnum = KtInfo.CCT_Trc10
            return
        case KtInfo.CCT_Native:
            root.tokenTypeName = "Native"
            root.tokenTypeEnum = KtInfo.CCT_Native
            return
        case KtInfo.CCT_Spl:
            root.tokenTypeName = "SPL"
            root.tokenTypeEnum = KtInfo.CCT_Spl
            return
        case KtInfo.CCT_Bep2:
            root.tokenTypeName = "BEP2"
            root.tokenTypeEnum = KtInfo.CCT_Bep2
            return
        case KtInfo.CCT_Erc20:
            root.tokenTypeName = parent === KtInfo.WT_cronos ? "CRC20"
                               : parent === KtInfo.WT_huobi ? "HRC20"
                               : parent === KtInfo.WT_bsc ? "BEP20"
                               : parent === KtInfo.WT_tron ? "TRC20" : "ERC20"
            root.tokenTypeEnum = KtInfo.CCT_Erc20
            return
        }
        Globals.logIfDebug("NO TOKENS detected, SETTING BACK TO ERC20")
        root.tokenTypeName = "ERC20"
        root.tokenTypeEnum = KtInfo.CCT_Erc20
    }

    function findContractDescription(tokenType, returnUppercase) {
        var kind = Number(tokenType)
        if (kind === KtInfo.CCT_Bep2)
            return qsTr("Symbol")
        if (kind === KtInfo.CCT_Erc20)
            return qsTr("Contract address")
        return qsTr("Token address")
    }

    function niceTokenType(type) {
        switch (Number(type)) {
        case KtInfo.CCT_Erc20:
            return "TRC20"
        case KtInfo.CCT_Native:
            return qsTr("Native")
        case KtInfo.CCT_Spl:
            return "SPL"
        case KtInfo.CCT_Trc10:
            return "TRC10"
        }
        return "ERC20"
    }

    function _isBep2() {
        return Number(root.tokenType) === KtInfo.CCT_Bep2
    }

    // The token list shows the network's custom tokens of the chosen kind.
    function _filterTokens(parentType) {
        filteredCurrencies.multiFilter = { "parentType": String(parentType), "customType": String(root.tokenTypeEnum),
                                           "group": "!=" + KtInfo.WG_Token }
    }

    function resetAll() {
        saveToken.btnDisabled = true
        buttonBar.visible = false
        currencyListHolder.enabled = false
        currencyListHolder.visible = false
        root.readyToApply = false
        root.addingNewCurrency = false
        root.deprecatedWarningShown = false
        tokenListHolder.visible = false
        root.isNetworkEnabled = false
        contractAddressField.hideBadInput()
        decimalPlacesField.hideBadInput()
        fullNameField.hideBadInput()
        shortNameField.hideBadInput()
        contractLoader.searching = KtCustomTokens.SearchStatus.NotStarted
        contractAddressField.enabled = false
        decimalPlacesField.enabled = true
        fullNameField.enabled = true
        shortNameField.enabled = true
        networkList.resetHint()
        currencyList.resetHint()
        tokenTypeList.resetHint()
        networkList.hideBadInput()
        currencyList.visible = true
        root.selectedParentType = null
        root.addingNewCurrency = false
        root.searchingForTokens = false
        autoDetectTokens.busy = false
        // An answer still on its way fills nothing in.
        root._lookup.pending = false
        contractAddressField.value = ""
        editingNote.visible = false
        networkList.enabled = true
        tokenTypeList.enabled = true
        customNetworksList.refreshNetworks()
        networkList.updateModel()
        removeCustomToken.visible = false
        root.readyToApply = false
        root.addingNewCurrency = false
        currencyList.enabled = true
        networkList.enabled = true
        if (networkList.itemCount === 0) {
            networkList.setHint(qsTr("No wallets detected"))
            networkList.enabled = false
        }
    }

    Component.onCompleted: {
        lateNetworks.input()
        resetAll()
    }

    Debounce {
        id: lateNetworks
        objectName: "lateNetworks"
        interval: 500
        onOutput: root.resetAll()
    }

    KtSortMultiFilterProxyModel {
        id: filteredNewtworks
        objectName: "filteredNewtworks"
        sourceModel: KtCurrencies
        sortRole: KtCurrencies.roleForName("name")
        sortAscending: true
        multiFilter: ({ "isEnabled": "true", "used": "true" })
        updatesDisabled: false
    }

    ListModel {
        id: customNetworksList
        objectName: "customNetworksList"

        function refreshNetworks() {
            customNetworksList.clear()
            for (var i = 0; i < filteredNewtworks.rowCount(); ++i) {
                var kinds = filteredNewtworks.dataFromRow(i, "availableCustomTypes")
                if (!kinds || kinds.length === 0)
                    continue
                var map = {}
                for (var k = 0; k < kinds.length; ++k)
                    map[String(kinds[k])] = kinds[k]
                customNetworksList.append({ "type": filteredNewtworks.dataFromRow(i, "type"),
                                            "name": filteredNewtworks.dataFromRow(i, "name"),
                                            "customTypes": map,
                                            "enabled": filteredNewtworks.dataFromRow(i, "isEnabled") === true })
            }
        }
    }

    KtScrollView {
        id: sv
        objectName: "sv"
        anchors.top: parent.top
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        width: root.width
        clip: true
        contentHeight: stolpec.height
        contentWidth: stolpec.height > sv.height ? root.width - 20 : root.width

        Column {
            id: stolpec
            objectName: "stolpec"
            width: sv.contentWidth
            spacing: 15

            Row {
                id: networkListHolder
                objectName: "networkListHolder"
                width: parent.width
                height: 33
                spacing: 0

                VorevOvov {
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 16
                    textFormat: Text.RichText
                    color: Colors.amount
                    text: (networkList.enabled ? qsTr("Select network") : qsTr("Selected network")) + ":"
                }

                KtComboBoxNew {
                    id: networkList
                    objectName: "TYPEOFNETWORK"
                    width: parent.width * 2 / 3
                    height: 33
                    setting: "typeOfNetwork"
                    inputModel: customNetworksList
                    showString: "name"
                    searchEnabled: true
                    useExistingModel: false
                    showStickyElement: false
                    onSettingApplied: function(setting, value, idx) { root._chooseNetwork(idx) }
                }
            }

            Row {
                id: tokenListHolder
                objectName: "tokenListHolder"
                width: parent.width
                height: 33
                spacing: 0
                visible: false

                ListModel { id: customTokenTypeList; objectName: "customTokenTypeList" }

                VorevOvov {
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 16
                    textFormat: Text.RichText
                    color: Colors.amount
                    text: (tokenTypeList.enabled ? qsTr("Select token type") : qsTr("Selected token type")) + ":"
                }

                KtComboBoxNew {
                    id: tokenTypeList
                    objectName: "TYPEOFTOKEN"
                    width: parent.width * 2 / 3
                    height: 33
                    setting: "typeOfToken"
                    inputModel: customTokenTypeList
                    showString: "name"
                    useExistingModel: false
                    showStickyElement: false
                    onSettingApplied: function(setting, value, idx) { root._chooseKind(idx) }
                }
            }

            KtSortMultiFilterProxyModel {
                id: filteredCurrencies
                objectName: "filteredCurrencies"
                sourceModel: KtCurrencies
                sortRole: KtCurrencies.roleForName("name")
                sortAscending: true
                sortCaseSensitivity: Qt.CaseInsensitive
                filterCaseSensitivity: Qt.CaseInsensitive
                updatesDisabled: false
                multiFilter: ({ "baseType": String(Globals.selectedWallletBaseType),
                               "parentType": "!=" + Globals.selectedWalletParentWalletType,
                               "hasParent": "false", "isEnabled": "true" })
            }

            Row {
                id: currencyListHolder
                objectName: "currencyListHolder"
                width: parent.width
                height: 33
                spacing: 0
                visible: false

                VorevOvov {
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 16
                    textFormat: Text.RichText
                    color: Colors.amount
                    text: (currencyList.enabled ? qsTr("Select token") : qsTr("Selected token")) + ":"
                }

                KtComboBoxNew {
                    id: currencyList
                    objectName: "CURRENTTOKEN"

                    property string addNewTokenString: qsTr("Add new custom %1 token").arg(root.tokenTypeEnum === KtInfo.CCT_Native ? qsTr("Native") : root.tokenTypeName)

                    width: parent.width * 2 / 3
                    height: 33
                    setting: "currentToken"
                    inputModel: filteredCurrencies
                    showString: "name"
                    useExistingModel: true
                    showStickyElement: true
                    stickyText: addNewTokenString
                    stickyIcon: Globals.getFontedString(Style.faSolid.name, "\uf0fe")
                    onSettingApplied: function(setting, value, idx) { root._chooseToken(idx) }
                }
            }

            KtValue {
                id: decimalPlacesKtValue
                multiplier: Globals.one.number
            }

            Item { width: 1; height: 10 }

            VorevOvov {
                id: editingNote
                objectName: "editingNote"
                width: parent.width
                text: root.addingNewCurrency ? qsTr("Adding new token") : qsTr("Editing: %1").arg(root.selectedCurrencyName)
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                visible: false
                z: 10
                color: Colors.menuMouseHover
            }

            Item { width: 1; height: 1 }

            Item {
                id: animatedDrawer
                objectName: "animatedDrawer"
                implicitHeight: 0
                width: parent.width
                implicitWidth: parent.width
                clip: true
                state: root.readyToApply ? "deployed" : "retracted"
                states: [
                    State {
                        name: "retracted"
                        PropertyChanges { target: animatedDrawer; height: 0; opacity: 0 }
                    },
                    State {
                        name: "deployed"
                        PropertyChanges { target: animatedDrawer; height: 300; opacity: 1 }
                    }
                ]
                transitions: Transition {
                    to: "deployed"
                    SequentialAnimation {
                        NumberAnimation {
                            property: "height"
                            duration: 500 * AppSettings.animationSpeedMultiplier
                            easing.type: Easing.InOutQuad
                        }
                        NumberAnimation {
                            property: "opacity"
                            duration: 500 * AppSettings.animationSpeedMultiplier
                            easing.type: Easing.InOutQuad
                        }
                    }
                }

                Column {
                    id: drawerColumn
                    width: animatedDrawer.width
                    spacing: 15

                    KtTextInputContainer {
                        id: contractAddressField
                        objectName: "contractAddressField"

                        readonly property string description: root.findContractDescription(root.tokenTypeEnum, false)

                        width: parent.width
                        height: 33
                        enabled: root.addingNewCurrency
                        inputPrompt: description + ":"
                        maxLength: 120
                        next: decimalPlacesField
                        hint: qsTr("Please enter %1 here").arg(description)
                        fgColorInput: Colors.white
                        onValueChanged: root._contractChanged()

                        Debounce {
                            id: searchDebouncer
                            interval: 500
                            onOutput: root._lookUp()
                        }
                    }

                    Item {
                        id: contractLoader
                        objectName: "contractLoader"

                        property var searching
                        property var tokenInfo

                        width: drawerColumn.width * 2 / 3 - 10
                        height: contractInfoLabel.text === "" ? 0 : 15
                        anchors.right: parent.right
                        onVisibleChanged: contractLoader.searching = KtCustomTokens.SearchStatus.NotStarted
                        onSearchingChanged: {
                            if (searching === KtCustomTokens.SearchStatus.Started)
                                root._lockLookedUp(false)
                            else if (searching === KtCustomTokens.SearchStatus.Success)
                                root._lockLookedUp(true)
                        }

                        Connections {
                            target: KtCurrencies
                            function onTokenSearchFilled(err, parentType, customType, tokenData) {
                                root._lookupAnswered(err, parentType, customType, tokenData)
                            }
                        }

                        VorevOvov {
                            id: contractInfoLabel
                            objectName: "contractInfoLabel"
                            width: contractLoader.width
                            pixelSize: 12
                            color: Colors.white
                            horizontalAlignment: Text.AlignLeft
                            text: {
                                switch (contractLoader.searching) {
                                case KtCustomTokens.SearchStatus.Started:
                                    return root._isBep2() ? qsTr("Searching for symbol information...")
                                                          : qsTr("Searching for contract information...")
                                case KtCustomTokens.SearchStatus.Success:
                                    return qsTr("The following information was auto-obtained from the blockchain:")
                                case KtCustomTokens.SearchStatus.MissingData:
                                    return qsTr("Some fields could not be auto-obtained, please enter that information manually.")
                                case KtCustomTokens.SearchStatus.CompleteError:
                                    return qsTr("Could not fetch contract data, please enter information manually.")
                                case KtCustomTokens.SearchStatus.NotSupportedError:
                                    return qsTr("Unsupported token type.")
                                }
                                return ""
                            }
                        }
                    }

                    Rectangle { width: parent.width; height: 1; color: Colors.graphLine }

                    KtTextInputContainer {
                        id: decimalPlacesField
                        objectName: "decimalPlacesField"
                        width: parent.width
                        height: 33
                        visible: root.tokenType != KtInfo.CCT_Bep2
                        inputPrompt: qsTr("Decimal places:")
                        maxLength: 2
                        validator: RegularExpressionValidator { regularExpression: /^[0-9]*$/ }
                        next: fullNameField
                        readOnly: root._fieldsReadOnly
                        hint: qsTr("Please enter the number of decimal places")
                        onValueChanged: root._fieldChanged(decimalPlacesField)
                    }

                    Rectangle { width: parent.width; height: 1; color: Colors.graphLine; visible: decimalPlacesField.visible }

                    KtTextInputContainer {
                        id: fullNameField
                        objectName: "fullNameField"
                        width: parent.width
                        height: 33
                        inputPrompt: qsTr("Full name:")
                        maxLength: 15
                        next: shortNameField
                        readOnly: root._fieldsReadOnly
                        hint: qsTr("Please enter the full name")
                        onValueChanged: root._fieldChanged(fullNameField)
                    }

                    Rectangle { width: parent.width; height: 1; color: Colors.graphLine }

                    KtTextInputContainer {
                        id: shortNameField
                        objectName: "shortNameField"
                        width: parent.width
                        height: 33
                        inputPrompt: qsTr("Short name / Ticker:")
                        maxLength: 8
                        readOnly: root._fieldsReadOnly
                        hint: qsTr("Please enter the short name")
                        onValueChanged: root._fieldChanged(shortNameField)
                    }

                    Rectangle { width: parent.width; height: 1; color: Colors.graphLine }
                }
            }

            Item {
                id: formButtons
                objectName: "formButtons"
                width: parent.width
                height: 0

                function handleErrorCodes(successMessageString, errorCode) {
                    if (errorCode == KtInfo.EC_DF_NAME_ALREADY_EXISTS) {
                        root._offerEnabling()
                        return
                    }
                    if (errorCode == KtInfo.EC_FILE_ALREADY_EXISTS) {
                        fullNameField.showBadInput(qsTr("A token with that name already exists."))
                        saveToken.btnDisabled = true
                        return
                    }
                    if (errorCode == KtInfo.EC_WRONG_PARAMETER_VALUE) {
                        decimalPlacesField.showBadInput(qsTr("Invalid number of decimals."))
                        saveToken.btnDisabled = true
                        return
                    }
                    if (errorCode == KtInfo.EC_WRONG_DATA) {
                        shortNameField.showBadInput(qsTr("A token with that Short Name/Ticker already exists."))
                        saveToken.btnDisabled = true
                        return
                    }
                    if (errorCode == KtInfo.EC_NO_ERROR) {
                        Globals.popupAlert({ "titleText": qsTr("Success"), "bodyText": successMessageString })
                    } else {
                        Globals.popupAlert({
                            "titleText": qsTr("Error"),
                            "bodyText": qsTr("An unknown error has occured, please contact support and give them this information: 0x%1")
                                        .arg(Number(errorCode).toString(16))
                        })
                    }
                    root.resetAll()
                }
            }
        }
    }

    function _chooseNetwork(idx) {
        if (idx < 0 || idx >= customNetworksList.count)
            return
        var entry = customNetworksList.get(idx)
        var kinds = []
        for (var key in entry.customTypes)
            kinds.push(key)
        kinds.sort(function(a, b) { return Number(a) - Number(b) })
        buttonBar.visible = true
        networkList.hideBadInput()
        if (kinds.length > 1) {
            customTokenTypeList.clear()
            tokenListHolder.visible = true
            tokenTypeList.enabled = true
            root.selectedParentType = entry.type
            root.selectedParentName = entry.name
            for (var i = 0; i < kinds.length; ++i) {
                root.findTokenName(kinds[i], entry.type)
                customTokenTypeList.append({ "name": root.niceTokenType(kinds[i]), "type": entry.type,
                                             "tokenType": kinds[i], "isNetworkEnabled": entry.enabled })
                root._filterTokens(entry.type)
            }
            currencyListHolder.enabled = false
            currencyListHolder.visible = false
        } else if (kinds.length === 1) {
            tokenListHolder.visible = false
            tokenTypeList.resetHint()
            root.selectedParentType = entry.type
            root.selectedParentName = entry.name
            root.tokenType = kinds[0]
            root.isNetworkEnabled = entry.enabled
            root.findTokenName(kinds[0], entry.type)
            root._filterTokens(entry.type)
            currencyListHolder.enabled = true
            currencyListHolder.visible = true
            currencyList.enabled = true
        }
        tokenTypeList.inputModel = customTokenTypeList
        tokenTypeList.updateModel()
        tokenTypeList.resetHint()
        currencyList.updateModel()
    }

    function _chooseKind(idx) {
        if (idx < 0 || idx >= customTokenTypeList.count)
            return
        var entry = customTokenTypeList.get(idx)
        networkList.enabled = false
        root.tokenType = entry.tokenType
        root.isNetworkEnabled = entry.isNetworkEnabled
        root.findTokenName(entry.tokenType, entry.type)
        currencyListHolder.enabled = true
        root._filterTokens(entry.type)
        currencyList.enabled = true
        currencyListHolder.visible = true
        currencyList.updateModel()
    }

    function _chooseToken(idx) {
        networkList.enabled = false
        tokenTypeList.enabled = false
        if (idx === -2) {
            root.readyToApply = true
            editingNote.visible = true
            root.addingNewCurrency = true
            contractAddressField.enabled = true
            fullNameField.value = ""
            decimalPlacesField.value = ""
            shortNameField.value = ""
            return
        }
        if (idx < 0)
            return
        // A token chosen after the adding entry is edited, never added again.
        root.addingNewCurrency = false
        root._lookup.pending = false
        contractLoader.searching = KtCustomTokens.SearchStatus.NotStarted
        contractAddressField.hideBadInput()
        decimalPlacesField.enabled = true
        fullNameField.enabled = true
        shortNameField.enabled = true
        currencyList.enabled = false
        var name = filteredCurrencies.dataFromRow(idx, "name")
        var shortName = filteredCurrencies.dataFromRow(idx, "shortName")
        var type = filteredCurrencies.dataFromRow(idx, "type")
        var decimals = filteredCurrencies.dataFromRow(idx, "decimalPlaces")
        var address = filteredCurrencies.dataFromRow(idx, "currencyAddress")
        root.selectedCurrencyName = name
        root.selectedCurrencyType = type
        editingNote.visible = true
        contractAddressField.value = Globals.decorateAddress(address, false, type)
        decimalPlacesKtValue.number = decimals
        decimalPlacesField.value = decimalPlacesKtValue.stringMultiplied
        shortNameField.value = shortName
        fullNameField.value = name
        root.readyToApply = true
        removeCustomToken.visible = true
        contractAddressField.enabled = true
        contractAddressField.forceActiveFocus()
    }

    // The values of a lookup that succeeded cannot be changed until the next lookup or reset; a hand
    // entry never makes them read-only.
    readonly property bool _fieldsReadOnly: !root.manualMode
        && contractLoader.searching !== KtCustomTokens.SearchStatus.MissingData
        && contractLoader.searching !== KtCustomTokens.SearchStatus.CompleteError

    function _lockLookedUp(locked) {
        decimalPlacesField.enabled = !locked
        fullNameField.enabled = !locked
        shortNameField.enabled = !locked
    }

    function _fieldChanged(field) {
        if (field.value === "")
            return
        field.hideBadInput()
        saveToken.btnDisabled = false
    }

    function _contractChanged() {
        currencyListHolder.enabled = false
        if (!root.addingNewCurrency)
            return
        if (contractAddressField.value !== "") {
            contractAddressField.hideBadInput()
            saveToken.btnDisabled = false
        }
        decimalPlacesField.value = ""
        fullNameField.value = ""
        shortNameField.value = ""
        searchDebouncer.input()
    }

    // An address as lookups compare it: without "0x", lower case.
    function _plainAddress(text) {
        var t = String(text === undefined || text === null ? "" : text)
        if (t.indexOf("0x") === 0 || t.indexOf("0X") === 0)
            t = t.substring(2)
        return t.toLowerCase()
    }

    function _invalidContractText() {
        return qsTr("That is not a valid %1 %2.").arg(root.selectedParentName).arg(contractAddressField.description)
    }

    function _lookUp() {
        if (!root.addingNewCurrency || !root._isType(root.selectedParentType))
            return
        var text = contractAddressField.value
        if (!KtApplication.isInputValid(root.selectedParentType, KtInfo.IT_contractAddress, text)) {
            contractAddressField.showBadInput(root._invalidContractText())
            saveToken.btnDisabled = true
            return
        }
        contractLoader.searching = KtCustomTokens.SearchStatus.Started
        root._lookup = { "parentType": Number(root.selectedParentType), "kind": Number(root.tokenTypeEnum),
                         "address": root._plainAddress(text), "pending": true,
                         "outstanding": root._lookup.outstanding + 1 }
        KtCurrencies.tokenSearch(root.selectedParentType, root.tokenTypeEnum, text)
    }

    function _lookupAnswered(err, parentType, customType, tokenData) {
        var lookup = root._lookup
        var ours = lookup.outstanding > 0 && Number(parentType) === lookup.parentType
                && Number(customType) === lookup.kind
        if (!ours) {
            // Auto detect found no wallet address to search with.
            if (err == KtInfo.EC_REFERENCED_DATA_NOT_FOUND && root.searchingForTokens && root.visible
                    && Number(parentType) === Number(root.selectedParentType)) {
                contractLoader.searching = KtCustomTokens.SearchStatus.CompleteError
                Globals.popupAlert({ "titleText": qsTr("Custom token definitions"),
                                     "bodyText": qsTr("No wallets of this type exist.") })
            }
            return
        }
        lookup.outstanding = lookup.outstanding - 1
        if (!lookup.pending || !root.visible)
            return
        var records = tokenData ? tokenData : []
        var matches = err == KtInfo.EC_NO_ERROR && records.length === 1
                && root._plainAddress(records[0].contractAddress) === lookup.address
        if (!matches) {
            // Another lookup's answer, or a failure: the lookup has failed once every lookup sent
            // has answered without its record.
            if (lookup.outstanding === 0) {
                lookup.pending = false
                contractLoader.searching = KtCustomTokens.SearchStatus.CompleteError
            }
            return
        }
        lookup.pending = false
        var record = records[0]
        if (record.supported === false) {
            contractLoader.searching = KtCustomTokens.SearchStatus.NotSupportedError
            saveToken.btnDisabled = true
            Globals.popupAlert({ "titleText": qsTr("Custom token definitions"),
                                 "bodyText": qsTr("This token type is not supported.") })
            return
        }
        saveToken.btnDisabled = false
        contractLoader.tokenInfo = record
        var name = record.name ? String(record.name) : ""
        var shortName = record.shortName ? String(record.shortName) : ""
        fullNameField.value = name.substring(0, 15)
        Globals.logIfDebug(JSON.stringify(record))
        if (name === "")
            contractLoader.searching = KtCustomTokens.SearchStatus.MissingData
        shortNameField.value = shortName.substring(0, 8)
        if (shortName === "")
            contractLoader.searching = KtCustomTokens.SearchStatus.MissingData
        if (contractLoader.searching === KtCustomTokens.SearchStatus.Started)
            contractLoader.searching = KtCustomTokens.SearchStatus.Success
        if (record.isDeprecated === true) {
            var help = Globals.supportHost + "/ktapplink/deprecated_erc20.html"
            Globals.popupConfirm({
                "titleText": qsTr("Token deprecated!"),
                "timedConfirm": true,
                "contextualHelpUrl": help,
                "bodyText": qsTr("It seems this token is deprecated and no longer in use or it has moved to it's own blockchain!")
                            + " <br><br><a href=\"" + help + "\" style=\"color:" + String(Colors.menuMouseHover) + "\">"
                            + qsTr("Click here") + "</a>" + qsTr(" for more information.") + "<br><br>"
                            + qsTr("Would you like to continue regardless?")
            })
        }
        decimalPlacesField.value = String(record.decimals === undefined ? "" : record.decimals).substring(0, 2)
    }

    function _scrollToEnd() {
        var flick = sv.contentItem
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
    }

    // The first failing check marks its field; false then.
    function _checkFields() {
        var refuse = function(field, text) {
            field.showBadInput(text)
            if (root.addingNewCurrency)
                saveToken.btnDisabled = true
            return false
        }
        if (!KtApplication.isInputValid(root.selectedParentType, KtInfo.IT_contractAddress, contractAddressField.value))
            return refuse(contractAddressField, root._invalidContractText())
        if (decimalPlacesField.value === "" && !root._isBep2())
            return refuse(decimalPlacesField, qsTr("Please enter the number of decimal places"))
        if (Number(decimalPlacesField.value) >= 77)
            return refuse(decimalPlacesField, qsTr("Invalid number of decimal places"))
        if (fullNameField.value === "") {
            root._scrollToEnd()
            return refuse(fullNameField, qsTr("Please enter the full name"))
        }
        if (shortNameField.value === "") {
            root._scrollToEnd()
            return refuse(shortNameField, qsTr("Please enter the short name"))
        }
        if (!root._isType(root.selectedParentType)) {
            networkList.showBadInput(qsTr("Please first select token network"))
            if (root.addingNewCurrency)
                saveToken.btnDisabled = true
            return false
        }
        return true
    }

    function _save() {
        if (!root._checkFields())
            return
        var decimals = decimalPlacesField.value === "" ? 0 : parseInt(decimalPlacesField.value, 10)
        var result
        if (root.addingNewCurrency) {
            Globals.logIfDebug("SAVING CUSTOM TOKEN ... : ")
            Globals.logIfDebug("token.parentType = " + root.selectedParentType)
            Globals.logIfDebug("token.customType = " + root.tokenType)
            Globals.logIfDebug("token.name = " + fullNameField.value)
            Globals.logIfDebug("token.shortName = " + shortNameField.value)
            Globals.logIfDebug("token.address = " + contractAddressField.value)
            Globals.logIfDebug("defimals=" + decimals)
            result = KtCurrencies.addCustomCurrency(root.selectedParentType, root.tokenTypeEnum, fullNameField.value,
                                                    shortNameField.value, contractAddressField.value, decimals)
            formButtons.handleErrorCodes(qsTr("Custom token created successfully."), result)
        } else {
            result = KtCurrencies.changeCustomCurrency(root.selectedCurrencyType, fullNameField.value,
                                                       shortNameField.value, contractAddressField.value, decimals)
            formButtons.handleErrorCodes(qsTr("Custom token saved successfully."), result)
        }
        if (result == KtInfo.EC_NO_ERROR)
            root.resetAll()
    }

    // A token of this contract address is listed already: it may be shown instead.
    function _offerEnabling() {
        var address = contractAddressField.value
        if (address.indexOf("0x") === 0)
            address = address.substring(2)
        var row = KtCurrencies.findCurrencyIdx(root.selectedParentType, address)
        if (row === -1) {
            Globals.popupAlert({ "titleText": qsTr("Error"), "bodyText": qsTr("internal error TZVR -1") })
            return
        }
        var name = Globals.filterHTMLUserInput(String(KtCurrencies.dataFromRow(row, "name")))
        KtCurrencies.setData(KtCurrencies.index(row, 0), true, KtCurrencies.roleForName("newEnabled"))
        Globals.popupConfirm({
            "titleText": qsTr("Already exists!"),
            "bodyText": qsTr("A token with this contract address already exists named '%1'.\n\n Would you like to enable it instead?").arg(name),
            "confirmCallback": function() {
                KtCurrencies.applyNewEnabled()
                Globals.popupAlert({ "titleText": qsTr("Success"), "bodyText": qsTr("Token %1 was enabled").arg(name) })
                root.resetAll()
            },
            "closeCallback": function() {
                contractAddressField.showBadInput(qsTr("A token with this contract address already exists!"))
                saveToken.btnDisabled = true
                KtCurrencies.resetNewEnabled()
                Globals.popupAlert({ "titleText": qsTr("Info"), "bodyText": qsTr("Token %1 was not enabled").arg(name) })
            }
        })
    }

    function _remove() {
        Globals.popupConfirm({
            "popupId": "confirmERC20Remove",
            "titleText": qsTr("Remove %1").arg(root.selectedCurrencyName),
            "bodyText": qsTr("Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later."),
            "confirmCallback": function() {
                var result = KtCurrencies.removeCustomCurrency(root.selectedCurrencyType)
                formButtons.handleErrorCodes(qsTr("Token successfully removed."), result)
                root.resetAll()
            }
        })
    }

    function _autoDetect() {
        autoDetectTokens.busy = true
        root.searchingForTokens = true
        Handlers.internalUnclosablePopup = Globals.popupAlert({
            "inverted": false,
            "closable": true,
            "okButtonText": qsTr("Cancel"),
            "titleText": qsTr("Auto detect"),
            "bodyText": qsTr("Searching for new token definitions... please wait!"),
            "confirmCallback": function() {
                root.searchingForTokens = false
                autoDetectTokens.busy = false
            }
        })
        KtCurrencies.findMissingTokens(root.selectedParentType)
    }

    function _missingTokensFound() {
        var waiting = Handlers.internalUnclosablePopup
        if (!waiting)
            return
        waiting.hide(function() {
            if (!root.searchingForTokens || !root.visible)
                return
            root.searchingForTokens = false
            var found = KtCurrencies.missingTokens
            if (found.length === 0) {
                autoDetectTokens.busy = false
                Globals.popupAlert({
                    "titleText": qsTr("Custom token definitions"),
                    "bodyText": qsTr("No new custom token definitions were found."),
                    "confirmCallback": function() {
                        root.resetAll()
                        Handlers.internalUnclosablePopup = null
                    }
                })
                return
            }
            var tokenNames = []
            var unsuportedTokenNames = []
            for (var i = 0; i < found.length; ++i) {
                if (found[i].supported === true)
                    tokenNames.push(found[i])
                else
                    unsuportedTokenNames.push(found[i])
            }
            Globals.popupGeneric("addMissingTokens", {
                "sequenced": false,
                "query": { "tokenNames": tokenNames, "unsuportedTokenNames": unsuportedTokenNames },
                "anyCallback": function() { root.resetAll() }
            })
            autoDetectTokens.busy = false
            Handlers.internalUnclosablePopup = null
        }, true)
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        height: removeCustomToken.height
        width: (autoDetectTokens.visible ? autoDetectTokens.width - 2 * autoDetectTokens.radius : 0)
               + saveToken.width - saveToken.radius + resetBotton.width - resetBotton.radius
               + (removeCustomToken.visible ? removeCustomToken.width - 2 * removeCustomToken.radius : 0)
        visible: false

        Connections {
            target: KtCurrencies
            function onMissingTokensChanged() { root._missingTokensFound() }
        }

        PopupStandardButton {
            id: autoDetectTokens
            objectName: "autoDetectTokens"

            property bool autoDetectExists: root.isAutoDetectEnabled(root.selectedParentType)

            z: 4
            iconText: ""
            btnText: qsTr("Auto detect")
            visible: !root.addingNewCurrency
            btnDisabled: !autoDetectExists || !root._isType(root.selectedParentType)
            bgColor: btnDisabled ? Colors.buttonGray : Colors.menuMouseHover
            color: btnDisabled ? Colors.buttonGrayColor : Colors.black
            disabledTooltip: !root._isType(root.selectedParentType) ? qsTr("Select network first")
                             : qsTr("Automatic detection not available on %1 network").arg(Globals.parentNetwork(root.selectedParentType))
            onVisibleChanged: x = visible ? 0 : 2 * radius - width
            onClicked: {
                if (!btnDisabled)
                    root._autoDetect()
            }
        }

        PopupStandardButton {
            id: saveToken
            objectName: "saveToken"
            z: 3
            iconText: ""
            btnText: qsTr("Save Token")
            btnDisabled: true
            underlapTarget: autoDetectTokens.visible ? autoDetectTokens : undefined
            bgColor: btnDisabled ? Colors.buttonGray : Colors.menuMouseHover
            color: btnDisabled ? Colors.buttonGrayColor : Colors.black
            onClicked: {
                if (!btnDisabled)
                    root._save()
            }
        }

        PopupStandardButton {
            id: removeCustomToken
            objectName: "removeCustomToken"
            z: 2
            iconText: ""
            btnText: qsTr("Remove")
            visible: false
            underlapTarget: saveToken
            btnDisabled: !root.readyToApply && !root.addingNewCurrency
            bgColor: Colors.red
            onClicked: {
                if (!btnDisabled)
                    root._remove()
            }
        }

        PopupStandardButton {
            id: resetBotton
            objectName: "resetBotton"
            z: 0
            iconText: ""
            btnText: qsTr("Cancel")
            underlapTarget: removeCustomToken.visible ? removeCustomToken : saveToken
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            onClicked: root.resetAll()
        }
    }
}
