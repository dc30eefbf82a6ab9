// The start-up benchmark's reference: an empty Qt Quick window of the main window's size, loaded
// from QML by an engine as the program loads its main window; maximized, as the program is on a
// user's first start (and with the size it stored later).

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Window\n"
                    "Window { width: 1920; height: 900; color: \"#F5F6F8\"\n"
                    "    Component.onCompleted: showMaximized() }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
