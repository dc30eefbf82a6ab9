import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import com.halvern.kettara

// The custom networks page: adds an EVM network (from the list of known chains or by hand), changes
// a custom network, overrides the endpoints of a built-in one or resets them, and removes a custom
// network with its tokens. Save checks the form, then the endpoints (KtCustomNetworks.
// checkNetworkInfo); the values stored are the ones that were checked, frozen when Save was pressed,
// and only the answer to the newest check of a form not reset since stores anything.
Item {
    id: root

    // The largest chain id a QML number holds exactly (2^53 - 1): transactions are signed for it.
    readonly property string _maxChainId: "9007199254740991"

    property bool addingNewCurrency: false
    // The network the editing note names; empty while a new one is added.
    property string _noteName: ""
    property var selectedParentType: null
    property var selectedType: null
    property bool editing: false
    property string selectedNetworkName: ""
    property bool isInternal: false
    property bool isTron: KtApplication.baseType(root.selectedType) == KtInfo.BT_tron
    property bool isSolana: KtApplication.baseType(root.selectedType) == KtInfo.BT_solana
    property bool isRipple: KtApplication.baseType(root.selectedType) == KtInfo.BT_ripple
    property bool readyToApply: false
    property bool extendedOptionsVisible: animatedDrawer.state === "deployed"

    // The check on its way and the newest Save waiting behind it: { baseType, rpc, explorer, apiKey,
    // stale, values }. One check is asked at a time, so that an answer (which names only the
    // endpoints) pairs with the request it answers.
    property var _sentCheck: null
    property var _waitingCheck: null
    // The chain whose endpoints are probed.
    property var _probedChain: -1

    anchors.fill: parent
    anchors.margins: 40

    function editExisting(wt) {
        root.editing = true
        currencyList.enabled = false
        var row = KtCustomNetworks.indexOf("type", wt)
        if (row < 0)
            return
        openNetwork(KtCustomNetworks, row, "")
        root.readyToApply = true
        sortedEVMs.refreshRPCs()
        currencyList.setHint(root.selectedNetworkName)
    }

    // Fills the form from a row of a networks model; note is the name the editing note shows (the
    // network's own name when empty).
    function openNetwork(model, row, note) {
        var name = model.dataFromRow(row, "name")
        var decimals = model.dataFromRow(row, "decimalPlaces")
        if (decimals === undefined || decimals === null || Number(decimals) === 0)
            decimals = 18
        root.selectedParentType = model.dataFromRow(row, "baseType")
        root.isInternal = model.dataFromRow(row, "isInternal") === true
        root.selectedType = model.dataFromRow(row, "type")
        root._noteName = note !== "" ? note : name
        editingNote.visible = true
        var chainId = model.dataFromRow(row, "chainId")
        chainID.value = String(chainId)
        probe(chainId)
        networkNameField.value = text(name)
        root.selectedNetworkName = text(name)
        rpcUrlField.value = text(model.dataFromRow(row, "rpcUrl"))
        symbolField.value = text(model.dataFromRow(row, "ticker"))
        explorerField.value = text(model.dataFromRow(row, "explorerUrl"))
        apiKeyField.value = text(model.dataFromRow(row, "explorerApiKey"))
        decimalPlacesField.value = String(decimals)
    }

    function text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function probe(chainId) {
        root._probedChain = chainId
        KtChainList.autoRefreshRpcInfo(chainId, true)
    }

    function resetAll() {
        buttonBar.visible = false
        root.readyToApply = false
        root.addingNewCurrency = false
        root.isInternal = false
        currencyList.currentIndex = -1
        currencyList.visible = true
        currencyList.enabled = true
        root.selectedParentType = null
        root.selectedType = null
        root.editing = false
        root.selectedNetworkName = ""
        saveToken.btnDisabled = true
        chainID.value = ""
        networkNameField.value = ""
        rpcUrlField.value = ""
        symbolField.value = ""
        explorerField.value = ""
        apiKeyField.value = ""
        rpcUrlField.hideBadInput()
        chainID.hideBadInput()
        explorerField.hideBadInput()
        apiKeyField.hideBadInput()
        networkNameField.hideBadInput()
        symbolField.hideBadInput()
        decimalPlacesField.value = "18"
        decimalPlacesField.hideBadInput()
        editingNote.visible = false
        root._noteName = ""
        currencyList.updateModel()
        currencyList.resetHint()
        // A check still on its way stores nothing into the emptied form.
        if (root._sentCheck !== null)
            root._sentCheck.stale = true
        root._waitingCheck = null
        startEditing.input()
    }

    // The form's scroll view at its end (its position 1 less the visible fraction).
    function scrollToEnd() {
        var flick = sv.contentItem
        flick.contentY = Math.max(0, flick.contentHeight - flick.height)
    }

    // Whether a chain id of digits only is above the largest one a number holds exactly.
    function chainIdTooLarge(text) {
        var digits = text.replace(/^0+/, "")
        return digits.length > root._maxChainId.length
                || (digits.length === root._maxChainId.length && digits > root._maxChainId)
    }

    function checkFields() {
        if (chainID.value === "") {
            chainID.showBadInput(qsTr("Chain ID shouldn't be empty!"))
            return
        }
        if (chainIdTooLarge(chainID.value)) {
            chainID.showBadInput(qsTr("Chain ID is too large!"))
            return
        }
        if (networkNameField.value === "") {
            networkNameField.showBadInput(qsTr("Network name shouldn't be empty!"))
            return
        }
        if (rpcUrlField.value === "" && !root.isInternal) {
            rpcUrlField.showBadInput(qsTr("RPC URL shouldn't be empty!"))
            return
        }
        if (symbolField.value === "") {
            symbolField.showBadInput(qsTr("Symbol shouldn't be empty!"))
            return
        }
        if (decimalPlacesField.value === "" && !root.isInternal) {
            decimalPlacesField.showBadInput(qsTr("Decimal places shouldn't be empty!"))
            scrollToEnd()
            return
        }
        if (Number(decimalPlacesField.value) > 77 && !root.isInternal) {
            decimalPlacesField.showBadInput(qsTr("Decimal places shouldn't be more than 77!"))
            scrollToEnd()
            return
        }
        chainID.hideBadInput()
        networkNameField.hideBadInput()
        rpcUrlField.hideBadInput()
        symbolField.hideBadInput()
        apiKeyField.hideBadInput()
        decimalPlacesField.hideBadInput()

        // A new network is added under Ethereum: its endpoints are checked as Ethereum's.
        var baseType = root.editing ? KtApplication.baseType(root.selectedType) : KtInfo.BT_ethereum
        var chainId = Number(chainID.value)
        var check = {
            "baseType": baseType,
            "rpc": rpcUrlField.value,
            "explorer": explorerField.value,
            "apiKey": apiKeyField.value,
            "stale": false,
            "values": {
                "editing": root.editing,
                "type": root.selectedType,
                "parentType": root.selectedParentType,
                "name": networkNameField.value,
                "rpc": rpcUrlField.value,
                "symbol": symbolField.value,
                "chainId": chainId,
                "apiKey": apiKeyField.value,
                "decimals": Number(decimalPlacesField.value)
            }
        }
        // Only the newest Save stores: a check on its way is answered first, then this one is asked.
        if (root._sentCheck !== null) {
            root._sentCheck.stale = true
            root._waitingCheck = check
            return
        }
        sendCheck(check)
    }

    function sendCheck(check) {
        root._sentCheck = check
        KtCustomNetworks.checkNetworkInfo(check.baseType, check.values.chainId, check.rpc, check.explorer, check.apiKey)
    }

    // The check an answer belongs to: the one on its way, when the answer names its endpoint and
    // key. The Save waiting behind it is asked next.
    function takeCheck(rpcAddr, apiKey) {
        var c = root._sentCheck
        if (c === null || c.rpc !== rpcAddr || c.apiKey !== apiKey)
            return null
        root._sentCheck = null
        var next = root._waitingCheck
        root._waitingCheck = null
        if (next !== null)
            sendCheck(next)
        return c
    }

    function onNetworkInfoChecked(err, rpcAddr, explorerAddr, apiKey, chainId) {
        var check = takeCheck(rpcAddr, apiKey)
        if (check === null || check.stale)
            return
        var v = check.values
        // An EVM network is stored only under the chain id its RPC gave for this check: the id as
        // the request carried it (the call rounds a script number to the nearest integer).
        var evm = check.baseType === KtInfo.BT_ethereum || check.baseType === KtInfo.BT_ethereumCustom
        var asked = Math.floor(v.chainId + 0.5)
        if (evm && (err == KtInfo.EC_NO_ERROR || err == KtInfo.EC_SERVICE_NOT_AVAILABLE) && Number(chainId) !== asked)
            err = KtInfo.EC_CANDIDATE_S2_INVALID
        if (err == KtInfo.EC_FILE_ALREADY_EXISTS) {
            chainID.showBadInput(qsTr("Network with this chain ID already exists!"))
            return
        }
        if (err == KtInfo.EC_WRONG_PARAMETER_VALUE) {
            decimalPlacesField.showBadInput(qsTr("Invalid number of decimals."))
            return
        }
        if (err == KtInfo.EC_WRONG_CHECKSUM) {
            rpcUrlField.showBadInput(qsTr("RPC URL is invalid!"))
            return
        }
        if (err == KtInfo.EC_CANDIDATE_S2_INVALID) {
            chainID.showBadInput(qsTr("Chain ID is invalid! RPC returned ID %1.").arg(chainId))
            return
        }
        if (err == KtInfo.EC_COMMAND_NOT_ALLOWED) {
            apiKeyField.showBadInput(qsTr("API key is invalid!"))
            scrollToEnd()
            return
        }
        if (err != KtInfo.EC_NO_ERROR && err != KtInfo.EC_SERVICE_NOT_AVAILABLE) {
            resetAll()
            return
        }
        rpcUrlField.hideBadInput()
        chainID.hideBadInput()
        explorerField.hideBadInput()
        apiKeyField.hideBadInput()
        var warning = err == KtInfo.EC_SERVICE_NOT_AVAILABLE
                ? qsTr("Warning: explorer URL is invalid! Only basic wallet info will be available.") : ""
        var q
        if (!v.editing) {
            q = KtCustomNetworks.addNetwork(KtInfo.WT_ethereum, v.name, v.rpc, v.symbol, v.chainId, explorerAddr,
                                            v.apiKey, v.decimals)
            handleErrorCodes(q, qsTr("Network successfully added."), warning)
        } else {
            q = KtCustomNetworks.changeNetwork(v.type, v.parentType, v.name, v.rpc, v.symbol, v.chainId, explorerAddr,
                                               v.apiKey, v.decimals)
            handleErrorCodes(q, qsTr("Network successfully updated."), warning)
        }
        if (q != KtInfo.EC_NO_ERROR)
            return
        resetAll()
    }

    function handleErrorCodes(errorCode, successMessageString, warrning) {
        if (errorCode == KtInfo.EC_FILE_ALREADY_EXISTS) {
            chainID.showBadInput(qsTr("Network with this chain ID already exists!"))
            saveToken.btnDisabled = true
            return
        }
        if (errorCode == KtInfo.EC_WRONG_PARAMETER_VALUE) {
            decimalPlacesField.showBadInput(qsTr("Invalid number of decimals."))
            scrollToEnd()
            saveToken.btnDisabled = true
            return
        }
        var ok = errorCode == KtInfo.EC_NO_ERROR
        Globals.popupAlert({
            "titleText": ok ? qsTr("SUCCESS") : qsTr("ERROR"),
            "bodyText": ok ? successMessageString + "<br><br>" + warrning
                           : qsTr("An error has occured, please contact support and give them this information: 0x%1")
                             .arg(Number(errorCode).toString(16))
        })
    }

    function decorated(value, index) {
        if (filteredCurrencies.dataFromRow(index, "isInternal") === true) {
            return filteredCurrencies.dataFromRow(index, "isCustomized") === true
                    ? value + " " + qsTr("(modified)") : value + " " + qsTr("(predefined)")
        }
        return value
    }

    function removeOrReset() {
        if (root.isInternal) {
            var reset = KtCustomNetworks.removeNetwork(root.selectedType)
            handleErrorCodes(reset, qsTr("Network settings successfully reset."), "")
            resetAll()
            return
        }
        Globals.popupConfirm({
            "popupId": "cunfirmCustomNetworkRemove",
            "titleText": qsTr("Remove %1 Network").arg(root.selectedNetworkName),
            "bodyText": qsTr("Are you sure you want to remove this network? This will also remove all custom token definitions on this network."),
            "confirmCallback": function() {
                if (root.selectedType === null || root.selectedType === undefined)
                    return
                var removed = KtCustomNetworks.removeNetwork(root.selectedType)
                root.handleErrorCodes(removed, qsTr("Network successfully removed."), "")
                root.resetAll()
            }
        })
    }

    Component.onCompleted: {
        if (KtChainList.rowCount() < 1)
            KtChainList.refreshChainList()
        resetAll()
    }
    // The probe of the last chain opened or picked runs until the page goes.
    Component.onDestruction: KtChainList.autoRefreshRpcInfo(root._probedChain, false)
    onVisibleChanged: resetAll()

    Connections {
        target: KtCustomNetworks
        function onNetworkInfoChecked(err, rpcAddr, explorerAddr, apiKey, chainId) {
            root.onNetworkInfoChecked(err, rpcAddr, explorerAddr, apiKey, chainId)
        }
    }

    Debounce {
        id: startEditing
        interval: 200
        onOutput: {
            if (Globals.editNetwork !== -1) {
                editingNote.visible = true
                buttonBar.visible = true
                root.editExisting(Globals.editNetwork)
            }
            Globals.editNetwork = -1
        }
    }

    KtSortMultiFilterProxyModel {
        id: filteredCurrencies
        sourceModel: KtCustomNetworks
        sortRole: KtCustomNetworks.roleForName("name")
        sortAscending: true
        sortCaseSensitivity: Qt.CaseInsensitive
        filterCaseSensitivity: Qt.CaseInsensitive
        updatesDisabled: false
    }

    Item {
        id: networkListHolder
        objectName: "networkListHolder"
        width: parent.width
        height: 33

        VorevOvov {
            width: parent.width / 3
            anchors.verticalCenter: parent.verticalCenter
            pixelSize: 16
            color: Colors.amount
            textFormat: Text.RichText
            text: qsTr("Select network") + ":"
        }

        KtComboBoxNew {
            id: currencyList
            objectName: "currencyList"
            anchors.right: parent.right
            width: parent.width * 2 / 3
            height: 33
            inputModel: filteredCurrencies
            showString: "name"
            useExistingModel: true
            hint: ""
            showStickyElement: true
            stickyText: qsTr("Add new custom network")
            searchEnabled: true
            setting: "selectedType"
            decoratedString: root.decorated

            onSettingApplied: function(setting, value, idx) {
                currencyList.enabled = false
                if (idx >= 0) {
                    root.editing = true
                    root.openNetwork(filteredCurrencies, idx, currencyList.displayText)
                    root.readyToApply = true
                    sortedEVMs.refreshRPCs()
                } else {
                    root.editing = false
                    root.addingNewCurrency = true
                    root.readyToApply = true
                    root._noteName = ""
                    editingNote.visible = true
                    col1.updateFilter()
                    rpcList.clear()
                }
                buttonBar.visible = true
            }
        }
    }

    VorevOvov {
        id: editingNote
        objectName: "editingNote"
        text: root._noteName !== "" ? qsTr("Editing %1").arg(root._noteName) : qsTr("Adding new custom network")
        anchors.top: networkListHolder.bottom
        anchors.topMargin: 30
        width: parent.width
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: Colors.menuMouseHover
        z: 10
        visible: false
    }

    KtScrollView {
        id: sv
        objectName: "sv"
        anchors.top: editingNote.bottom
        anchors.topMargin: 15
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        width: parent.width
        clip: true
        contentHeight: animatedDrawer.height
        contentWidth: animatedDrawer.height > sv.height ? root.width - 20 : root.width

        Item {
            id: animatedDrawer
            objectName: "animatedDrawer"
            implicitHeight: 0
            width: sv.contentWidth
            clip: true
            state: root.readyToApply ? "deployed" : "retracted"

            states: [
                State {
                    name: "retracted"
                    PropertyChanges { target: animatedDrawer; height: 0; opacity: 0 }
                },
                State {
                    name: "deployed"
                    PropertyChanges { target: animatedDrawer; height: col1.height + 10; opacity: 1 }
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

            KtSortMultiLayerFilterProxyModel {
                id: sortedEVMs
                objectName: "sortedEVMs"
                sourceModel: KtChainList
                sortRole: KtChainList.roleForName("chainId")
                sortAscending: true
                dynamicSortFilter: true
                filterCaseSensitivity: Qt.CaseInsensitive
                updatesDisabled: false

                function refreshRPCs() {
                    for (var i = 0; i < sortedEVMs.rowCount(); ++i) {
                        if (sortedEVMs.dataFromRow(i, "chainIdString") !== chainID.value)
                            continue
                        var rpc = sortedEVMs.dataFromRow(i, "rpc")
                        rpcList.clear()
                        for (var j = 0; j < rpc.length; ++j) {
                            rpcList.append({ "urlForRPC": rpc[j].url, "latency": Number(rpc[j].latency),
                                             "blockHeight": Number(rpc[j].blockHeight),
                                             "status": Number(rpc[j].status) })
                        }
                    }
                }
            }

            Column {
                id: col1
                objectName: "col1"
                width: parent.width
                spacing: 15

                function updateFilter() {
                    var types
                    var search
                    if (!root.editing) {
                        types = [testNetCheckBox.checked ? { "testnet": undefined } : { "testnet": false }]
                        search = [{ "name": srch.value }, { "chainIdString": srch.value }]
                    } else {
                        types = [{ "testnet": undefined }]
                        search = [{ "chainId": chainID.value }]
                    }
                    sortedEVMs.multiFilter = { "type": "AND", "filter": [{ "type": "OR", "filter": types },
                                                                         { "type": "OR", "filter": search }] }
                }

                Item {
                    id: chainIDRow
                    objectName: "chainIDRow"
                    width: parent.width
                    visible: !root.isTron && !root.isSolana && !root.isRipple
                    height: visible ? 33 : 0

                    KtTextInputContainer {
                        id: chainID
                        objectName: "chainID"
                        width: parent.width - 35
                        height: 33
                        reduceWidth: 5
                        inputPrompt: qsTr("Chain ID (required):")
                        maxLength: 20
                        validator: RegularExpressionValidator { regularExpression: /^[0-9 ]*$/ }
                        next: networkNameField
                        readOnly: root.editing
                        disabledToolTip: qsTr("Can't change value on predefined network")
                        hint: qsTr("Please enter Chain ID here, only numbers, no white spaces!")
                        onValueChanged: {
                            if (value === "")
                                return
                            var compact = value.replace(/\s/g, "")
                            if (compact !== value) {
                                value = compact
                                return
                            }
                            hideBadInput()
                            saveToken.btnDisabled = false
                            col1.updateFilter()
                        }
                    }

                    KtSortMenu {
                        id: popupEVM
                        objectName: "popupEVM"
                        anchors.left: chainID.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        width: 25
                        height: 25
                        z: 500
                        btnText: ""
                        icon: "search"
                        iconSize: 12 * Globals.pixelScaleFactor
                        opensLeft: true
                        spacing: 5
                        enabled: !KtChainList.refreshing
                        buttonBgColor: enabled ? Colors.menuMouseHover : Colors.disabled
                        backColor: Colors.searchBarBorder
                        showBorder: true
                        borderColor: Colors.searchBarBorder
                        onMenuOpened: {
                            if (root.editing)
                                sortedEVMs.refreshRPCs()
                        }

                        Item { width: 1; height: 1 }

                        VorevOvov {
                            width: 400 * Globals.pixelScaleFactor
                            pixelSize: 14
                            color: Colors.white
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            leftPadding: 15
                            text: qsTr("Search EVM networks")
                        }

                        Item { width: 1; height: 1 }

                        KtSearch {
                            id: srch
                            objectName: "srch"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 400 * Globals.pixelScaleFactor
                            height: 40
                            placeholder: qsTr("Enter Network name/Chain ID")
                            value: root.editing ? chainID.value : ""
                            textOnActivate: root.editing ? chainID.value : ""
                            enabled: !root.editing
                            // The field empties itself when it shows: while editing it shows the chain
                            // id again.
                            onVisibleChanged: {
                                if (visible)
                                    Qt.callLater(function() { srch.value = Qt.binding(function() { return root.editing ? chainID.value : "" }) })
                            }
                            onSearchQuery: function(query) {
                                col1.updateFilter()
                                if (!root.editing)
                                    rpcList.clear()
                                else
                                    sortedEVMs.refreshRPCs()
                            }
                        }

                        CustomCheckbox {
                            id: testNetCheckBox
                            objectName: "testNetCheckBox"
                            x: 13
                            label: qsTr("Include Testnets")
                            labelSize: 12
                            r_implicitWidth: 24
                            r_implicitHeight: 14
                            padding: 0
                            checked: false
                            visible: !root.editing
                            onCheckedChanged: col1.updateFilter()
                        }

                        Item { width: 1; height: 4; visible: !root.editing }

                        ListView {
                            id: evmList
                            objectName: "evmList"
                            x: 10
                            width: 370 * Globals.pixelScaleFactor + 10
                            height: Math.min(300, contentHeight)
                            spacing: 1
                            clip: true
                            model: sortedEVMs
                            T.ScrollBar.vertical: KtScrollBar {
                                policy: evmList.contentHeight > evmList.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
                            }

                            delegate: Rectangle {
                                id: chainDelegate
                                required property int index
                                required property string name
                                required property string shortName
                                required property var chainId
                                required property string chainIdString
                                required property var decimals
                                required property bool testnet
                                required property var status
                                required property var rpc
                                required property var explorer

                                width: 370 * Globals.pixelScaleFactor
                                height: 25 * Globals.pixelScaleFactor
                                radius: 5
                                color: chainMouse.containsMouse ? Colors.menuMouseHover : Colors.listViewBG

                                MakeClickable {
                                    id: chainMouse
                                    onClicked: root.pickChain(chainDelegate)
                                }

                                Row {
                                    width: 360 * Globals.pixelScaleFactor
                                    height: parent.height

                                    VorevOvov {
                                        width: 200 * Globals.pixelScaleFactor
                                        anchors.verticalCenter: parent.verticalCenter
                                        pixelSize: 14
                                        color: Colors.white
                                        elide: Text.ElideMiddle
                                        leftPadding: 15
                                        text: chainDelegate.name
                                    }

                                    Item {
                                        width: 30 * Globals.pixelScaleFactor
                                        height: parent.height

                                        Row {
                                            anchors.centerIn: parent
                                            spacing: 5

                                            VorevOvov {
                                                id: testMark
                                                objectName: "testMark"
                                                visible: chainDelegate.testnet
                                                text: "T"
                                                bold: true
                                                pixelSize: 14
                                                color: Colors.yellow

                                                MouseArea { id: testMouse; anchors.fill: parent; hoverEnabled: true }
                                                KtTooltip {
                                                    objectName: "testTooltip"
                                                    anchorTo: testMark
                                                    direction: topDirection
                                                    context: qsTr("Test network")
                                                    showCondition: testMouse.containsMouse
                                                }
                                            }

                                            Text {
                                                id: partialMark
                                                objectName: "partialMark"
                                                visible: Number(chainDelegate.status) !== KtInfo.ECS_Active
                                                text: "\uf071"
                                                font.family: Style.faSolid.font.family
                                                font.weight: Style.faSolid.font.weight
                                                font.pixelSize: 12 * Globals.pixelScaleFactor
                                                anchors.verticalCenter: parent.verticalCenter
                                                color: Number(chainDelegate.status) === KtInfo.ECS_Deprecated ? Colors.red
                                                     : Number(chainDelegate.status) === KtInfo.ECS_Incubating
                                                       ? Colors.capslockWarningIndicator : Colors.green

                                                MouseArea { id: partialMouse; anchors.fill: parent; hoverEnabled: true }
                                                KtTooltip {
                                                    objectName: "partialTooltip"
                                                    anchorTo: partialMark
                                                    direction: topDirection
                                                    context: Number(chainDelegate.status) === KtInfo.ECS_Deprecated
                                                             ? qsTr("Deprecated network")
                                                             : Number(chainDelegate.status) === KtInfo.ECS_Incubating
                                                               ? qsTr("Incubating network") : ""
                                                    showCondition: partialMouse.containsMouse
                                                }
                                            }
                                        }
                                    }

                                    VorevOvov {
                                        width: 140 * Globals.pixelScaleFactor
                                        anchors.verticalCenter: parent.verticalCenter
                                        pixelSize: 14
                                        color: Colors.white
                                        horizontalAlignment: Text.AlignRight
                                        rightPadding: 17
                                        elide: Text.ElideMiddle
                                        text: chainDelegate.chainIdString
                                    }
                                }
                            }
                        }

                        Item { width: 1; height: 2; visible: !root.editing }
                    }
                }

                Rectangle { width: parent.width; height: 1; color: Colors.graphLine; visible: chainIDRow.visible }

                KtTextInputContainer {
                    id: networkNameField
                    objectName: "networkNameField"
                    width: parent.width
                    height: 33
                    inputPrompt: qsTr("Network name (required):")
                    maxLength: 30
                    readOnly: root.isInternal
                    disabledToolTip: qsTr("Can't change value on predefined network")
                    hint: qsTr("Please enter network name here")
                    next: rpcUrlField
                    onValueChanged: root.fieldChanged(networkNameField)
                }

                Rectangle { width: parent.width; height: 1; color: Colors.graphLine }

                Item {
                    id: rpcRow
                    objectName: "rpcRow"
                    width: parent.width
                    height: 33
                    visible: !root.isTron

                    KtTextInputContainer {
                        id: rpcUrlField
                        objectName: "rpcUrlField"
                        width: popupRPC.visible ? parent.width - 35 : parent.width
                        height: 33
                        reduceWidth: popupRPC.visible ? 5 : 0
                        inputPrompt: qsTr("RPC URL (required):")
                        maxLength: 150
                        hint: root.isInternal ? qsTr("Leave empty to use default RPC URL") : qsTr("Please enter RPC URL here")
                        next: symbolField
                        onValueChanged: root.fieldChanged(rpcUrlField)
                    }

                    KtSortMenu {
                        id: popupRPC
                        objectName: "popupRPC"
                        anchors.left: rpcUrlField.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !root.isTron && !root.isSolana && !root.isRipple
                        height: 25
                        width: visible ? 25 : 0
                        enabled: !KtChainList.refreshing && rpcList.count > 0
                        buttonBgColor: enabled ? Colors.menuMouseHover : Colors.disabled
                        btnText: ""
                        icon: "search"
                        iconSize: 14 * Globals.pixelScaleFactor
                        opensLeft: true
                        spacing: 5
                        backColor: Colors.searchBarBorder
                        showBorder: true
                        borderColor: Colors.searchBarBorder

                        Item { width: 1; height: 1 }

                        Item {
                            width: 650
                            height: rpcHeader.implicitHeight

                            VorevOvov {
                                id: rpcHeader
                                anchors.left: parent.left
                                anchors.leftMargin: 34
                                anchors.right: rpcTimeHeader.left
                                pixelSize: 14
                                color: Colors.white
                                elide: Text.ElideMiddle
                                text: qsTr("Select RPC URL")
                            }

                            VorevOvov {
                                id: rpcTimeHeader
                                anchors.right: parent.right
                                anchors.rightMargin: 24
                                pixelSize: 14
                                color: Colors.white
                                elide: Text.ElideMiddle
                                text: qsTr("Response time")
                            }
                        }

                        ListView {
                            id: evmRPCList
                            objectName: "evmRPCList"
                            x: 10
                            width: 630
                            height: Math.min(300, contentHeight)
                            spacing: 1
                            clip: true
                            model: rpcList
                            T.ScrollBar.vertical: KtScrollBar {
                                policy: evmRPCList.contentHeight > evmRPCList.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
                            }

                            delegate: Rectangle {
                                id: delRPC
                                required property int index
                                readonly property var entry: index >= 0 && index < rpcList.count ? rpcList.get(index) : null
                                readonly property int entryStatus: entry ? entry.status : KtInfo.ERS_Unresponsive

                                width: 620
                                height: 26
                                radius: 5
                                color: ma2.containsMouse ? Colors.menuMouseHover : Colors.listViewBG

                                MakeClickable {
                                    id: ma2
                                    onClicked: {
                                        popupRPC.closeMenu()
                                        rpcUrlField.value = rpcLine.text
                                    }
                                }

                                KtTooltip {
                                    objectName: "behindTooltip"
                                    anchorTo: delRPC
                                    direction: onTheMouse
                                    myMouse: ma2
                                    context: qsTr("RPC blockheight not up to date.")
                                    showCondition: ma2.containsMouse && delRPC.entryStatus === KtInfo.ERS_Behind
                                }

                                RowLayout {
                                    width: 630
                                    height: 26
                                    spacing: 5

                                    Item {
                                        Layout.preferredWidth: 20
                                        Layout.preferredHeight: 26

                                        Rectangle {
                                            id: statusIcon
                                            objectName: "statusIcon"
                                            x: 5
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: 14
                                            height: 14
                                            radius: 7
                                            color: delRPC.entryStatus === KtInfo.ERS_Unresponsive ? Colors.red
                                                 : delRPC.entryStatus === KtInfo.ERS_Behind ? Colors.yellow : Colors.green
                                        }
                                    }

                                    VorevOvov {
                                        id: rpcLine
                                        objectName: "rpcLine"
                                        Layout.preferredWidth: 300
                                        Layout.fillWidth: true
                                        Layout.alignment: Qt.AlignVCenter
                                        pixelSize: 14
                                        color: Colors.white
                                        elide: Text.ElideMiddle
                                        text: delRPC.entry ? delRPC.entry.urlForRPC : ""
                                    }

                                    VorevOvov {
                                        id: rpcPing
                                        objectName: "rpcPing"
                                        Layout.preferredWidth: 120
                                        Layout.rightMargin: 15
                                        Layout.alignment: Qt.AlignVCenter
                                        pixelSize: 14
                                        color: Colors.white
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignRight
                                        text: !delRPC.entry ? "" : delRPC.entry.latency === -1 ? qsTr("Unreachable")
                                                                                               : Math.round(delRPC.entry.latency) + " ms"
                                    }
                                }
                            }
                        }

                        Item { width: 1; height: 1 }
                    }

                    ListModel { id: rpcList; objectName: "rpcList" }

                    Connections {
                        target: KtChainList
                        function onDataChanged() { refreshDelay.input() }
                    }

                    Debounce {
                        id: refreshDelay
                        interval: 200
                        onOutput: sortedEVMs.refreshRPCs()
                    }
                }

                Rectangle { width: parent.width; height: 1; color: Colors.graphLine; visible: rpcRow.visible }

                KtTextInputContainer {
                    id: symbolField
                    objectName: "symbolField"
                    width: parent.width
                    height: 33
                    inputPrompt: qsTr("Symbol (required):")
                    maxLength: 10
                    readOnly: root.isInternal
                    disabledToolTip: qsTr("Can't change value on predefined network")
                    hint: qsTr("Please enter symbol here")
                    next: decimalPlacesField
                    onValueChanged: root.fieldChanged(symbolField)
                }

                Rectangle { width: parent.width; height: 1; color: Colors.graphLine }

                KtTextInputContainer {
                    id: decimalPlacesField
                    objectName: "decimalPlacesField"
                    width: parent.width
                    height: 33
                    inputPrompt: qsTr("Decimal places:")
                    maxLength: 2
                    value: "18"
                    validator: RegularExpressionValidator { regularExpression: /^[0-9]*$/ }
                    readOnly: root.isInternal
                    disabledToolTip: qsTr("Can't change value on predefined network")
                    hint: qsTr("Please enter decimal places here")
                    next: explorerField
                }

                Rectangle { width: parent.width; height: 1; color: Colors.graphLine }

                KtTextInputContainer {
                    id: explorerField
                    objectName: "explorerField"
                    width: parent.width
                    height: 33
                    visible: !root.isTron && !root.isSolana && !root.isRipple
                    inputPrompt: qsTr("Explorer URL (optional):")
                    maxLength: 200
                    hint: root.isInternal ? qsTr("Leave empty to use default explorer URL") : qsTr("Please enter explorer URL here")
                    next: apiKeyField
                    onValueChanged: root.fieldChanged(explorerField)
                }

                Rectangle { width: parent.width; height: 1; color: Colors.graphLine; visible: explorerField.visible }

                KtTextInputContainer {
                    id: apiKeyField
                    objectName: "apiKeyField"

                    property string tronAPI: root.isTron ? "TronGrid " : ""

                    width: parent.width
                    height: 33
                    visible: !root.isSolana && !root.isRipple
                    inputPrompt: qsTr("API key (optional):")
                    maxLength: 128
                    hint: qsTr("Please enter %1API key here, if you have it").arg(tronAPI)
                    onValueChanged: root.fieldChanged(apiKeyField)
                }
            }
        }
    }

    // A field that got a non-empty value: its error goes and Save may be pressed.
    function fieldChanged(field) {
        if (field.value === "")
            return
        field.hideBadInput()
        saveToken.btnDisabled = false
    }

    // A chain picked in the chain picker fills the form with its values.
    function pickChain(chain) {
        networkNameField.value = chain.name
        chainID.value = String(chain.chainId)
        probe(chain.chainId)
        sortedEVMs.refreshRPCs()
        symbolField.value = chain.shortName
        decimalPlacesField.value = String(chain.decimals)
        explorerField.value = secureExplorer(chain.explorer)
        rpcUrlField.value = ""
        var endpoints = chain.rpc ? chain.rpc : []
        if (endpoints.length > 1)
            popupRPC.open(0, 0)
        else if (endpoints.length === 1)
            rpcUrlField.value = endpoints[0].url
        popupEVM.closeMenu()
    }

    // The first explorer of a chain whose URL is https; empty when it has none.
    function secureExplorer(explorers) {
        if (!explorers)
            return ""
        for (var i = 0; i < explorers.length; ++i) {
            var url = String(explorers[i].url)
            if (url.toLowerCase().indexOf("https://") === 0)
                return url
        }
        return ""
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        width: childrenRect.width
        height: saveToken.height
        visible: false

        PopupStandardButton {
            id: saveToken
            objectName: "saveToken"
            z: 2
            iconText: ""
            btnText: root.editing ? qsTr("Update network") : qsTr("Save network")
            btnDisabled: true
            onClicked: {
                if (!saveToken.btnDisabled)
                    root.checkFields()
            }
        }

        PopupStandardButton {
            id: removeCustomNetwork
            objectName: "removeCustomNetwork"
            z: 1
            iconText: ""
            underlapTarget: saveToken
            visible: root.editing
            btnDisabled: !root.editing
            btnText: root.isInternal ? qsTr("Reset to defaults") : qsTr("Remove")
            bgColor: root.isInternal ? Colors.menuMouseHover : Colors.red
            onClicked: {
                if (root.editing)
                    root.removeOrReset()
            }
        }

        PopupStandardButton {
            id: cancelButton
            objectName: "cancelButton"
            z: 0
            iconText: ""
            underlapTarget: removeCustomNetwork.visible ? removeCustomNetwork : saveToken
            btnText: qsTr("Cancel")
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            onClicked: root.resetAll()
        }
    }
}
