import QtQuick
import QtTest
import com.halvern.kettara

TestCase {
    name: "Proxies"

    ListModel {
        id: currencies
        ListElement { name: "Bitcoin"; used: true; fiat: 12 }
        ListElement { name: "Ether"; used: false; fiat: 0 }
        ListElement { name: "Cardano"; used: true; fiat: 3 }
        ListElement { name: "Avalanche"; used: true; fiat: 0 }
    }

    Component {
        id: flatProxy
        KtSortMultiFilterProxyModel {}
    }
    Component {
        id: layeredProxy
        KtSortMultiLayerFilterProxyModel {}
    }
    Component {
        id: windowProxy
        KtSortFilterLimitProxyModel {}
    }

    function names(proxy) {
        var shown = []
        for (var row = 0; row < proxy.rowCount(); ++row)
            shown.push(proxy.dataFromRow(row, "name"))
        return shown
    }

    function test_filterAndSortGivenBeforeTheSource() {
        var proxy = createTemporaryObject(flatProxy, this)
        proxy.multiFilter = {"used": true, "name": "a"}
        proxy.sortRoles = ["name"]
        proxy.sourceModel = currencies
        proxy.defaultSort()
        compare(names(proxy), ["Avalanche", "Cardano"])
        compare(proxy.multiFilter["used"], "true")
        compare(proxy.sortRoles, ["name"])
        verify(proxy.roleForName("fiat") !== -1)
        compare(proxy.roleForName("Fiat"), -1)
        compare(proxy.dataFromRow(0, "missing"), undefined)
    }

    function test_orListAndItemObject() {
        var proxy = createTemporaryObject(flatProxy, this, {"orFilter": true})
        proxy.sourceModel = currencies
        proxy.multiFilterList = [{"name": "^E"}, {"name": "^B"}]
        proxy.sortRoles = ["name"]
        compare(names(proxy), ["Bitcoin", "Ether"])
        var item = proxy.itemObject(1, ["name", "used"])
        compare(item.name, "Ether")
        compare(item.used, false)
        compare(Object.keys(proxy.itemObject(9)).length, 0)
    }

    function test_layersAndDescendingOrder() {
        var proxy = createTemporaryObject(layeredProxy, this)
        proxy.sourceModel = currencies
        proxy.multiFilter = {"type": "AND", "filter": [{"used": true},
                             {"type": "OR", "filter": [{"name": "^C"}, {"name": "^B"}]}]}
        proxy.sortRoles = ["name"]
        proxy.sortOrders = [1]
        proxy.defaultSort()
        compare(names(proxy), ["Cardano", "Bitcoin"])
        compare(proxy.multiFilter.type, "AND")
    }

    function test_window() {
        var proxy = createTemporaryObject(windowProxy, this, {"sourceModel": currencies, "startPos": 1, "endPos": 2})
        compare(names(proxy), ["Ether", "Cardano"])
        proxy.endPos = 99999
        compare(names(proxy), ["Ether", "Cardano", "Avalanche"])
    }
}
