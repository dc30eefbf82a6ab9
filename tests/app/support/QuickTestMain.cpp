// The runner of one folder of Qt Quick tests (tst_*.qml). The program's QML modules that the runner
// links (KETTARA_QML_MODULE, KETTARA_CHARTS_MODULE) are registered before the first test; a folder
// may add its own engine setup by defining kettaraQuickSetup in a QuickSetup*.cpp file.

#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

#ifdef KETTARA_QML_MODULE
void qml_register_types_com_halvern_kettara();
#endif
#ifdef KETTARA_CHARTS_MODULE
void qml_register_types_com_halvern_kettara_ktcharts();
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
#ifdef KETTARA_CHARTS_MODULE
            qml_register_types_com_halvern_kettara_ktcharts();
#endif
            return true;
        }();
        Q_UNUSED(registered);
        engine->addImportPath(QStringLiteral("qrc:/"));
        if (kettaraQuickSetup)
            kettaraQuickSetup(engine);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(kettara, KettaraQuickTestSetup)

#include "QuickTestMain.moc"
