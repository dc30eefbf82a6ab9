import QtQuick
import com.halvern.kettara

// The base of every modal dialog: a configuration object with fixed keys and defaults, one popup up
// at a time with the shared first-in first-out queue of waiting requests (Globals.popupQueue), the
// confirm and cancel protocol with its guard against a second answer, a fixed settle period of
// 275 ms after each show and hide during which no standard button reacts, the dim layer under a
// blurred still picture of the main content with the centred card and its shadow, Escape, Return
// and Enter, and hiding when the device is removed, every popup is killed or the unlocked session its
// request belongs to ends (the lock).
//
// The root window's ids mainWindow, fakeRoot and fakeRootScaler are reached by name when the popup
// is created inside it; elsewhere the popup takes Globals.mainWindow and Globals.mainWindowScaler,
// or its parent.
//
// Globals.popupActive has an owner (Globals.popupActiveOwner): the popup whose show set it. Only
// that popup's hide end or refused show releases it, so a hidden popup that hides again (every
// instance does when the device is removed) leaves the popup that is up holding the flag.
Item {
    id: popup

    property alias popupWidth: bgWhiteRect.width
    default property alias contents: content.children
    property var onReturn: null
    property int margin: 25
    property bool forceVisible: true
    readonly property alias contentRect: bgWhiteRect
    property bool extendedOptionsVisible: true
    property bool hasBeenClicked: false
    property real transitionDelayMs: 250
    // The grab's result: its url holds only while the result lives.
    property var _grabResult: null
    // False once a hide has ended, until the next show: a popup of no size draws nothing, so its
    // card's shadow is handed back while it is hidden.
    property bool _sized: true
    // True from the end of a show until the next hide starts.
    property bool _settled: false
    // The unlocked session of the request this popup showed last (0: none); a hide's callback acts
    // for it, also when the popup had hidden already.
    property int _lastSession: 0
    // Whether the popup covers the whole window with an opaque still backdrop: shown, settled and
    // over its blurred picture of the main content. It is then Globals.coveringPopup.
    readonly property bool covering: visible && _settled && state === "Shown" && opacity === 1
                                     && blurLoader.status === Loader.Ready

    // The configuration keys, each a property of its own.
    property string popupId: ""
    property string titleText: ""
    property string bodyText: ""
    property string okButtonText: ""
    property string cancelButtonText: ""
    property string okButtonIconText: ""
    property bool inverted: false
    property bool closable: true
    property var confirmCallback: function() {}
    property var closeCallback: function() {}
    property var hiddenCallback: function() {}
    property var anyCallback: function() {}
    property var showConditionFunction: function() { return true }
    property string queryAddress: ""
    property string queryDisplayAddress: ""
    property string queryAmount: ""
    property var query: ({})
    property var queryArgument: ({})
    property string queryString: ""
    property bool sequenced: false
    property string contextualHelpUrl: ""
    property bool timedConfirm: false
    property bool surviveDisconnect: false
    property bool neverShowWithoutConfirm: false
    property string titleImage: ""
    property bool noButtons: false

    // Every key but noButtons with its default. query and queryArgument get new empty objects each
    // time the defaults are applied, so a dialog's writes never reach a later request.
    property var queryObject_default_private: ({
        "popupId": "",
        "titleText": "",
        "bodyText": "",
        "okButtonText": qsTr("Confirm"),
        "cancelButtonText": qsTr("Cancel"),
        "showConditionFunction": function() { return true },
        "okButtonIconText": "",
        "inverted": false,
        "closable": true,
        "confirmCallback": function() {},
        "closeCallback": function() {},
        "hiddenCallback": function() {},
        "anyCallback": function() {},
        "queryAddress": "",
        "queryAmount": "",
        "query": {},
        "queryArgument": {},
        "sequenced": false,
        "contextualHelpUrl": "",
        "timedConfirm": false,
        "queryString": "",
        "surviveDisconnect": false,
        "queryDisplayAddress": "",
        "neverShowWithoutConfirm": false,
        "titleImage": ""
    })

    readonly property var _configKeys: ["popupId", "titleText", "bodyText", "okButtonText", "cancelButtonText",
        "showConditionFunction", "okButtonIconText", "inverted", "closable", "confirmCallback", "closeCallback",
        "hiddenCallback", "anyCallback", "queryAddress", "queryAmount", "query", "queryArgument", "sequenced",
        "contextualHelpUrl", "timedConfirm", "queryString", "surviveDisconnect", "queryDisplayAddress",
        "neverShowWithoutConfirm", "titleImage"]

    // The root window's items when created inside it, else what Globals knows, else the parent.
    readonly property var _window: typeof mainWindow !== "undefined" && mainWindow ? mainWindow : Globals.mainWindow
    readonly property var _screenshotSource: typeof fakeRoot !== "undefined" && fakeRoot ? fakeRoot : null
    readonly property var _scaler: typeof fakeRootScaler !== "undefined" && fakeRootScaler ? fakeRootScaler : Globals.mainWindowScaler
    readonly property real _windowWidth: _window ? _window.width : (parent ? parent.width : 0)
    readonly property real _windowHeight: _window ? _window.height : (parent ? parent.height : 0)
    // The picture of the main content taken at the last show; empty once a hide has ended.
    readonly property alias screenshotSource: shader.source

    signal fullyShown()
    signal fullyHidden()
    signal clickedBackground()

    onCoveringChanged: {
        if (popup.covering)
            Globals.coveringPopup = popup
        else if (Globals.coveringPopup === popup)
            Globals.coveringPopup = null
    }
    Component.onDestruction: {
        if (Globals.coveringPopup === popup)
            Globals.coveringPopup = null
        // A popup taken down while it is up or waits (its window goes) gives up its place: the flag
        // it holds would keep every later popup waiting, and the buttons it held off stay off.
        if (Globals.currentPopup && Globals.currentPopup.thisObj === popup)
            Globals.currentPopup = null
        Globals.popupQueue = Globals.popupQueue.filter(function(entry) { return entry.thisObj !== popup })
        if (Globals.popupActiveOwner === popup) {
            popup._releaseActive()
            Globals.allowAnyKtButtons = true
        }
    }

    width: _sized ? _windowWidth : 0
    height: _sized ? _windowHeight : 0
    // The popup is drawn straight into the window: it is at opacity 0 or 1, never between, so a
    // layer of its own (a texture and a depth buffer the size of the window, drawn over the window
    // again in every frame while the popup is up) would change nothing on screen.
    opacity: 0
    visible: false
    state: "Hidden"

    function beforeShow() {
        return true
    }

    function beforeHide() {
        return true
    }

    function _log(prefix, error) {
        Globals.logIfDebug(prefix + (error && error.message !== undefined ? error.message : String(error)))
    }

    // Runs step inside a guard: an error is logged and the caller's sequence goes on.
    function _guarded(step, what) {
        try {
            step()
        } catch (e) {
            popup._log(what + " threw an error: ", e)
        }
    }

    function _takeActive() {
        Globals.popupActive = true
        Globals.popupActiveOwner = popup
    }

    function _releaseActive() {
        if (Globals.popupActiveOwner !== popup && Globals.popupActiveOwner !== null)
            return
        Globals.popupActive = false
        Globals.popupActiveOwner = null
    }

    function _startOldestWaiting() {
        if (Globals.popupActive || Globals.popupQueue.length === 0)
            return
        var queue = Globals.popupQueue.slice()
        var next = queue.pop()
        Globals.popupQueue = queue
        if (typeof next.thisObj._showRequest === "function")
            next.thisObj._showRequest(next)
        else
            next.thisObj.show(next.paramObject)
    }

    // A show request of this popup: the entry of Globals.popupQueue and the value of
    // Globals.currentPopup, and the handle its caller keeps. The handle answers for this request
    // only: its state is "Shown" while it is the one up, "Queued" while it waits and "Hidden"
    // otherwise; hide(callback, ignoreStackPop) hides it when it is up, takes it out of the queue
    // when it waits, and then (or at once when it is over) runs the callback; cancel() is a hide
    // without a callback. Its other members are not enumerated, so it reads as {thisObj, paramObject}.
    function _newRequest(object) {
        var request = { "thisObj": popup, "paramObject": object }
        // The unlocked session it belongs to (0: none); it goes when that session ends.
        Object.defineProperty(request, "session", { "enumerable": false, "value": Globals.requestSession() })
        Object.defineProperty(request, "state", { "enumerable": false, "get": function() {
            if (Globals.currentPopup === request && popup.state === "Shown")
                return "Shown"
            return Globals.popupQueue.indexOf(request) >= 0 ? "Queued" : "Hidden"
        } })
        Object.defineProperty(request, "hide", { "enumerable": false, "value": function(callback, ignoreStackPop) {
            if (request.state === "Shown") {
                popup.hide(callback, ignoreStackPop)
                return
            }
            var index = Globals.popupQueue.indexOf(request)
            if (index >= 0) {
                var queue = Globals.popupQueue.slice()
                queue.splice(index, 1)
                Globals.popupQueue = queue
            }
            // Over already (the device's removal hid it, say): the callback still acts for it.
            if (typeof callback === "function")
                Globals.inSession(request.session, callback)
        } })
        Object.defineProperty(request, "cancel", { "enumerable": false, "value": function() { request.hide() } })
        return request
    }

    // Shows the configuration, or queues it while a popup is up, and returns the request's handle.
    function request(object, callback) {
        var handle = popup._newRequest(object)
        popup._showRequest(handle, callback)
        return handle
    }

    function setParamObject(object) {
        if (popup.state === "Shown")
            throw "KtPopup already shown, wait for it to close! This should never happen! What are you doing?!"
        if (object !== popup.queryObject_default_private)
            popup.setParamObject(popup.queryObject_default_private)
        for (var i = 0; i < popup._configKeys.length; ++i) {
            var key = popup._configKeys[i]
            if (Object.prototype.hasOwnProperty.call(object, key))
                popup[key] = object[key]
            else if (key === "confirmCallback")
                popup.confirmCallback = undefined
        }
        if (object === popup.queryObject_default_private) {
            popup.query = {}
            popup.queryArgument = {}
        }
        popup.noButtons = Object.prototype.hasOwnProperty.call(object, "noButtons") ? object.noButtons : !popup.closable
        popup.hasBeenClicked = false
    }

    function show(object, callback) {
        return popup._showRequest(popup._newRequest(object), callback)
    }

    function _showRequest(request, callback) {
        // A request of an unlocked session that has ended is not shown.
        if (!Globals.sessionLive(request.session) && !Globals.outlivesSession(request.paramObject))
            return false
        var object = request.paramObject
        if (popup.state === "Shown" || Globals.popupActive) {
            var queue = Globals.popupQueue.slice()
            queue.unshift(request)
            Globals.popupQueue = queue
            return true
        }
        popup._takeActive()
        if (object === true)
            popup.setParamObject(popup.queryObject_default_private)
        else if (object !== false)
            popup.setParamObject(object)
        popup.hasBeenClicked = false
        if (!popup.beforeShow() || !popup.showConditionFunction()) {
            popup._releaseActive()
            popup._startOldestWaiting()
            return
        }
        Globals.allowAnyKtButtons = false
        delayedAction.stop()
        popup._settled = false
        popup._sized = true
        bgBlack.visible = true
        shader.source = ""
        var grabbed = false
        if (popup._screenshotSource) {
            grabbed = popup._screenshotSource.grabToImage(function(result) {
                if (popup.state !== "Shown")
                    return
                popup._grabResult = result
                shader.source = result && result.url ? result.url : ""
                if (popup.forceVisible)
                    popup.visible = true
            }, Qt.size(Math.ceil(popup._windowWidth / 2), Math.ceil(popup._windowHeight / 2)))
        }
        if (!grabbed && popup.forceVisible)
            popup.visible = true
        popup.forceActiveFocus()
        var endStep = typeof callback === "function" ? callback : null
        delayedAction.interval = popup.transitionDelayMs * 1.1
        delayedAction.action = function() {
            popup._takeActive()
            Globals.allowAnyKtButtons = true
            if (endStep)
                popup._guarded(endStep, "The show's callback")
            popup._settled = true
            popup.fullyShown()
        }
        popup.setState("Shown")
        bgWhiteRect.anchors.verticalCenterOffset = 0
        popup.opacity = 1
        Globals.currentPopup = request
        popup._lastSession = request.session
        delayedAction.start()
    }

    function hide(callback, ignoreStackPop) {
        if (!popup.beforeHide())
            return
        if (popup.state === "Hidden") {
            if (Globals.popupActiveOwner === popup)
                popup._releaseActive()
            if (typeof callback === "function")
                Globals.inSession(popup._lastSession, callback)
            return
        }
        Globals.allowAnyKtButtons = false
        delayedAction.stop()
        popup._settled = false
        var endStep = typeof callback === "function" ? callback : null
        // The callback acts for the request that is hidden (its session's, when it has one).
        var current = Globals.currentPopup
        var session = current && current.thisObj === popup ? current.session : popup._lastSession
        delayedAction.interval = popup.transitionDelayMs * 1.1
        delayedAction.action = function() {
            bgBlack.visible = false
            if (popup.forceVisible)
                popup.visible = false
            else
                bgWhiteRect.anchors.verticalCenterOffset = -100000000000
            shader.source = ""
            popup._grabResult = null
            popup._releaseActive()
            if (endStep)
                Globals.inSession(session, endStep)
            popup._guarded(function() { popup.hiddenCallback() }, "HiddenCallback")
            popup.fullyHidden()
            Globals.allowAnyKtButtons = true
            if (!ignoreStackPop)
                popup._startOldestWaiting()
            // Last, once every step of the hide has run and unless a waiting request showed it again.
            if (popup.state === "Hidden")
                popup._sized = false
        }
        popup.setState("Hidden")
        bgWhiteRect.anchors.verticalCenterOffset = -(popup.parent ? popup.parent.height : popup._windowHeight) / 5
        popup.opacity = 0
        Globals.currentPopup = null
        delayedAction.start()
    }

    function setState(newTarget) {
        if (newTarget === "Shown")
            popup.forceActiveFocus(Qt.PopupFocusReason)
        popup.state = newTarget
    }

    function actionConfirm(p1, p2, p3, p4, p5, p6, p7) {
        if (popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        popup.hide(function() {
            try {
                if (popup.confirmCallback)
                    popup.confirmCallback(p1, p2, p3, p4, p5, p6, p7)
                popup.anyCallback()
            } catch (e) {
                popup._log("ConfirmCallback doesn't exist or threw an error! This shouldn't ever happen: ", e)
            }
        }, popup.sequenced)
    }

    function actionCancel(callback, ignoreStackPop, a) {
        if (!popup.closable || popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        var done = callback === undefined ? function() {} : callback
        popup.hide(function() {
            popup._guarded(function() {
                done()
                popup.closeCallback(a)
                popup.anyCallback()
            }, "A cancel callback")
        }, ignoreStackPop)
    }

    // Opens a link of a popup's text or help button: only a web address with a host or a mail
    // address goes to LinkOpener; anything else is logged.
    function openLink(link) {
        var text = String(link)
        var web = /^https?:\/\/([^\/?#@\s]*@)?[^\/?#@\s:]+/i
        var mail = /^mailto:[^@\s?]+@[^@\s?]+/i
        if (!web.test(text) && !mail.test(text)) {
            KtApplication.debugLog(KtInfo.DL_Verbose, "Link refused: not a web or mail address with a host")
            return false
        }
        return LinkOpener.open(text)
    }

    Keys.onEscapePressed: {
        if (popup.state === "Shown")
            popup.actionCancel()
    }
    Keys.onReturnPressed: popup._return()
    Keys.onEnterPressed: popup._return()

    function _return() {
        if (popup.state === "Shown" && popup.onReturn && popup.closable)
            popup.onReturn()
    }

    Connections {
        target: KtDevices
        function onCurrentRemoved() {
            if (!popup.surviveDisconnect)
                popup.hide()
        }
    }

    Connections {
        target: Globals
        function onKillPopups() {
            if (!popup.surviveDisconnect)
                popup.hide()
        }
        // The unlocked session ended (the lock): its request up here goes with it, unless it is one
        // that outlives the device's removal (a device restarting under it).
        function onSessionEnded() {
            var current = Globals.currentPopup
            if (current && current.thisObj === popup && popup.state === "Shown" && !popup.surviveDisconnect
                    && !Globals.sessionLive(current.session))
                popup.hide()
        }
    }

    Timer {
        id: delayedAction
        property var action
        repeat: false
        onTriggered: {
            if (action)
                action()
        }
    }

    Rectangle {
        id: bgBlack
        anchors.fill: parent
        color: Colors.bg
        opacity: 0.5

        MakeClickable {
            enabled: bgBlack.visible
            cursorShape: Qt.ArrowCursor
            // During a hide the layer still takes the click but answers nothing.
            onClicked: {
                if (popup.state === "Shown")
                    popup.actionCancel()
            }
        }
    }

    // Drawn only through the blur above it. The picture is taken at half the window's size, so it is
    // read back, uploaded and handed to the blur at a quarter of the pixels; the blur's radius hides
    // the lower resolution.
    Image {
        id: shader
        anchors.fill: bgBlack
        visible: false
        source: ""
    }

    // The blur and its textures exist only while there is a picture to blur: made for each showing
    // (its still source renders the picture once, when made), dropped with the picture on the hide.
    // The blur works at the picture's half size and is shown scaled up to the window: its passes,
    // and the still copy of its result that each later frame draws, cover a quarter of the pixels.
    // Its radius there is the one that looks as the window-sized blur of 0.6 of 48 pixels did.
    Loader {
        id: blurLoader
        anchors.fill: bgBlack
        active: shader.status === Image.Ready
        sourceComponent: Item {
            id: backdrop

            KtBlurEffect {
                id: blurry
                width: Math.ceil(backdrop.width / 2)
                height: Math.ceil(backdrop.height / 2)
                transform: Scale {
                    xScale: blurry.width > 0 ? backdrop.width / blurry.width : 1
                    yScale: blurry.height > 0 ? backdrop.height / blurry.height : 1
                }
                source: ShaderEffectSource {
                    sourceItem: shader
                    textureSize: Qt.size(blurry.width, blurry.height)
                    hideSource: true
                    live: false
                    recursive: false
                }
                cached: true
                blur: 0.6
                blurMax: 26
            }
        }
    }

    Rectangle {
        id: bgWhiteRect
        color: popup.inverted ? Colors.popupinvertedbg : Colors.popup
        width: 700
        height: content.height + 50
        scale: popup._scaler ? popup._scaler.scale : 1
        radius: 20
        z: 3
        anchors.centerIn: parent

        MouseArea {
            id: backgroundClickDetector
            anchors.fill: parent
            onClicked: popup.clickedBackground()
        }

        Item {
            id: helpButton
            width: 20
            height: 20
            anchors.top: parent.top
            anchors.topMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            visible: popup.contextualHelpUrl !== ""
            z: 1

            Image {
                id: moreInfoLabel
                anchors.centerIn: parent
                source: "image://icons/info#" + String(Colors.menuMouseHover)
                sourceSize.width: Math.floor(16 * Globals.pixelScaleFactor)
                sourceSize.height: Math.floor(16 * Globals.pixelScaleFactor)
            }

            MakeClickable {
                id: helpMouseArea
                onClicked: popup.openLink(popup.contextualHelpUrl)
            }

            KtTooltip {
                id: infoTooltip
                anchorTo: helpButton
                direction: leftDirection
                showCondition: helpMouseArea.containsMouse
                context: qsTr("More info")
            }
        }

        Item {
            id: content
            width: bgWhiteRect.width - 2 * popup.margin
            height: childrenRect.height
            anchors.centerIn: parent
        }
    }

    // An opaque card's shadow is put together from the shared picture of a small rectangle's shadow
    // (its corners, and its edges stretched), so a show blurs nothing. A see-through card keeps the
    // shadow effect below.
    readonly property bool _cardInPieces: bgWhiteRect.color.a >= 0.999 && pieceShadow.fits

    KtRectShadow {
        id: pieceShadow
        anchors.centerIn: bgWhiteRect
        width: popup._sized ? bgWhiteRect.width : 0
        height: popup._sized ? bgWhiteRect.height : 0
        visible: popup._cardInPieces
        radius: bgWhiteRect.radius
        shadowColor: shadow.shadowColor
        shadowBlur: shadow.shadowBlur
        shadowHorizontalOffset: shadow.shadowHorizontalOffset
        shadowVerticalOffset: shadow.shadowVerticalOffset
        scale: bgWhiteRect.scale
        z: 0
    }

    // The card's outline alone, the source of its shadow effect: what the card shows leaves the
    // shadow as it is, so a changing text (a countdown, a typed field) does not blur the shadow
    // again. While the popup has no size, or its shadow is drawn in pieces, neither the outline nor
    // the shadow has a size, and the shadow keeps no textures of its blur.
    Rectangle {
        id: cardOutline
        anchors.centerIn: bgWhiteRect
        width: shadow.width
        height: shadow.height
        radius: bgWhiteRect.radius
        color: bgWhiteRect.color
        visible: false
    }

    KtShadowEffect {
        id: shadow
        anchors.centerIn: bgWhiteRect
        width: popup._sized && !popup._cardInPieces ? bgWhiteRect.width : 0
        height: popup._sized && !popup._cardInPieces ? bgWhiteRect.height : 0
        visible: !popup._cardInPieces
        source: cardOutline
        shadowColor: Colors.shadowColor25
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
        scale: bgWhiteRect.scale
        z: 0
    }

    states: [
        State { name: "Shown" },
        State { name: "Hidden" }
    ]
}
