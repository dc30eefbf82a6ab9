// The locked screen's first moments, over the scripted device (application/InterfaceLibrary.h):
// the device list does not answer until the test lets it, as a device list that has not been read
// yet. ktFirst.answer() lets the list answer (it answers by itself after a minute, so that a test
// that never lets it still ends); ktFirst.asked() tells whether the program has asked for it.

#include "application/InterfaceLibrary.h"
#include "support/QuickRoot.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<bool> listHeld{ true };
std::atomic<bool> listAsked{ false };

uint16_t heldDevices(uint8_t* ids, uint8_t* count)
{
    listAsked.store(true);
    for (int waited = 0; listHeld.load() && waited < 60000; waited += 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ktest::interfacelibrary::devices(ids, count);
}

class FirstListProbe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void answer() { listHeld.store(false); }
    Q_INVOKABLE bool asked() const { return listAsked.load(); }
};

} // namespace

void kettaraQuickSetup(QQmlEngine* engine)
{
    listHeld.store(true);
    listAsked.store(false);
    TlApi api = ktest::interfacelibrary::api();
    api.Devices = heldDevices;
    api.DeviceID = ktest::interfacelibrary::hiddenDeviceId;
    ktest::installQuickRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("ktFirst"), new FirstListProbe(engine));
}

#include "QuickSetupRoot.moc"
