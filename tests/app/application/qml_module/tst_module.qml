import QtQuick
import QtTest
import com.halvern.kettara

// Every QML file of the module loads: a file with an import Qt 6.4 does not have, or an error of
// its own, would otherwise only drop its type from the screens that use it, without a word.
TestCase {
    id: testCase
    name: "Module"

    function baseName(url) {
        var file = url.substring(url.lastIndexOf("/") + 1)
        return file.substring(0, file.length - 4)
    }

    function isSingleton(url) {
        return /^\s*pragma\s+Singleton/m.test(ktTest.readText(url))
    }

    // The singletons made from their documents by the program's C++ side: the qmldir leaves them
    // out, so that the listed singletons that import the module never wait on each other.
    readonly property var documentSingletons: ["AppSettings", "Handlers", "LinkOpener", "Titles"]

    function isDocumentSingleton(url) {
        return documentSingletons.indexOf(baseName(url)) >= 0
    }

    // The module's singleton of that name, reached by its name (which builds it).
    function singletonNamed(name, where) {
        var probe = Qt.createQmlObject("import QtQml\nimport com.halvern.kettara\nQtObject { property var instance: "
                                       + name + " }", testCase, where)
        var instance = probe.instance
        probe.destroy()
        return instance
    }

    function test_everyFileLoads() {
        var files = ktTest.moduleFiles()
        verify(files.length >= 9, files.join(", "))
        verify(files.indexOf("qrc:/com/halvern/kettara/gui/Desktop/Main.qml") >= 0)
        for (var i = 0; i < files.length; ++i) {
            if (isSingleton(files[i]) || isDocumentSingleton(files[i])) {
                // A singleton is reached by its name, which builds it; always the same object.
                var instance = singletonNamed(baseName(files[i]), files[i] + ".probe")
                verify(instance, files[i])
                verify(instance === singletonNamed(baseName(files[i]), files[i] + ".again"), files[i])
                continue
            }
            var component = Qt.createComponent(files[i], Component.PreferSynchronous)
            compare(component.status, Component.Ready, files[i] + ": " + component.errorString())
        }
    }

    function test_qmldirNamesEveryFileAndItsSingletons() {
        var qmldir = ktTest.readText("qrc:/com/halvern/kettara/qmldir")
        verify(/^module com\.halvern\.kettara$/m.test(qmldir), qmldir)
        var files = ktTest.moduleFiles()
        var singletons = 0
        for (var i = 0; i < files.length; ++i) {
            var name = baseName(files[i])
            var path = files[i].substring("qrc:/com/halvern/kettara/".length)
            var line = (isSingleton(files[i]) ? "singleton " : "") + name + " 1.0 " + path
            var listed = new RegExp("^" + line.replace(/\./g, "\\.") + "$", "m").test(qmldir)
            if (isDocumentSingleton(files[i])) {
                verify(!listed && !isSingleton(files[i]), line + " in\n" + qmldir)
                continue
            }
            verify(listed, line + " in\n" + qmldir)
            if (isSingleton(files[i]))
                ++singletons
        }
        var expected = ["Colors", "CryptoUTF8Codepoints", "Globals", "References", "Style"]
        for (var j = 0; j < expected.length; ++j)
            verify(new RegExp("^singleton " + expected[j] + " 1\\.0 ", "m").test(qmldir), expected[j])
        verify(singletons >= expected.length)
    }

    // The controls load in the program's style.
    function test_controlsTakeTheProgramsStyle() {
        var button = Qt.createQmlObject("import QtQuick.Controls\nButton { text: \"OK\" }", testCase, "StyledButton")
        verify(button)
        verify(button.background)
        button.destroy()
    }

    // What the first test relies on: a file whose import does not exist does not reach Ready.
    function test_aMissingImportIsCaught() {
        var path = ktTest.dataFolder() + "/BadImport.qml"
        verify(ktTest.writeFile(path, "import QtQuick\nimport QtQuick.Effects\nItem { MultiEffect {} }\n"))
        var component = Qt.createComponent("file://" + path, Component.PreferSynchronous)
        compare(component.status, Component.Error)
        verify(component.errorString().indexOf("QtQuick.Effects") >= 0, component.errorString())
    }
}
