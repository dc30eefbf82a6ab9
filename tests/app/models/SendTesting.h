#pragma once
// What the tests of the send road share when the library is scripted: the bridge over recorded
// history and status calls plus transaction ids read from the bytes themselves (the id of "ab12"
// is "ab12"), destination lookups and address types answered from tables, sizes from a formula,
// and decodings from a table; the real currency list for a device that holds the tests' types,
// filled with fee and extra-information answers as the library gives them; wallets found by type
// and address; and the real settings store in a folder of the test's own.

#include "TestDevices.h"
#include "TransactionsTesting.h"

#include "models/KtCurrencies.h"
#include "models/KtTransactionParameters.h"
#include "models/KtWallets.h"
#include "services/KtSettings.h"
#include "services/ScriptedDeviceSource.h"
#include "services/SettingsTesting.h"

#include <tamberlib/transactionSizeParameters.h>

#include <QMap>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace sendtest {

constexpr uchar kDevice = 3;

// The scripted library's tables and what it was asked.
struct Script {
    std::mutex lock;
    QMap<QString, QPair<uint16_t, bool>> exists; // address -> (status, exists)
    QStringList existsAsked;
    // A lookup is answered only once this many have been asked (at most 30 s later): the lookups
    // are in flight together and answered at once, each on its own worker.
    int existsTogether = 0;
    std::condition_variable existsAskedMore;
    std::map<std::string, transactionDataS> decoded; // bytes -> their decoding
    QStringList sizesAsked; // "inputs:outputs:input types"
    QStringList outputsAsked; // the output types of each Bitcoin-family size call
    QMap<QString, int> addressTypes; // address -> its type; the library's answer for the others
    int sizeFailAfter = -1; // the size calls after this many fail
    int bitcoinSize = 0; // a fixed Bitcoin-family size; 0: the formula
    uint16_t idStatus = 0x9000;
    uint16_t sendStatus = 0x9000; // the broadcast's answer (a test-only one: 0x9789)
    QStringList generated; // "unsigned <type hex> <wallet>", "signed <type hex> <wallet>"
    // The nonce and nonce floor of each EVM generation's packed parameters, "<nonce> <floor>".
    QStringList evmNonces;
    QStringList details; // "<type hex> <id>"
    std::optional<transactionDataS> detailsRecord; // the details' answer; none: 0x6A82
    // The unspent outputs the backend answers: [0] those in blocks, [1] with the waiting
    // transactions' outputs; the requests, "<addresses>:<flag>".
    std::vector<unspentOutputS> unspent[2];
    QStringList unspentAsked;
    void clear()
    {
        std::lock_guard l(lock);
        exists.clear();
        existsAsked.clear();
        existsTogether = 0;
        decoded.clear();
        sizesAsked.clear();
        outputsAsked.clear();
        addressTypes.clear();
        sizeFailAfter = -1;
        bitcoinSize = 0;
        idStatus = 0x9000;
        sendStatus = 0x9000;
        generated.clear();
        evmNonces.clear();
        details.clear();
        detailsRecord.reset();
        unspent[0].clear();
        unspent[1].clear();
        unspentAsked.clear();
    }
};

inline Script &script()
{
    static Script s;
    return s;
}

inline uint16_t idOfBytes(uint32_t, const uint8_t *data, uint32_t length, char *out, uint32_t *outLength)
{
    if (script().idStatus != 0x9000)
        return script().idStatus;
    if (*outLength < length + 1) {
        *outLength = length + 1;
        return 0x6700;
    }
    std::memcpy(out, data, length);
    out[length] = '\0';
    *outLength = length + 1;
    return 0x9000;
}

inline uint16_t unspentOf(
    uint32_t, const char* addresses, std::vector<unspentOutputS>* out, uint8_t withWaiting, char*)
{
    std::lock_guard l(script().lock);
    script().unspentAsked.append(
        QStringLiteral("%1:%2").arg(QString::fromLatin1(addresses)).arg(withWaiting));
    *out = script().unspent[withWaiting ? 1 : 0];
    return 0x9000;
}

