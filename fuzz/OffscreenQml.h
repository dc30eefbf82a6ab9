#pragma once
// The application object of a fuzz target that runs the interface's scripts: offscreen, made once,
// with the program's QML module registered through the function the target declares.

#include <QByteArray>
#include <QGuiApplication>

#include <memory>

inline std::unique_ptr<QGuiApplication> offscreenApplication(void (*registerTypes)())
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = { name, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    registerTypes();
    return app;
}
