#pragma once
// The setup of the common controls' Quick Tests: the composition root's real singletons (support/
// QuickRoot.h) in the en_US locale, and the desktop's link handler recording instead of opening
// (support/LinkCatcher.h: the context property linkCatcher).

#include "support/LinkCatcher.h"
#include "support/QuickRoot.h"

#include <QLocale>

namespace ktest {

inline void installCommonControls(QQmlEngine *engine)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installQuickRoot(engine);
    installLinkCatcher(engine);
}

} // namespace ktest
