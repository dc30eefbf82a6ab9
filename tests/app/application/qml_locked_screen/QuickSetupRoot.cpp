// Each test file runs over the composition root's real singletons, in a profile of its own, with
// the device's answers of the library scripted (application/InterfaceLibrary.h). The device takes
// its global password "correct horse" (any other is refused with 0x6982) after 4 s, as a device
// waiting for its PIN would; the attempts are counted (ktLocked.requestCount()). It is set up, so it
// gives no identifier while locked.

#include "application/InterfaceLibrary.h"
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

uint16_t enterGlobalPin(uint8_t device, const uint8_t *pin, uint16_t pinLength)
{
    ++pinRequests;
    std::this_thread::sleep_for(std::chrono::milliseconds(4000));
    if (device != ktest::interfacelibrary::kDevice)
        return KtInfo::EC_WRONG_PARAMETER_VALUE;
    const QByteArray given(reinterpret_cast<const char *>(pin), pinLength);
    return given == "correct horse" ? KtInfo::EC_NO_ERROR : 0x6982;
}

// A device already set up keeps its identifier to itself while locked (no first-use tutorial).
uint16_t noDeviceId(uint8_t, std::vector<uint8_t> *)
{
    return KtInfo::EC_WRONG_PARAMETER_VALUE;
}

class LockedProbe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pinRequests READ requests CONSTANT)
public:
    using QObject::QObject;
    int requests() const { return pinRequests.load(); }
    Q_INVOKABLE int requestCount() const { return pinRequests.load(); }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    TlApi api = ktest::interfacelibrary::api();
    api.EnterGlobalPin = enterGlobalPin;
    api.DeviceID = noDeviceId;
    ktest::installQuickRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("ktLocked"), new LockedProbe(engine));
}

#include "QuickSetupRoot.moc"
