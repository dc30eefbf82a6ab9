// Each test file runs the root window over the scripted device (application/UnlockedTesting.h), in
// a profile of its own, with history records fed through support/TransactionFeeder.h. The suite runs
// in UTC, in en_US and, with KETTARA_TEST_LOCALE=de_DE, in German number and date forms.

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"
#include "support/TransactionFeeder.h"

#include <QLocale>

#include <cstdlib>
#include <ctime>

namespace {

const ktest::LoopbackBackend loopbackBackend;

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    setenv("TZ", "UTC", 1);
    tzset();
    ktest::installUnlockedRoot(engine);
    const QByteArray locale = qgetenv("KETTARA_TEST_LOCALE");
    if (!locale.isEmpty())
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    ktest::installTransactionFeeder(engine);
}
