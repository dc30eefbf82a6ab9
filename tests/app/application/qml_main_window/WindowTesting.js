// The main window suite's shared steps.
.import com.halvern.kettara 1.0 as K

// Closes what is up and what waits until no popup shows. A popup's show grabs the window for its
// backdrop; a window taken down before its next frame leaves that grab unfinished, and Qt never
// deletes it. So a test's window goes only after its popups are done.
function closeAll(testCase, ms) {
    testCase.tryVerify(function() {
        var current = K.Globals.currentPopup
        if (current && current.thisObj.state === "Shown" && K.Globals.allowAnyKtButtons)
            current.thisObj.hide()
        return !K.Globals.popupActive && K.Globals.popupQueue.length === 0
    }, ms)
}
