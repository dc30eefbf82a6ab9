// Each test file runs over the composition root with the scripted device of
// application/InterfaceLibrary.h (id 1, firmware 3.3.0, the one the locked screen unlocks) and two
// more devices beside it that the settings screen reads its firmware rule from: id 2 with firmware
// 3.1.4 and id 3 with 3.2.0. Links handed to the desktop are caught (linkCatcher).

#include "application/UnlockedTesting.h"
#include "support/QuickRoot.h"

namespace {

const ktest::LoopbackBackend loopbackBackend;

uint16_t threeDevices(uint8_t *ids, uint8_t *count)
{
    if (!count || *count < 3)
        return KtInfo::EC_WRONG_LENGTH;
    ids[0] = ktest::interfacelibrary::kDevice;
    ids[1] = 2;
    ids[2] = 3;
    *count = 3;
    return KtInfo::EC_NO_ERROR;
}

firmwareVersionS versionOf(uint8_t device)
{
    firmwareVersionS version = ktest::interfacelibrary::firmwareVersion(ktest::interfacelibrary::kDevice);
    if (device == 2) {
        version.minor = 1;
        version.revision = 4;
    } else if (device == 3) {
        version.minor = 2;
        version.revision = 0;
    } else if (device != ktest::interfacelibrary::kDevice) {
        return ktest::interfacelibrary::firmwareVersion(device);
    }
    return version;
}

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    TlApi api = ktest::unlockedApi();
    api.Devices = threeDevices;
    api.FirmwareVersion = versionOf;
    ktest::installUnlockedRoot(engine, api);
}
