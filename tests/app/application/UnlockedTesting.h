#pragma once
// The Quick Test setup of the unlocked screen's suites: the root window's composition root over the
// scripted device of application/InterfaceLibrary.h, en_US, which takes any global password at once
// and, being set up, gives no identifier while locked (no first-use tutorial). Links handed to the
// desktop are caught (linkCatcher). A suite's QuickSetup*.cpp defines kettaraQuickSetup with it, and
// one ktest::LoopbackBackend at namespace scope;
// it may replace further entries of the scripted library (unlockedApi()).

#include "application/InterfaceLibrary.h"
#include "support/LinkCatcher.h"
#include "support/QuickRoot.h"

#include <QLocale>
#include <QQmlEngine>

namespace ktest {

inline uint16_t unlockedEnterGlobalPin(uint8_t device, const uint8_t *, uint16_t)
{
    return device == interfacelibrary::kDevice ? KtInfo::EC_NO_ERROR : KtInfo::EC_WRONG_PARAMETER_VALUE;
}

inline uint16_t unlockedNoDeviceId(uint8_t, std::vector<uint8_t> *)
{
    return KtInfo::EC_WRONG_PARAMETER_VALUE;
}

// The scripted library; a suite may replace further entries before installing it.
inline TlApi unlockedApi()
{
    TlApi api = interfacelibrary::api();
    api.EnterGlobalPin = unlockedEnterGlobalPin;
    api.DeviceID = unlockedNoDeviceId;
    return api;
}

inline void installUnlockedRoot(QQmlEngine *engine, const TlApi &api = unlockedApi())
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    installQuickRoot(engine, api);
    installLinkCatcher(engine);
}

} // namespace ktest