inline uint16_t addressExists(int32_t, const char *address, void *result)
{
    std::unique_lock l(script().lock);
    const QString a = QString::fromLatin1(address);
    script().existsAsked.append(a);
    script().existsAskedMore.notify_all();
    script().existsAskedMore.wait_for(
        l, std::chrono::seconds(30), [] { return script().existsAsked.size() >= script().existsTogether; });
    const auto answer = script().exists.value(a, qMakePair(uint16_t(0x9000), true));
    *static_cast<bool *>(result) = answer.second;
    return answer.first;
}

// Bitcoin: 10 + 148 per input + 34 per output (or the fixed size); Cardano: 160 + 50 per input + 70 per output, and
// 100 more with any staking task; Polkadot: a signed size of 140.
inline uint16_t sizeOf(uint8_t, uint32_t walletType, const transactionSizeParameters *p, int32_t *size)
{
    std::lock_guard l(script().lock);
    Script &s = script();
    if (s.sizeFailAfter >= 0 && s.sizesAsked.size() >= s.sizeFailAfter) {
        s.sizesAsked.append(QStringLiteral("failed"));
        return 0x6A80;
    }
    const quint32 family = walletType & 0x1FE0000u;
    if (family == 0) {
        QStringList ins;
        for (uint32_t i = 0; i < p->bitcoin.numInputs; ++i)
            ins.append(QString::number(p->bitcoin.inputTypes ? p->bitcoin.inputTypes[i] : 0));
        QStringList outs;
        for (uint32_t i = 0; i < p->bitcoin.numOutputs && p->bitcoin.outputTypes; ++i)
            outs.append(QString::number(p->bitcoin.outputTypes[i]));
        s.sizesAsked.append(QStringLiteral("%1:%2:%3").arg(p->bitcoin.numInputs).arg(p->bitcoin.numOutputs).arg(ins.join(u',')));
        s.outputsAsked.append(outs.join(u','));
        *size = s.bitcoinSize > 0 ? s.bitcoinSize : int32_t(10 + 148 * p->bitcoin.numInputs + 34 * p->bitcoin.numOutputs);
        if (p->bitcoin.virtualSize)
            *p->bitcoin.virtualSize = uint32_t(*size);
    } else if (family == 0xE0000) {
        QStringList outs;
        for (uint32_t i = 0; i < p->cardano.numOutputs; ++i)
            outs.append(QString::number(p->cardano.outputTypes ? p->cardano.outputTypes[i] : 0));
        s.sizesAsked.append(QStringLiteral("%1:%2").arg(p->cardano.numInputs).arg(outs.join(u',')));
        *size = int32_t(160 + 50 * p->cardano.numInputs + 70 * p->cardano.numOutputs + (p->cardano.delegation & 0xFF ? 100 : 0));
        if (p->cardano.feeSize)
            *p->cardano.feeSize = uint32_t(*size);
    } else {
        s.sizesAsked.append(QStringLiteral("other"));
        *size = 140;
    }
    return 0x9000;
}

inline uint8_t addressTypeOf(uint8_t device, uint32_t walletType, const char *address)
{
    {
        std::lock_guard l(script().lock);
        const auto it = script().addressTypes.constFind(QString::fromLatin1(address ? address : ""));
        if (it != script().addressTypes.constEnd())
            return uint8_t(it.value());
    }
    return ::tl_AddressType(device, walletType, address);
}

inline uint16_t decode(uint8_t, uint32_t, const uint8_t *data, uint32_t length, uint8_t, transactionDataS *out)
{
    std::lock_guard l(script().lock);
    const auto it = script().decoded.find(std::string(reinterpret_cast<const char *>(data), length));
    if (it == script().decoded.end())
        return 0x6A80;
    *out = it->second;
    return 0x9000;
}

