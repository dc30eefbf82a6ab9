// The start-up benchmark's reference: an empty Qt Quick window of the main window's size, loaded
// from QML by an engine as the program loads its main window.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nimport QtQuick.Window\n"
                    "Window { width: 1920; height: 900; visible: true; color: \"#F5F6F8\" }\n");
    if (engine.rootObjects().isEmpty())
        return 1;
    return QGuiApplication::exec();
}
