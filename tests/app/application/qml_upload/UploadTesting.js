.import QtQuick as QQ
.import QtTest as QT
.import com.halvern.kettara as Kt
.import "../UnlockedTesting.js" as UT

// The upload popup's parts and the backend's side of it, shared by the suite's files.

var submitPath = "blockChain/application/submitDebugLog"

function popup() { return Kt.Globals.popups["upload"] }
function alert() { return Kt.Globals.popups["alert"] }
function field(testCase, name) { return testCase.findChild(popup(), name) }
function submitButton(testCase) {
    return UT.find(field(testCase, "okButton"), function(c) {
        return UT.typeName(c) === "PopupStandardButton" && c.btnText === "Submit"
    })
}
function closeButton(testCase) {
    return UT.find(field(testCase, "okButton"), function(c) {
        return UT.typeName(c) === "PopupStandardButton" && c.btnText === "Close"
    })
}
function errorLine(testCase, name) { return testCase.findChild(field(testCase, name), "errorField").text }

// The check's answer and the upload's: the check's request carries an empty log.
function answerCheck(body) { backend.route(submitPath, 200, body, "\"debugLog\":\"\"") }
function answerUpload(body) { backend.route(submitPath, 200, body, "\"debugLog\":\"H4sI") }
function failure(code) { return "{\"errorCode\":" + code + ",\"responseBody\":null}" }

// The requests' bodies as objects, oldest first.
function requests() {
    return backend.bodies("submitDebugLog").map(function(b) { return JSON.parse(b) })
}

function open(testCase) {
    Kt.Globals.popupGeneric("upload", {})
    testCase.tryCompare(popup(), "state", "Shown", 5000)
    // Buttons take clicks once it is drawn (once the picture of the window behind it is taken) and
    // the show's settle period is over.
    testCase.tryVerify(function() { return popup().visible && Kt.Globals.allowAnyKtButtons && Kt.Globals.popupActiveOwner === popup() }, 15000)
    testCase.wait(50)
}

function submit(testCase, ticket, description) {
    field(testCase, "ticketField").value = ticket
    field(testCase, "descField").value = description === undefined ? "" : description
    testCase.mouseClick(submitButton(testCase))
}

// The Base64 of a log upload gunzipped by Python's gzip: the bytes as a Latin-1 string, or "ERR".
function gunzip(base64) {
    // (Qt.atob reads the bytes as UTF-8 text: a binary stream does not survive it.)
    var alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    var hex = ""
    var bits = 0
    var count = 0
    for (var i = 0; i < base64.length; ++i) {
        var v = alphabet.indexOf(base64.charAt(i))
        if (v < 0)
            continue
        bits = (bits << 6) | v
        count += 6
        if (count >= 8) {
            count -= 8
            hex += ("0" + ((bits >> count) & 0xff).toString(16)).slice(-2)
        }
    }
    var out = ktTest.runOracle("gzip_read.py", [hex])
    if (out.length !== 1 || out[0] === "ERR")
        return "ERR"
    var text = ""
    for (var j = 0; j + 1 < out[0].length; j += 2)
        text += String.fromCharCode(parseInt(out[0].substr(j, 2), 16))
    return text
}

// A text as its UTF-8 bytes in a Latin-1 string, as gunzip() gives them.
function utf8(text) { return unescape(encodeURIComponent(text)) }

function hexOf(text) {
    var bytes = utf8(text)
    var hex = ""
    for (var i = 0; i < bytes.length; ++i)
        hex += ("0" + bytes.charCodeAt(i).toString(16)).slice(-2)
    return hex
}
