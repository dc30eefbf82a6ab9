// The Kettara program's entry point: a Qt application that loads the QML root window.

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

void qml_register_types_com_halvern_kettara();

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QApplication::setApplicationName(QStringLiteral("Kettara"));

    qml_register_types_com_halvern_kettara();
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    const QUrl mainUrl(QStringLiteral("qrc:/com/halvern/kettara/gui/Desktop/Main.qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &app,
        [mainUrl](QObject *object, const QUrl &url) {
            if (!object && url == mainUrl)
                QCoreApplication::exit(1);
        },
        Qt::QueuedConnection);
    engine.load(mainUrl);
    return app.exec();
}
