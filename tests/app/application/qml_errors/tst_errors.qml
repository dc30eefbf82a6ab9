import QtQuick
import QtTest
import com.halvern.kettara

// The texts shown for failed results: every row of the context table and of the general texts
// (errors.json), with the selected currency where a text depends on it, the links they carry, the
// debug line each call writes, and the titles and buttons of the maker's alerts.
TestCase {
    id: testCase
    name: "ErrorTexts"

    readonly property var table: JSON.parse(ktTest.readText(Qt.resolvedUrl("errors.json")))

    function plainText(html) {
        return html.replace(/<[^>]*>/g, "")
    }

    function init() {
        Globals.selectedWalletType = -1
    }

    function test_message_data() {
        var rows = []
        for (var i = 0; i < table.rows.length; ++i) {
            var row = table.rows[i]
            row.tag = row.context + " " + (row.codeName || row.code.toString(16))
                    + (row.selected !== undefined ? " type " + row.selected.toString(16) : "")
            rows.push(row)
        }
        return rows
    }

    function test_message(data) {
        if (data.selected !== undefined)
            Globals.selectedWalletType = data.selected
        var message = Globals.parseError(data.code, data.context)
        compare(plainText(message), data.message)
        if (data.link === "status") {
            verify(message.indexOf("<a href=\"" + Globals.serviceStatusUrl + "\">") >= 0, message)
            compare(message.indexOf(String(Colors.menuMouseHover)) >= 0, data.styled, message)
        } else if (data.link === "compromised") {
            verify(message.indexOf("<a href=\"" + Globals.supportHost + "/ktapplink/compromised.html\">") >= 0, message)
        } else {
            compare(message.indexOf("<"), -1, message)
        }
    }

    function test_sitesAreHttps() {
        for (var site of [Globals.serviceStatusUrl, Globals.supportHost, Globals.webHost, Globals.assetHost]) {
            verify(/^https:\/\/[^\/]+/.test(site), site)
            verify(!/\/$/.test(site), site)
        }
    }

    // A broadcast the network refused with its reason: the code's own text where it has one, the
    // refusal with the reason (as plain text) where the server's words or the internal-error text
    // would come. Each says that nothing was paid, or that it is not known whether it was sent.
    function test_refusal_data() {
        var server = "The server answered with an error, so the signed transaction was not sent: nothing was paid or replaced. Please try again later, or check our server status page."
        var internal = "Internal Error. Please contact support and tell them what you were doing and give them this information: onTransactionSent 0x6a80"
        var refused = "The network refused the transaction, so nothing was paid or replaced: "
        return [
            { "tag": "reason", "code": 0x6602, "refusal": "nonce too low", "message": refused + "nonce too low" },
            { "tag": "markup", "code": 0x6602, "refusal": "<b>gas</b> & more", "message": refused + "&lt;b&gt;gas&lt;/b&gt; &amp; more" },
            { "tag": "row of its own", "code": KtInfo.EC_CANDIDATE_AMOUNT_TOO_LOW, "refusal": "insufficient funds",
              "message": "The transaction was rejected for insufficient funds, your funds are untouched." },
            { "tag": "no answer", "code": KtInfo.EC_SERVICE_NOT_AVAILABLE, "refusal": "down",
              "plain": "The server could not be reached, so it is not known whether the signed transaction was sent. Look at the wallet's transactions before you send again, and check your network connection or our server status page." },
            { "tag": "no reason", "code": 0x6602, "refusal": "", "plain": server },
            { "tag": "none given", "code": 0x6602, "plain": server },
            { "tag": "no reason, the program's own", "code": KtInfo.EC_WRONG_DATA, "refusal": "", "message": internal }
        ]
    }

    function test_refusal(data) {
        var message = Globals.parseError(data.code, "onTransactionSent", data.refusal)
        if (data.plain !== undefined)
            compare(plainText(message), data.plain)
        else
            compare(message, data.message)
    }

    function test_debugLine_data() {
        return [
            { "tag": "general text", "context": "onDataSign", "code": 0x6a81, "line": "FunctionError: onDataSign - 6a81" },
            { "tag": "context row", "context": "onWalletCopied", "code": 0x6d00, "line": "FunctionError: onWalletCopied - 6d00" }
        ]
    }

    function test_debugLine(data) {
        compare(ktTest.loggedLevel(data.line), -1)
        Globals.parseError(data.code, data.context)
        tryVerify(function () { return ktTest.loggedLevel(data.line) === KtInfo.DL_Error }, 5000)
    }

    function test_alertTitlesAndButtons_data() {
        return [
            { "tag": "critical", "severity": 500, "title": "<font color=\"#FF0000\">CRITICAL ALERT</font>", "button": "I ACKNOWLEDGE" },
            { "tag": "warning", "severity": 501, "title": "WARNING", "button": "I ACKNOWLEDGE" },
            { "tag": "information", "severity": 502, "title": "INFO", "button": "OK" },
            { "tag": "other", "severity": 0, "title": "INFO", "button": "OK" }
        ]
    }

    function test_alertTitlesAndButtons(data) {
        compare(Globals.getSeverityString(data.severity), data.title)
        compare(Globals.getOkayButtonTextFromSeverity(data.severity), data.button)
    }
}
