import QtQuick
import com.halvern.kettara

// The "Never show again" switch of the generic alert and confirm popups. skipped() tells whether the
// popup's id is one the user chose not to see again, in which case it confirms the popup at once;
// reset() turns the switch off without it counting as a change (changedByUser is not emitted).
CustomCheckbox {
    id: neverShowAgain

    property KtPopup popupRoot: null
    property bool _resetting: false

    signal changedByUser(bool on)

    function reset() {
        _resetting = true
        checked = false
        _resetting = false
    }

    // Called from the popup's beforeShow: false when the popup must not show.
    function allowShow() {
        reset()
        var id = popupRoot ? popupRoot.popupId : ""
        if (id === "" || AppSettings.settingsNeverShowAgainConfirmPopups.indexOf(id) < 0)
            return true
        popupRoot.actionConfirm()
        return false
    }

    // Before the confirm: remember the id when the switch is on.
    function storeIfOn() {
        if (checked && popupRoot && popupRoot.popupId !== "")
            AppSettings.setNeverShowAgain(popupRoot.popupId)
    }

    label: qsTr("Never show again")
    labelColor: Colors.white
    visible: popupRoot !== null && popupRoot.popupId !== ""
    onCheckedChanged: {
        if (!_resetting)
            changedByUser(checked)
    }
}
