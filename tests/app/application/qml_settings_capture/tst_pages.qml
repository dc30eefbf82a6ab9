import QtQuick
import QtTest
import com.halvern.kettara

// The printable page on its own: the number of pages of a model, the codes of one page with their
// numbers over all pages and the page number, the one call of allImagesLoaded per page, a page in
// effect that is set again loading nothing, a code that fails to load holding its page back, and
// the header's text before and after a host sets it.
TestCase {
    id: testCase
    name: "PrintablePages"
    width: 800
    height: 600
    visible: true
    when: windowShown

    property int loadedCalls: 0

    ListModel { id: rows }

    QRPrintableScreenManager {
        id: pages
        visible: false
        model: rows
    }

    // n rows of the "qr" images 0..29; the row `bad` names an image that does not exist.
    function fill(n, bad) {
        rows.clear()
        for (var i = 0; i < n; ++i)
            rows.append({ "imgPath": i === bad ? "image://qr/49" : "image://qr/" + (i % 30) })
    }

    function label(index) {
        var code = findChild(pages, "repeaterGrid").itemAt(index)
        return code.children[0].text
    }

    function initTestCase() {
        for (var i = 0; i < 30; ++i)
            verify(KtApplication.makeQRCode("code " + i, "black", i))
    }

    function init() {
        testCase.loadedCalls = 0
        pages.allImagesLoaded = function() { testCase.loadedCalls += 1 }
    }

    function test_1_headerBeforeAnyAssignment() {
        verify(findChild(pages, "backupDate").text.indexOf("Date: ") === 0, findChild(pages, "backupDate").text)
        compare(findChild(pages, "pageNumber").text, "Page 0/0")
        pages.printTime = "19/12/2026 10:00"
        compare(findChild(pages, "backupDate").text, "19/12/2026 10:00")
    }

    function test_pageCount_data() {
        return [
            { tag: "empty", rows: 0, pages: 0 },
            { tag: "one", rows: 1, pages: 1 },
            { tag: "twelve", rows: 12, pages: 1 },
            { tag: "thirteen", rows: 13, pages: 2 },
            { tag: "twenty-four", rows: 24, pages: 2 },
            { tag: "thirty", rows: 30, pages: 3 }
        ]
    }

    function test_pageCount(data) {
        fill(data.rows)
        compare(pages.pageCount, data.pages)
    }

    function test_lastPageHoldsTheRest() {
        fill(13)
        pages.setPage(1)
        tryCompare(testCase, "loadedCalls", 1, 10000)
        compare(findChild(pages, "repeaterGrid").count, 1)
        compare(label(0), "13/13")
        compare(findChild(pages, "pageNumber").text, "Page 2/2")
        compare(pages.readyImages, 0)
        fill(30)
        pages.setPage(1)
        tryCompare(testCase, "loadedCalls", 2, 10000)
        compare(findChild(pages, "repeaterGrid").count, 12)
        compare(label(0), "13/30")
        compare(label(11), "24/30")
        compare(findChild(pages, "pageNumber").text, "Page 2/3")
    }

    function test_pageInEffectReloadsNothing() {
        fill(12)
        pages.setPage(0)
        tryCompare(testCase, "loadedCalls", 1, 10000)
        pages.setPage(0)
        // Nothing to wait for: the page stays as it is, so no call can come.
        wait(1500)
        compare(testCase.loadedCalls, 1)
        compare(pages.readyImages, 0)
    }

    function test_failedCodeHoldsThePageBack() {
        fill(5, 2)
        pages.setPage(0)
        tryCompare(pages, "failedImages", 1, 10000)
        tryCompare(pages, "readyImages", 4, 10000)
        compare(testCase.loadedCalls, 0)
        // The next page starts its own count.
        fill(5)
        pages.setPage(0)
        compare(pages.failedImages, 0)
    }
}
