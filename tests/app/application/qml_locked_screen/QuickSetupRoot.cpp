// Each test file runs over the composition root's real singletons, in a profile of its own, with
// the device's answers of the library scripted (application/InterfaceLibrary.h). The device takes
// its global password "correct horse" (any other is refused with 0x6982) after 4 s, as a device
// waiting for its PIN would; the attempts are counted (ktLocked.requestCount()). It is set up, so it
// gives no identifier while locked. Reading its wallets answers the status ktLocked.setWalletsStatus set
// (0x9000: the wallets themselves). ktLocked.reloadDevices(KtDevices, hidden) has the device list read
// again, the device keeping its name to itself (0x6982, as while it waits for its PIN) when hidden.
// ktLocked.holdAnswer(true) keeps the device's answer until holdAnswer(false).
// Keys are held down on the display through desktopPeers. ktLocked.setFirmwareMinor(minor) has the
// device report firmware 3.<minor> (3.3 unless set; the program's release is 3.3).
// ktLocked.listViewOnlyCopy(true) lists a view-only copy of the device beside it (id 2, "Test
// Kettara" as well) from the next reading of the list on.

#include "application/InterfaceLibrary.h"
#include "models/KtDevices.h"
#include "support/DesktopPeers.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const ktest::LoopbackBackend loopbackBackend;

std::atomic<int> pinRequests{0};
std::atomic<int> walletsStatus{KtInfo::EC_NO_ERROR};
std::atomic<bool> nameHidden{false};
// While held, the device keeps its answer past the 4 s (up to a minute), so a test can look at the
// wait however slowly it runs.
std::atomic<bool> answerHeld{false};
// While listed, the device's view-only copy is listed beside it.
std::atomic<bool> copyListed{false};
constexpr uint8_t kCopy = 2;

uint16_t enterGlobalPin(uint8_t device, const uint8_t *pin, uint16_t pinLength)
{
    ++pinRequests;
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    for (int waited = 0; answerHeld.load() && waited < 60000; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (device != ktest::interfacelibrary::kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    const QByteArray given(reinterpret_cast<const char *>(pin), pinLength);
    return given == "correct horse" ? KtInfo::EC_NO_ERROR : 0x6982;
}

uint16_t walletList(uint8_t device, const uint32_t *types, uint16_t typeCount, uint32_t details, uint8_t *out, uint32_t *size)
{
    const int status = walletsStatus.load();
    if (status != KtInfo::EC_NO_ERROR) {
        *size = 0;
        return uint16_t(status);
    }
    return ktest::interfacelibrary::walletList(device, types, typeCount, details, out, size);
}

uint16_t walletUserData(uint8_t device, uint32_t walletType, const char *wallet, uint8_t *out, uint16_t *outLength,
    uint16_t *userDataLength, uint8_t *passId)
{
    if (nameHidden.load() && walletType == uint32_t(KtInfo::WT_err_walletType))
        return 0x6982;
    // The copy is named as the device is.
    if (device == kCopy && copyListed.load())
        device = ktest::interfacelibrary::kDevice;
    return ktest::interfacelibrary::walletUserData(device, walletType, wallet, out, outLength, userDataLength, passId);
}

std::atomic<int> firmwareMinor{3};

firmwareVersionS firmwareVersion(uint8_t device)
{
    const bool copy = device == kCopy && copyListed.load();
    firmwareVersionS version = ktest::interfacelibrary::firmwareVersion(copy ? ktest::interfacelibrary::kDevice : device);
    if (version.major != 0)
        version.minor = uint8_t(firmwareMinor.load());
    version.viewOnly = copy;
    return version;
}

uint16_t devices(uint8_t *ids, uint8_t *count)
{
    const uint8_t room = count ? *count : 0;
    const uint16_t status = ktest::interfacelibrary::devices(ids, count);
    if (status != KtInfo::EC_NO_ERROR || !copyListed.load())
        return status;
    if (room < 2)
        return KtInfo::EC_WRONG_LENGTH;
    ids[1] = kCopy;
    *count = 2;
    return status;
}

class LockedProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pinRequests READ requests CONSTANT)
public:
    using QObject::QObject;
    int requests() const { return pinRequests.load(); }
    Q_INVOKABLE int requestCount() const { return pinRequests.load(); }
    Q_INVOKABLE void setWalletsStatus(int status) { walletsStatus.store(status); }
    Q_INVOKABLE void holdAnswer(bool held) { answerHeld.store(held); }
    Q_INVOKABLE void setFirmwareMinor(int minor) { firmwareMinor.store(minor); }
    Q_INVOKABLE void listViewOnlyCopy(bool listed) { copyListed.store(listed); }
    Q_INVOKABLE void reloadDevices(QObject *devices, bool hidden)
    {
        nameHidden.store(hidden);
        if (auto *model = qobject_cast<KtDevices *>(devices))
            model->onDeviceSignal(CBM_DeviceListChanged, {});
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    TlApi api = ktest::interfacelibrary::api();
    api.EnterGlobalPin = enterGlobalPin;
    api.DeviceID = ktest::interfacelibrary::hiddenDeviceId;
    api.WalletsOfTypes = walletList;
    api.WalletUserData = walletUserData;
    api.FirmwareVersion = firmwareVersion;
    api.Devices = devices;
    firmwareMinor.store(3);
    copyListed.store(false);
    walletsStatus.store(KtInfo::EC_NO_ERROR);
    nameHidden.store(false);
    ktest::installQuickRoot(engine, api);
    ktest::installDesktopPeers(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("ktLocked"), new LockedProbe(engine));
}

#include "QuickSetupRoot.moc"
