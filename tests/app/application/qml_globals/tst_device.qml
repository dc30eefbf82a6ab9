import QtQuick
import QtTest
import com.halvern.kettara

// The selected device drives the device list's selection: choosing the device fills the currency
// list with its currencies, and -1 (a lock, a removed device) empties it again. The theme events
// are fetched again every day while the program runs.
TestCase {
    id: testCase
    name: "SelectedDevice"

    function test_selectionFollowsTheDevice() {
        compare(Globals.selectedDevice, -1)
        compare(KtCurrencies.rowCount(), 0)
        Globals.selectedDevice = 1
        tryVerify(function () { return Globals.findCurrencyIndex(KtInfo.WT_cardano) >= 0 }, 20000)
        compare(Globals.findCurrencyIndex(KtInfo.WT_polkadot), -1)
        Globals.selectedDevice = -1
        tryVerify(function () { return KtCurrencies.rowCount() === 0 }, 20000)
    }

    function test_dailyEventRefresh() {
        var timers = []
        for (var i = 0; i < Globals.data.length; ++i) {
            var child = Globals.data[i]
            if (child.interval !== undefined && child.repeat !== undefined)
                timers.push(child)
        }
        compare(timers.length, 1)
        compare(timers[0].interval, 86400000)
        verify(timers[0].repeat)
        verify(timers[0].running)
    }
}
