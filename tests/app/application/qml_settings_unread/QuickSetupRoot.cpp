// The program's start over a settings file of the user's that does not read (no JSON): the
// composition root's real singletons over the real library in a profile of its own, whose settings
// file holds that text when the store first reads it. A runner of its own: what a start found of
// the settings file is the process's.

#include "bridge/TlApi.h"
#include "support/QuickRoot.h"
#include "types/KtInfo.h"

#include <QByteArray>

void kettaraQuickSetup(QQmlEngine* engine)
{
    ktest::installQuickRoot(engine, TlApi{}, KtInfo::DL_Extended,
        QByteArray("AppSettings/Fiat=USD\nprogramSettings/managedCredentials=secret words\n"));
}
