// The runner of one folder of Qt Quick tests (tst_*.qml). The program's QML module (KETTARA_QML_MODULE)
// is registered before the first test; the chart module registers through its linked static plugin.
// A folder may add its own engine setup by defining kettaraQuickSetup in a QuickSetup*.cpp file.
// Like the program, the runner is a widgets application: the charts draw through a graphics scene.

#include <QApplication>
#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

#ifdef KETTARA_QML_MODULE
void qml_register_types_com_halvern_kettara();
#endif
void kettaraQuickSetup(QQmlEngine *engine) __attribute__((weak));

class KettaraQuickTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Types are registered once per process; every test file gets an engine of its own.
        static const bool registered = [] {
#ifdef KETTARA_QML_MODULE
            qml_register_types_com_halvern_kettara();
#endif
            return true;
        }();
        Q_UNUSED(registered);
        engine->addImportPath(QStringLiteral("qrc:/"));
        if (kettaraQuickSetup)
            kettaraQuickSetup(engine);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    KettaraQuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "kettara", nullptr, &setup);
}

#include "QuickTestMain.moc"
