// The crash-report consent program: started from outside after the Kettara program has crashed,
// it asks once whether a crash report may be sent and answers with its exit code (100 send, 0 do
// not). No argument changes the question or the answer: Qt takes its standard options, and a
// -platform among them only tells that there is somewhere to ask. It reads or writes no file,
// setting or network.

#include "CrashReportConsent.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Nowhere to show the question: the answer is no.
    if (!canShowQuestion(argc, argv))
        return 0;
    QApplication application(argc, argv);
    // The same identity as the Kettara program's; nothing is stored under it.
    QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("halvern.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
    return askToSendCrashReport();
}
