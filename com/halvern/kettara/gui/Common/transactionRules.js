.pragma library

// Rules on history records that more than one list shares, and the mail link of a held exchange.
// Transaction types: 9 register, 10 unregister, 11 delegate, 12 representative (KtInfo.TT_...).

// Whether the record is a staking registration or delegation (it moves no amount of its own).
function isDelegating(transactionType) {
    var type = Number(transactionType)
    return type >= 9 && type <= 12
}

// Whether the record registers or unregisters a staking address (both count).
function isUnregister(transactionType) {
    var type = Number(transactionType)
    return type === 9 || type === 10
}

// Whether the record is a send of the program's that another transaction of its nonce replaced
// (its "extraInfo" says so): rejected, it paid nothing.
function isReplaced(extraInfo) {
    return !!extraInfo && extraInfo.replaced === true
}

// What the program knows of its own send's broadcast ("extraInfo"): "unanswered" (no answer came,
// so it is not known whether the network has it), "notSent" (the network never had it: nothing
// was paid), or "" (sent, or not the program's send).
function sendCourse(extraInfo) {
    return !!extraInfo && typeof extraInfo.sendCourse === "string" ? extraInfo.sendCourse : ""
}

// The nonce of an earlier send of the account that the network does not have, which this waiting
// send waits for (the next send takes it); -1 when it waits for none.
function waitsForNonce(extraInfo) {
    return !!extraInfo && typeof extraInfo.waitsForNonce === "number" ? extraInfo.waitsForNonce : -1
}

// Whether the text is a plain mail address: one "@" with something on both sides, no blanks, no
// control characters and none of the characters that would start another part of a link.
function isPlainMailAddress(address) {
    if (typeof address !== "string" || address.length === 0)
        return false
    var at = address.indexOf("@")
    if (at <= 0 || at !== address.lastIndexOf("@") || at === address.length - 1)
        return false
    return !/[\s\u0000-\u001f\u007f-\u009f\u2028\u2029?&#%/]/.test(address)
}

function _filled(text, exchangeTxId) {
    return String(text === undefined || text === null ? "" : text).split("%1").join(exchangeTxId)
}

// The mail link that asks the exchange to verify the user: to the address alone, with the subject
// and body texts (each may hold "%1" for the exchange's transaction id) as its query. An empty text
// when the address is no plain address or a text cannot be encoded.
function kycMailLink(address, exchangeTxId, subjectText, bodyText) {
    if (!isPlainMailAddress(address))
        return ""
    var id = exchangeTxId === undefined || exchangeTxId === null ? "" : String(exchangeTxId)
    try {
        var at = address.indexOf("@")
        return "mailto:" + encodeURIComponent(address.substring(0, at)) + "@" + encodeURIComponent(address.substring(at + 1))
                + "?subject=" + encodeURIComponent(_filled(subjectText, id))
                + "&body=" + encodeURIComponent(_filled(bodyText, id))
    } catch (e) {
        // A lone surrogate has no encoding.
        return ""
    }
}
