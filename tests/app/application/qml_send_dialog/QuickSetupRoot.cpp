// The send dialog's tests over the composition root's real singletons, in a profile of each test
// file's own, with the device's answers and the chains' unspent outputs, sizes and fee rates
// scripted (application/InterfaceLibrary.h, sendFlowApi). The context property `dialogPeer` makes
// the chain answers fail on demand:
//
//   failUnspent(on)   every unspent-output request from now on fails (EC_SERVICE_NOT_AVAILABLE)
//   failFees(on)      every fee request from now on fails (EC_SERVICE_NOT_AVAILABLE)

#include "application/InterfaceLibrary.h"
#include "support/QuickRoot.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <atomic>

namespace {

const ktest::LoopbackBackend loopbackBackend;

std::atomic<bool> unspentFails{ false };
std::atomic<bool> feesFail{ false };

uint16_t unspent(uint32_t type, const char *address, std::vector<unspentOutputS> *out, uint8_t unconfirmed, char *info)
{
    if (unspentFails)
        return KtInfo::EC_SERVICE_NOT_AVAILABLE;
    return ktest::interfacelibrary::sendFlowUnspent(type, address, out, unconfirmed, info);
}

uint16_t fees(const std::vector<walletTypeE> &types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS> &)> completion)
{
    if (feesFail) {
        completion(KtInfo::EC_SERVICE_NOT_AVAILABLE, {});
        return KtInfo::EC_SERVICE_NOT_AVAILABLE;
    }
    return ktest::interfacelibrary::sendFlowFees(types, completion);
}

class DialogPeer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE void failUnspent(bool on) { unspentFails = on; }
    Q_INVOKABLE void failFees(bool on) { feesFail = on; }
};

} // namespace

void kettaraQuickSetup(QQmlEngine *engine)
{
    unspentFails = false;
    feesFail = false;
    TlApi api = ktest::interfacelibrary::sendFlowApi();
    api.UnspentTransactions = unspent;
    api.MinMaxFees = fees;
    ktest::installQuickRoot(engine, api);
    engine->rootContext()->setContextProperty(QStringLiteral("dialogPeer"), new DialogPeer(engine));
}

#include "QuickSetupRoot.moc"
