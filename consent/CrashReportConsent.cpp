#include "CrashReportConsent.h"

#include <QMessageBox>
#include <QObject>

#include <cstring>

bool canShowQuestion(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    // Qt takes its options with one dash or two.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

int askToSendCrashReport()
{
    // No translator is installed: both texts show as written, whatever the system's language.
    const QString question
        = QObject::tr("Unfortunately, the application has crashed. We are sorry for the inconvenience. Would "
                      "you like to help us improve the application and prevent such crashes by sending a "
                      "crash report?");
    const QString title = QObject::tr("Kettara has stopped working");
    const QMessageBox::StandardButton answer = QMessageBox::critical(
        nullptr, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return answer == QMessageBox::Yes ? kSendCrashReport : 0;
}
