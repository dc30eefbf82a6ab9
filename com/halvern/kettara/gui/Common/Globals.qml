pragma Singleton
import QtQuick
import com.halvern.kettara

// The interface-wide state shared by every screen: the amount constants, the program's version, the
// text scale, and the registry of popups with the one request parked for a popup not loaded yet.
Item {
    id: globals

    property alias zero: zeroValue
    property alias one: oneValue

    // The program's version text.
    readonly property string version: KtApplication.versionNumber

    // Design pixels of text and controls are multiplied by this ("AppSettings.textZoomRatio").
    property real pixelScaleFactor: 1

    // Popup id to popup item, filled by the popups as they complete.
    property var popups: ({})
    // The one request parked because its popup had not registered yet, and its configuration.
    property string _waitingForPopup: ""
    property var _waitingForPopupConfig

    // A popup not registered yet was asked for: the root window loads it at once.
    signal forceLoad(string id)

    KtValue {
        id: zeroValue
        num32: 0
    }
    KtValue {
        id: oneValue
        num32: 1
    }

    // Copies every own key of each source that is neither null nor undefined onto target, later
    // sources winning, and returns target.
    function objectAssignPolyfill(target) {
        if (target === null || target === undefined)
            throw new TypeError("Cannot convert undefined or null to object")
        for (var i = 1; i < arguments.length; ++i) {
            var source = arguments[i]
            if (source === null || source === undefined)
                continue
            for (var key in source) {
                if (Object.prototype.hasOwnProperty.call(source, key))
                    target[key] = source[key]
            }
        }
        return target
    }

    // Called by every popup when it has completed: registers it and delivers a request parked for it.
    function popupAvailable(id, popup) {
        popups[id] = popup
        if (_waitingForPopup === id) {
            var config = _waitingForPopupConfig
            popupGeneric(id, config)
            _waitingForPopup = ""
            _waitingForPopupConfig = null
        }
    }

    // Shows the popup of this id with the configuration, or parks the request (replacing one parked
    // before) and has the popup loaded; undefined when parked.
    function popupGeneric(popup, popupConfig) {
        var item = popups[popup]
        if (item === undefined || item === null) {
            _waitingForPopup = popup
            _waitingForPopupConfig = popupConfig
            forceLoad(popup)
            return undefined
        }
        item.show(popupConfig)
        if (typeof item.initPopup === "function")
            item.initPopup()
        if (typeof item.popupInit === "function")
            item.popupInit()
        return item
    }

    function popupAlert(popupConfig) {
        return popupGeneric("alert", objectAssignPolyfill({}, { "okButtonText": qsTr("OK") }, popupConfig))
    }
}
