import QtQuick
import QtTest
import com.halvern.kettara
import "../UnlockedTesting.js" as UT
import "TxScreenTesting.js" as TX

// The transactions screen's export: the save dialog is answered by setting its selected file and
// emitting accepted (or rejected); the file is compared byte for byte with the golden file of the
// run's locale and read back with Python's csv module; failed writes, a cancel and the paths a user
// may pick.
TestCase {
    id: testCase
    name: "TransactionsExport"
    when: windowShown

    property var screens: null
    property string folder: ""

    readonly property string e: TX.ethAddress

    Component { id: mainComponent; Main {} }
    Component { id: valueComponent; KtValueCrypto {} }

    function scr() { return TX.screen(screens) }
    function dialog() { return UT.find(scr(), function (c) { return c.defaultSuffix !== undefined }) }

    function feedRows() {
        compare(txFeeder.exchanges(KtTransactions, [
            { status: KtInfo.ETS_Finished, fromType: KtInfo.WT_ethereum, toType: KtInfo.WT_bitCoin, payin: "xswap", fromAddress: e,
              toAddress: TX.btcAddress, amountFrom: "400000000000000000", amountTo: "1500000", exchangeTxId: "=cmd|' /C calc'!A0" },
            { status: KtInfo.ETS_Hold, fromType: KtInfo.WT_ethereum, toType: KtInfo.WT_bitCoin, payin: "xhold", fromAddress: e,
              toAddress: TX.btcAddress, amountFrom: "100000000000000000", amountTo: "300000", exchangeTxId: "H-1" },
            { status: KtInfo.ETS_Finished, fromType: KtInfo.WT_ethereum, toType: -1, payin: "xundef", fromAddress: e,
              toAddress: "tok", amountFrom: "300000000000000000", amountTo: "5", exchangeTxId: "U1" }
        ]), 3, "exchange records kept")
        var w = KtInfo.WT_ethereum
        var rows = [
            { walletType: w, hash: "x01", direction: KtInfo.TD_Sent, amount: "1500000000000000000", fee: 21000, feePrice: 30000000000,
              time: 1700000100, from: e, to: "feed01", memo: "He said \"hi\", ok", tag: "ok" },
            { walletType: w, hash: "x02", direction: KtInfo.TD_Received, amount: "1234567891000000000000000", time: 1700000200,
              from: "=HYPERLINK(\"http://evil.example\",\"x\")", to: e, memo: "line1\nline2\rline3" },
            { walletType: w, hash: "x03", direction: KtInfo.TD_Sent, amount: "1", fee: 1, feePrice: 1, time: 1700000300, from: e, to: "+1",
              memo: "+1", tag: "@SUM(A1)" },
            { walletType: w, hash: "x04", direction: KtInfo.TD_Received, status: KtInfo.TS_Pending, amount: "20000000000000000",
              time: 1700000400, from: "@SUM(1+1)", to: e, memo: "-2" },
            { walletType: w, hash: "x05", direction: KtInfo.TD_Sent, status: KtInfo.TS_Rejected, amount: "7", time: 1700000500, from: e,
              to: "café", memo: "Zahlung für Café \u2615 \u65e5\u672c" },
            { walletType: w, hash: "xnft", direction: KtInfo.TD_Received, type: KtInfo.TT_TransferFunction, amount: "255", time: 1700000550,
              contract: "c0ffee", from: "abc", to: e },
            // A send another of its nonce replaced: it paid nothing.
            { walletType: w, hash: "xrepl", direction: KtInfo.TD_Sent, status: KtInfo.TS_Rejected, replaced: true, amount: "250000000000000000",
              fee: 21000, feePrice: 2000000000, time: 1700000560, from: e, to: "feed02" },
            { walletType: w, hash: "xswap", direction: KtInfo.TD_Sent, amount: "400000000000000000", time: 1700000600, from: e, to: "dep" },
            { walletType: w, hash: "xhold", direction: KtInfo.TD_Sent, amount: "100000000000000000", time: 1700000700, from: e, to: "dep" },
            { walletType: w, hash: "xundef", direction: KtInfo.TD_Sent, amount: "300000000000000000", time: 1700000800, from: e, to: "dep" },
            { walletType: w, hash: "xspam", direction: KtInfo.TD_Received, tag: "spam", time: 1700000900, from: "s", to: e },
            { walletType: KtInfo.WT_ethErc20Custom, hash: "tok1", direction: KtInfo.TD_Sent, amount: "2500000", fee: 21000,
              feePrice: 1000000000, time: 1700001000, from: e, to: "t" }
        ]
        compare(txFeeder.fill(KtTransactions, rows), rows.length)
    }

    function initTestCase() {
        AppSettings.animationSpeedMultiplier = 0
        testCase.screens = UT.openWindow(testCase, mainComponent)
        UT.unlock(testCase, screens, "any password")
        tryVerify(function() { return Globals.indexOfWallet(KtInfo.WT_ethereum, e) >= 0 }, 20000, "wallets listed")
        feedRows()
        Globals.selectWallet(KtInfo.WT_ethereum, true)
        tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum)
        Globals.switchView("transactions")
        tryVerify(function() { return scr().visible })
        folder = ktTest.dataFolder() + "/exports"
        compare(python("import os, sys\nos.makedirs(sys.argv[1], exist_ok=True)\nprint('ok')", [folder]), "ok")
    }

    function cleanupTestCase() {
        screens.window.visible = false
        wait(50)
        screens.window.destroy()
        wait(50)
    }

    function init() {
        TX.reset(testCase, screens)
    }

    function python(code, args) {
        return ktTest.runPython(code, args).trim()
    }

    // The file URL of a path, percent-encoded as a dialog gives it.
    function urlOf(path) {
        return python("import pathlib, sys\nprint(pathlib.Path(sys.argv[1]).as_uri())", [path])
    }

    function alert() { return Globals.popups["alert"] }

    // The dialog's selected file; the dialog adds its default suffix to whatever it holds, so an
    // emptied selection reads as the suffix alone.
    function selectedName() {
        return String(dialog().selectedFile).replace(/^\.csv$/, "")
    }

    // Answers the dialog with the URL and waits for the alert; gives its title and body and closes it.
    function exportTo(url) {
        var d = dialog()
        d.selectedFile = url
        d.accepted()
        tryCompare(alert(), "state", "Shown")
        var shown = { "title": alert().titleText, "body": alert().bodyText }
        alert().actionConfirm()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        return shown
    }

    function test_golden() {
        var path = folder + "/history.csv"
        var shown = exportTo(urlOf(path))
        compare(shown.title, "Success")
        compare(shown.body, "Transaction data was exported successfully.")
        compare(selectedName(), "")
        var golden = String(Qt.resolvedUrl("export-" + Qt.locale().name + ".csv"))
        // A file that differs is kept beside the screenshots, to compare by hand.
        var same = python("import os, shutil, sys, urllib.parse, urllib.request\n"
                          + "a = open(sys.argv[1], 'rb').read()\n"
                          + "g = urllib.request.url2pathname(urllib.parse.urlparse(sys.argv[2]).path)\n"
                          + "b = open(g, 'rb').read() if os.path.exists(g) else None\n"
                          + "if a != b:\n"
                          + "    shutil.copy(sys.argv[1], os.path.join(os.environ['KETTARA_SCREENSHOT_DIR'], os.path.basename(g)))\n"
                          + "print('same' if a == b else 'differs from ' + g)", [path, golden])
        compare(same, "same")
        // Read back as a spreadsheet would: no byte-order mark, LF at the end, 17 fields on every line.
        var counts = python("import csv, sys, json\n"
                            + "data = open(sys.argv[1], 'rb').read()\n"
                            + "assert not data.startswith(b'\\xef\\xbb\\xbf') and data.endswith(b'\\n')\n"
                            + "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                            + "print(json.dumps([len(r) for r in rows]))", [path])
        compare(JSON.parse(counts), [17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17])
    }

    function test_fields_data() {
        return [
            { tag: "quote and comma", hash: "x01", field: 7, text: "He said \"hi\", ok" },
            { tag: "formula", hash: "x02", field: 1, text: "'=HYPERLINK(\"http://evil.example\",\"x\")" },
            { tag: "plus", hash: "x03", field: 7, text: "'+1" },
            { tag: "at", hash: "x03", field: 16, text: "'@SUM(A1)" },
            { tag: "minus", hash: "x04", field: 7, text: "'-2" },
            { tag: "exchange id", hash: "xswap", field: 15, text: "'=cmd|' /C calc'!A0" },
            { tag: "non-ascii", hash: "x05", field: 7, text: "Zahlung für Café \u2615 \u65e5\u672c" },
            { tag: "one wei", hash: "x03", field: 3, text: "&lt;0" + Qt.locale().decimalPoint + "00000001" },
            { tag: "held", hash: "xhold", field: 0, text: "<b>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</b>" },
            { tag: "undefined target", hash: "xundef", field: 0, text: "EXCHANGED 0" + Qt.locale().decimalPoint + "3 TO UNDEFINED" },
            { tag: "missing token", hash: "xundef", field: 14, text: "Missing custom token definition" },
            { tag: "swap", hash: "xswap", field: 0, text: "EXCHANGED 0" + Qt.locale().decimalPoint + "4 TO BTC" },
            // The NFT's id, not an amount of Ether.
            { tag: "nft amount", hash: "xnft", field: 3, text: "NFT ID: 0xff" },
            { tag: "replaced type", hash: "xrepl", field: 0, text: "REPLACED / NOT PAID" },
            { tag: "replaced fee", hash: "xrepl", field: 4, text: "0" },
            { tag: "replaced status", hash: "xrepl", field: 8, text: "Rejected" },
            { tag: "pending", hash: "x04", field: 8, text: "Pending" },
            { tag: "rejected", hash: "x05", field: 8, text: "Rejected" },
        ]
    }

    // Single fields of the file, as the csv module reads them.
    function test_fields(data) {
        var path = folder + "/fields.csv"
        compare(exportTo(urlOf(path)).title, "Success")
        var text = python("import csv, sys, json\n"
                          + "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
                          + "print(json.dumps([r for r in rows if r[6] == sys.argv[2]]))", [path, data.hash.toUpperCase()])
        var rows = JSON.parse(text)
        compare(rows.length, 1, data.hash)
        compare(rows[0][data.field], data.text)
    }

    // A token's fees are paid in its network's coin: the fee header names that coin's ticker.
    function test_tokenWallet() {
        var was = { "ticker": Globals.selectedWalletTicker, "multiplier": Globals.selectedWalletMultiplier }
        var holder = createTemporaryObject(valueComponent, testCase, { "multiplier": Globals.one.number })
        holder.string = "1000000"
        Globals.selectedWalletType = KtInfo.WT_ethErc20Custom
        Globals.selectedWalletTicker = "TKN"
        Globals.selectedWalletMultiplier = holder.number
        try {
            verify(Globals.isToken)
            compare(Globals.selectedWalletParentWalletTicker, "ETH")
            TX.view(screens).onAnyFilterParameterChanged()
            compare(TX.listed(screens), ["tok1"])
            var path = folder + "/token.csv"
            compare(exportTo(urlOf(path)).title, "Success")
            var rows = JSON.parse(python("import csv, sys, json\n"
                                         + "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))))", [path]))
            compare(rows.length, 2)
            compare(rows[0][3], "Amount TKN")
            compare(rows[0][4], "Fee ETH")
            var p = Qt.locale().decimalPoint
            compare(rows[1][3], "2" + p + "5")
            compare(rows[1][4], "0" + p + "000021")
        } finally {
            Globals.selectWallet(KtInfo.WT_ethereum, true)
            tryCompare(Globals, "selectedWalletType", KtInfo.WT_ethereum)
            compare(Globals.selectedWalletTicker, was.ticker)
        }
    }

    function test_emptyList() {
        TX.search(screens).changeValueTo("nothing matches this")
        compare(TX.listed(screens), [])
        var path = folder + "/empty.csv"
        compare(exportTo(urlOf(path)).title, "Success")
        compare(python("import sys\nprint(repr(open(sys.argv[1], 'rb').read()))", [path]),
                "b'\"Type\",\"From\",\"To\",\"Amount ETH\",\"Fee ETH\",\"Time\",\"Transaction ID\",\"Memo\",\"Status\",\"Exchange From Type\","
                + "\"Exchange To Type\",\"Exchange From Address\",\"Exchange To Address\",\"Exchange Amount From\",\"Exchange Amount To\","
                + "\"Exchange ID\",\"Tag\"\\n'")
    }

    // Names a user may type: each lands in the file it names.
    function test_paths_data() {
        return [
            { tag: "blank", name: "my history.csv" },
            { tag: "hash and percent", name: "a#b%20c.csv" },
            { tag: "question mark", name: "why?.csv" },
            { tag: "non-ascii", name: "Überweisungen ☕.csv" },
            { tag: "quote and angle", name: "x\"<b>y.csv" },
        ]
    }

    function test_paths(data) {
        var path = folder + "/" + data.name
        var url = urlOf(path)
        compare(exportTo(url).title, "Success")
        compare(python("import sys\nd = open(sys.argv[1], 'rb').read()\nprint(d.count(b'\\n') > 1 and d.startswith(b'\"Type\"'))", [path]),
                "True")
    }

    function test_failures_data() {
        return [
            { tag: "a folder where the file is", blocked: "blocked.csv", reason: "Is a directory" },
            { tag: "a folder where the file is, its name with blanks, # and non-ASCII", blocked: "full report #2 Überweisungen.csv",
              reason: "Is a directory" },
            { tag: "a missing folder", url: "MISSING", reason: "The folder does not exist" },
            { tag: "a path typed without the scheme", url: "TYPED", reason: "The folder does not exist" },
            { tag: "not a local file", url: "https://example.com/history.csv", reason: "The place is not a file on this computer" },
            { tag: "a resource", url: "qrc:/history.csv", reason: "The place is not a file on this computer" },
            { tag: "a full disk", small: "full", reason: "No space left on the device" },
            { tag: "a read-only folder", small: "read-only", reason: "The folder is read-only" },
        ]
    }

    // A write that fails says so, with the path as the user chose or typed it (a web or resource
    // URL as it is) and the reason, leaves a file that was there as it was, and the next export
    // starts without a file.
    function test_failures(data) {
        var url = data.url
        var path = url
        var small = folder + "/small-" + (data.small || "").replace("-", "")
        var kept = small + "/history.csv"
        if (data.blocked) {
            path = folder + "/" + data.blocked
            verify(ktTest.blockFile(path))
            url = urlOf(path)
        } else if (url === "MISSING") {
            path = folder + "/missing/folder/history.csv"
            url = urlOf(path)
        } else if (url === "TYPED") {
            // Qt's own dialog hands a typed absolute path over without the scheme.
            path = folder + "/missing/typed 100%.csv"
            url = folder + "/missing/typed%20100%25.csv"
        } else if (data.small) {
            verify(ktTest.mountSmallFolder(small, 64 * 1024), "a tmpfs (the tests run as root)")
            verify(ktTest.writeFile(kept, "the history of yesterday"))
            verify(data.small === "full" ? ktTest.fillSmallFolder(small) : ktTest.smallFolderReadOnly(small, true))
            path = kept
            url = urlOf(kept)
        }
        try {
            var shown = exportTo(url)
            compare(shown.title, "Error")
            compare(shown.body, "There was an error writing to " + Globals.escapedPlainText(path) + "<br>" + data.reason)
            compare(selectedName(), "")
            if (data.small)
                compare(ktTest.readText(kept), "the history of yesterday")
        } finally {
            if (data.blocked)
                verify(ktTest.unblockFile(folder + "/" + data.blocked))
            if (data.small)
                verify(ktTest.unmountSmallFolder(small))
        }
    }

    // A cancel says so and leaves an existing file and the chosen name alone.
    function test_cancel() {
        var path = folder + "/kept.csv"
        verify(ktTest.writeFile(path, "old\r\ncontent"))
        var d = dialog()
        var url = urlOf(path)
        d.selectedFile = url
        d.rejected()
        tryCompare(alert(), "state", "Shown")
        compare(alert().titleText, "Cancelled")
        compare(alert().bodyText, "Export of transaction data was cancelled.")
        UT.shot(testCase, screens.window, "txscreen-export-cancelled")
        alert().actionConfirm()
        tryVerify(function() { return !Globals.popupActive }, 5000)
        compare(python("import sys\nprint(repr(open(sys.argv[1], 'rb').read()))", [path]), "b'old\\r\\ncontent'")
        compare(String(d.selectedFile), url)
    }

    function test_dialog() {
        var d = dialog()
        compare(d.title, "Select a file to export to")
        compare(d.defaultSuffix, "csv")
        compare(d.nameFilters, ["Comma separated values files (*.csv)", "All files (*)"])
        compare(d.fileMode, KtQuickFileDialog.SaveFile)
        var button = UT.find(scr(), function (c) { return c.title === "Export" && c.buttonClicked !== undefined })
        verify(button.enabled)
        compare(button.icon, "")
    }
}