inline void noteEvmNonce(uint32_t walletType, const generateTransactionParameters *parameters)
{
    const uint32_t family = walletType & 0x1FE0000u;
    if (parameters && (family == 0x1000000u || family == 0x1020000u || family == 0xC0000u))
        script().evmNonces.append(QStringLiteral("%1 %2").arg(parameters->evm.nonce).arg(parameters->evm.nonceFloor));
}

inline uint16_t generateUnsigned(uint8_t, uint32_t walletType, std::vector<uint8_t> *transaction, const char *wallet, generateTransactionParameters *parameters)
{
    std::lock_guard l(script().lock);
    script().generated.append(QStringLiteral("unsigned %1 %2").arg(walletType, 0, 16).arg(QString::fromUtf8(wallet)));
    noteEvmNonce(walletType, parameters);
    const std::string bytes = "unsigned-" + std::to_string(script().generated.size());
    transaction->assign(bytes.begin(), bytes.end());
    return 0x9000;
}

// Generated and signed in one call (an exchange's deposit): signed bytes named by their count.
inline uint16_t generateSigned(uint8_t, uint32_t walletType, std::vector<uint8_t> *transaction, const char *wallet, const uint8_t *, uint16_t,
                               generateTransactionParameters *parameters, const exchangeSigInfoS *)
{
    std::lock_guard l(script().lock);
    script().generated.append(QStringLiteral("signed %1 %2").arg(walletType, 0, 16).arg(QString::fromUtf8(wallet)));
    noteEvmNonce(walletType, parameters);
    const std::string bytes = "signed-" + std::to_string(script().generated.size());
    transaction->assign(bytes.begin(), bytes.end());
    return 0x9000;
}

inline uint16_t details(uint32_t walletType, const char *id, transactionDataS *record, char *)
{
    std::lock_guard l(script().lock);
    script().details.append(QStringLiteral("%1 %2").arg(walletType, 0, 16).arg(QString::fromUtf8(id)));
    if (!script().detailsRecord)
        return 0x6A82;
    *record = *script().detailsRecord;
    return 0x9000;
}

inline uint16_t addressTypes(uint8_t, uint32_t, uint8_t *out, uint16_t *count)
{
    if (!count || *count < 1)
        return 0x6700;
    out[0] = KtInfo::AT_PKH;
    *count = 1;
    return 0x9000;
}

inline uint16_t noFees(const std::vector<walletTypeE> &, std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS> &)>)
{
    return 0x9000;
}

inline uint16_t noExtraInfo(const std::vector<walletTypeE> &, std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS> &)>,
                            uint8_t)
{
    return 0x9000;
}

inline uint16_t noEndpoints(uint32_t, uint32_t, const std::string[4], const std::string[3])
{
    return 0x9000;
}

// The address as it was given; a device that is not known refuses.
inline uint16_t addressToType(uint8_t device, uint32_t, const char *address, uint8_t, char *out, uint16_t *outLength, uintptr_t)
{
    if (device != kDevice)
        return 0x6A83;
    const size_t n = std::strlen(address);
    if (*outLength < n + 1) {
        *outLength = uint16_t(n + 1);
        return 0x6700;
    }
    std::memcpy(out, address, n + 1);
    *outLength = uint16_t(n + 1);
    return 0x9000;
}

// Broadcast: refused when only tested, as the library does.
inline uint16_t sendBytes(uint32_t, uint8_t *, uint64_t, uint8_t testOnly)
{
    return testOnly ? 0x9789 : script().sendStatus;
}

