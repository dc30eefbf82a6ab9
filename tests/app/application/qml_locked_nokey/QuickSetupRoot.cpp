// The locked screen of a build given no device key (KtBuildInfo answers that it opens no device),
// over the scripted library (application/InterfaceLibrary.h), which lists no device.
// ktNoKey.plugIn() has the list name the scripted device (id 1, "Test Kettara") from then on and
// read again, as the list of a row that comes without the library opening a device. The global
// PIN requests that reach the library are counted (ktNoKey.pinRequests()).

#include "application/InterfaceLibrary.h"
#include "application/KtBuildInfo.h"
#include "models/KtDevices.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>

namespace {

const ktest::LoopbackBackend loopbackBackend;

std::atomic<bool> listed{ false };
std::atomic<int> pinRequestCount{ 0 };

uint16_t devices(uint8_t* ids, uint8_t* count)
{
    if (listed.load())
        return ktest::interfacelibrary::devices(ids, count);
    if (!count)
        return KtInfo::EC_WRONG_LENGTH;
    *count = 0;
    return KtInfo::EC_NO_ERROR;
}

uint16_t enterGlobalPin(uint8_t, const uint8_t*, uint16_t)
{
    ++pinRequestCount;
    return KtInfo::EC_NO_ERROR;
}

class NoKeyProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE int pinRequests() const { return pinRequestCount.load(); }
    Q_INVOKABLE void plugIn(QObject* devicesModel)
    {
        listed.store(true);
        if (auto* model = qobject_cast<KtDevices*>(devicesModel))
            model->onDeviceSignal(CBM_DeviceListChanged, {});
    }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    listed.store(false);
    pinRequestCount.store(0);
    KtBuildInfo::setOpensDevicesForTest(false);
    TlApi api = ktest::interfacelibrary::api();
    api.Devices = devices;
    api.DeviceID = ktest::interfacelibrary::hiddenDeviceId;
    api.EnterGlobalPin = enterGlobalPin;
    ktest::installQuickRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("ktNoKey"), new NoKeyProbe(engine));
}

#include "QuickSetupRoot.moc"
