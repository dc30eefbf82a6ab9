import QtQuick
import QtQuick.Layouts
import com.halvern.kettara

// A scrollable grid built from a list model by script: a sectionDelegate object before each run of
// rows whose groupBy value is the same (none before rows whose value is the empty text) and an
// itemDelegate object for every row, each given the row's itemObject map as dataValues (a section's
// first row carries "Layout.columnSpan" = columns). The model offers rowCount(), dataFromRow,
// itemObject and the signals rowsInserted, rowsRemoved and modelReset; the grid is rebuilt on each of
// them, from the current model only, and not when the model is assigned.
Flickable {
    id: root

    property int columns: 1
    property var model
    property Component itemDelegate: emptyDelegate
    property Component sectionDelegate: emptyDelegate
    property string groupBy: "section"
    property var selectFields: []

    contentHeight: layout.height
    contentWidth: layout.width

    // Replaces what the last refresh made with one header per section start and one item per row.
    function refresh() {
        var made = d.made
        d.made = []
        for (var m = 0; m < made.length; ++m) {
            if (made[m]) {
                made[m].parent = null
                made[m].destroy()
            }
        }
        var model = root.model
        if (!model)
            return
        var lastSection = ""
        for (var i = 0; i < model.rowCount(); ++i) {
            var section = model.dataFromRow(i, root.groupBy)
            var data = model.itemObject(i, root.selectFields)
            if (section !== lastSection) {
                data["Layout.columnSpan"] = root.columns
                d.made.push(root.sectionDelegate.createObject(layout, { "dataValues": data }))
            }
            d.made.push(root.itemDelegate.createObject(layout, { "dataValues": data }))
            lastSection = section
        }
    }

    onModelChanged: {
        var old = d.connected
        d.connected = null
        if (old) {
            old.rowsInserted.disconnect(root.refresh)
            old.rowsRemoved.disconnect(root.refresh)
            old.modelReset.disconnect(root.refresh)
        }
        var model = root.model
        if (model && model.rowsInserted && model.rowsRemoved && model.modelReset) {
            model.rowsInserted.connect(root.refresh)
            model.rowsRemoved.connect(root.refresh)
            model.modelReset.connect(root.refresh)
            d.connected = model
        }
    }

    QtObject {
        id: d
        property var made: []
        property var connected: null
    }

    Component {
        id: emptyDelegate
        Item {
            property var dataValues
        }
    }

    GridLayout {
        id: layout
        columns: 1
        columnSpacing: 0
        rowSpacing: 0
    }
}