inline TlApi scriptedApi()
{
    TlApi api = txtest::recordingApi();
    api.TransactionIdFromData = idOfBytes;
    api.AddressExists = addressExists;
    api.TransactionSize = sizeOf;
    api.AddressType = addressTypeOf;
    api.DecodeTransaction = decode;
    api.GenerateUnsignedTransaction = generateUnsigned;
    api.GenerateTransaction = generateSigned;
    api.TransactionDetails = details;
    api.AddressToType = addressToType;
    api.SendTransaction = sendBytes;
    api.WalletAddressTypes = addressTypes;
    api.MinMaxFees = noFees;
    api.CurrencyInfo = noExtraInfo;
    api.SetWebServiceInfo = noEndpoints;
    api.UnspentTransactions = unspentOf;
    return api;
}

class ScriptedLib : public KtLib {
public:
    ScriptedLib()
        : KtLib(scriptedApi())
    {
    }
};

// The device's wallets: found by type and address (ignoring case), with a display name.
class Wallets : public KtWallets {
public:
    struct Row {
        KtInfo::WalletTypeE type;
        QString address;
        QString name;
    };
    Wallets()
        : KtWallets(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    QList<Row> rows;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows.size())
            return {};
        const Row &r = rows.at(index.row());
        if (role == KtWallets::kPublicAddressRole)
            return r.address;
        if (role == 258)
            return r.name;
        if (role == KtWallets::kWalletTypeRole)
            return int(r.type);
        return {};
    }
    int findAddress(KtInfo::WalletTypeE walletType, const QString &address) const override
    {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].type == walletType && rows[i].address.compare(address, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
};

// One program's worth of the model and its neighbours, the device current.
struct Program {
    explicit Program(const QList<int> &types)
        : devices(kDevice)
    {
        script().clear();
        txtest::recorder().clear();
        settingstest::setProgramNames();
        source.setId(kDevice, QByteArray::fromHex("0a0b0c0d"));
        settings = std::make_unique<KtSettings>(&source);
        source.select(kDevice);
        devices.walletTypes = types;
        currencies = std::make_unique<KtCurrencies>(&lib, settings.get(), &devices);
        lib.setCurrentDevice(kDevice);
        filled = QTest::qWaitFor([this] { return currencies->isFilled() && currencies->rowCount() > 0; }, 5000);
        model = std::make_unique<KtTransactions>(&lib, settings.get(), nullptr, &wallets, currencies.get(), &parameters, nullptr, nullptr);
        QVERIFY(txtest::makeCurrent(lib, kDevice));
    }
    // The bridge ends its workers while the lists whose answers they carry still live: a worker
    // finishing during the members' destruction would hand its answer to a destroyed list.
    ~Program()
    {
        model.reset();
        lib.shutdown();
    }

    // Fee levels and extra information as the library's answers give them.
    void setFees(KtInfo::WalletTypeE type, quint64 min, quint64 avg, quint64 max)
    {
        currencies->onMinMaxFeesFilled(KtInfo::EC_NO_ERROR, {{type, minMaxFeesS{min, avg, max}}});
    }
    void setExtraInfo(KtInfo::WalletTypeE type, quint64 minAccountBalance, quint64 baseFee, const char *networkId = "")
    {
        currencyExtraInfoS info{};
        info.minAccountBalance = minAccountBalance;
        info.baseFee = baseFee;
        std::strncpy(info.networkId, networkId, sizeof info.networkId - 1);
        // EVM chains name their network by the chain id.
        info.family.evm.chainId = std::strtoull(networkId, nullptr, 10);
        currencies->onCurrencyExtraInfoFilled(KtInfo::EC_NO_ERROR, {{type, info}});
    }
    QVariant stored(const QString &id) { return settings->readSetting(QStringLiteral("curDevice.transactions.") + id); }

    ScriptedDeviceSource source;
    ScriptedLib lib;
    TestDevices devices;
    std::unique_ptr<KtSettings> settings;
    std::unique_ptr<KtCurrencies> currencies;
    Wallets wallets;
    KtTransactionParameters parameters{nullptr};
    std::unique_ptr<KtTransactions> model;
    bool filled = false;
};

} // namespace sendtest
