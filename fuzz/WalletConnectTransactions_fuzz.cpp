// A dApp's transaction request as the engines hand it over: the first byte picks the method
// ("eth_sendTransaction", "tron_signTransaction", "solana_signTransaction"), the second the token
// search's answer (failure, no rows, or a row of that many decimals and kind), the rest is the
// parameters' JSON. The library decodes for a view-only device of a data folder of the run's own;
// the token search answers at once on the worker. A request is handled exactly when one request
// signal leaves, naming a permitted wallet; a refused one leaves the parameters of a send being
// prepared as they were.
#include "FuzzWalletConnect.h"

#include "bridge/KtLib.h"
#include "models/KtTransactionParameters.h"
#include "walletconnect/WalletConnectBase.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

uint8_t tokenAnswer = 0;

uint16_t answerTokenSearch(const char *, const tokenSearchFilterS *filter, std::vector<tokenSearchResultS> *results)
{
    if (!filter || !results)
        return 0x6AF0;
    if (tokenAnswer % 3 == 0)
        return 0x6A88;
    if (tokenAnswer % 3 == 1)
        return 0x9000;
    tokenSearchResultS row;
    row.shortName = "TOK";
    row.decimals = tokenAnswer; // up to 255, 256 and above wrap to 0
    row.type = tokenAnswer & 2;
    results->push_back(row);
    return 0x9000;
}

struct Rig {
    Rig()
    {
        fuzzEngine(); // the application object
        qputenv("XDG_DATA_HOME", QDir(folder.path()).absolutePath().toUtf8());
        if (tl_Init(nullptr, nullptr, 1, 0, 0) != 0 || tl_AddViewOnlyDevice("fuzz", &device) != 0x9000)
            std::abort();
        TlApi api;
        api.TokenSearch = answerTokenSearch;
        lib = new KtLib(api);
        lib->setCurrentDevice(device);
        engine = new FuzzEngine(&currencies, lib, &params);
    }
    // The library's threads end with the run, as the program's do: what they hold is released.
    ~Rig() { tl_Finish(); }
    QTemporaryDir folder;
    uint8_t device = 0;
    KtLib *lib = nullptr;
    FuzzCurrencies currencies;
    KtTransactionParameters params{nullptr};
    FuzzEngine *engine = nullptr; // both live for the whole run
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Rig rig;
    if (size < 2)
        return 0;
    static const char *const methods[] = {"eth_sendTransaction", "tron_signTransaction", "solana_signTransaction"};
    static const KtInfo::WalletTypeE types[] = {KtInfo::WT_ethereum, KtInfo::WT_tron, KtInfo::WT_solana};
    const int which = data[0] % 3;
    tokenAnswer = data[1];
    const QByteArray body(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]");
    const QJsonValue params = document.isArray() ? document.array().at(0) : QJsonValue();

    FuzzEngine &engine = *rig.engine;
    int requests = 0;
    QString walletId;
    const auto link = QObject::connect(&engine, &WalletConnectBase::generateTransactionRequest, &engine,
        [&](QVariant, QString, KtInfo::WalletTypeE, QString id, bool) {
            ++requests;
            walletId = id;
        });
    // A send the user is preparing.
    const QString preparing = QStringLiteral("prepared");
    rig.params.ethereum()->setDestination(preparing);
    rig.params.tron()->setDestination(preparing);
    rig.params.solana()->setRefBlockHash(preparing);
    const bool handled = engine.dispatchRequest(1, QStringLiteral("topic"), types[which], QString::fromLatin1(methods[which]), params);
    while (engine.isTokenLookupRunning())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QObject::disconnect(link);
    if (handled != (requests == 1) || requests > 1 || (handled && walletId.isEmpty()))
        std::abort();
    if (!handled
        && (rig.params.ethereum()->destination() != preparing || rig.params.tron()->destination() != preparing
            || rig.params.solana()->refBlockHash() != preparing))
        std::abort();
    if (handled && which == 0 && !rig.params.ethereum()->multiplier().isValid())
        std::abort();
    if (handled && which == 2) {
        const TPSolana *solana = rig.params.solana();
        if ((solana->type() == KtInfo::SF_CustomInstructions) == solana->prepared().instructions.empty())
            std::abort();
    }
    engine.generateTransactionReply(1, QStringLiteral("topic"), types[which], QByteArray());
    engine.closeSession();
    return 0;
}
