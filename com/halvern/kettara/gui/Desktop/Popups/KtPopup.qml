import QtQuick
import com.halvern.kettara

// The base of every popup: the cancel path with its guard against a second action, the settle
// period of 275 ms after a hide during which no button reacts, the hidden state and Return handled
// by onReturn while the popup is closable.
Item {
    id: popup

    property var onReturn: null
    property bool closable: true
    property bool hasBeenClicked: false
    property real transitionDelayMs: 250
    property var closeCallback: function() {}
    property var hiddenCallback: function() {}
    property var anyCallback: function() {}

    signal fullyShown()
    signal fullyHidden()

    function beforeHide() {
        return true
    }

    function setState(newTarget) {
        if (newTarget === "Shown")
            popup.forceActiveFocus(Qt.PopupFocusReason)
        popup.state = newTarget
    }

    function hide(callback, ignoreStackPop) {
        if (!popup.beforeHide())
            return
        if (popup.state === "Hidden") {
            Globals.popupActive = false
            if (typeof callback === "function")
                callback()
            return
        }
        Globals.allowAnyKtButtons = false
        delayedAction.stop()
        var endStep = typeof callback === "function" ? callback : function() {}
        delayedAction.interval = popup.transitionDelayMs * 1.1
        delayedAction.action = function() {
            popup.visible = false
            Globals.popupActive = false
            endStep()
            popup.hiddenCallback()
            popup.fullyHidden()
            Globals.allowAnyKtButtons = true
            if (!ignoreStackPop && Globals.popupQueue.length > 0) {
                var queue = Globals.popupQueue.slice()
                var next = queue.pop()
                Globals.popupQueue = queue
                next.thisObj.show(next.paramObject)
            }
        }
        popup.setState("Hidden")
        popup.opacity = 0
        Globals.currentPopup = null
        delayedAction.start()
    }

    function actionCancel(callback, ignoreStackPop, a) {
        if (!popup.closable || popup.hasBeenClicked)
            return
        popup.hasBeenClicked = true
        var done = callback === undefined ? function() {} : callback
        popup.hide(function() {
            done()
            popup.closeCallback(a)
            popup.anyCallback()
        }, ignoreStackPop)
    }

    opacity: 0
    visible: false
    state: "Hidden"
    states: [
        State { name: "Shown" },
        State { name: "Hidden" }
    ]

    Keys.onReturnPressed: popup._return()
    Keys.onEnterPressed: popup._return()

    function _return() {
        if (popup.onReturn && popup.closable)
            popup.onReturn()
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
}
