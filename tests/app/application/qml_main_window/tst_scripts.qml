import QtQuick
import QtTest
import com.halvern.kettara

// The send dialog's scripts run only in the documents that import them by their paths: a document
// that imports the module alone does not see them (had the module listed them, every document made
// would carry and run its own copy of each), and the dialog's own documents still reach them.
TestCase {
    id: testCase
    name: "ModuleScripts"

    function test_notInEveryDocument_data() {
        return [
            { tag: "Functions", script: "Functions" },
            { tag: "Init", script: "Init" },
            { tag: "Processors", script: "Processors" },
            { tag: "SendFunctions", script: "SendFunctions" }
        ]
    }

    function test_notInEveryDocument(data) {
        var document = Qt.createQmlObject("import QtQuick; import com.halvern.kettara; Item { readonly property string seen: typeof "
            + data.script + " }", testCase)
        compare(document.seen, "undefined")
        document.destroy()
    }

    function test_importedWhereUsed() {
        var document = Qt.createQmlObject('import QtQuick; import com.halvern.kettara; '
            + 'import "qrc:/com/halvern/kettara/gui/Common/Components/SendScreen2/Functions.js" as Functions; '
            + 'Item { readonly property string seen: typeof Functions.abortTransaction }', testCase)
        compare(document.seen, "function")
        document.destroy()
    }
}
