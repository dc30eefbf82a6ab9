// The web requests' launchers and completion handlers with the library's functions swapped: what
// each launcher sends, and for each answer (success, service failures, no service) the result
// signal with its echoed context, the network-status form and the warning line. Each failing
// status is given twice: as the tl_ function's refusal and as the completion's status; both must
// answer alike, exactly once.

#include "BridgeTesting.h"
#include "bridge/CompletionHandlers.h"
#include "bridge/KtLib.h"
#include "bridge/LogCompression.h"
#include "support/ProgramTesting.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

// Lets the spies' argument lists, which hold QVariants, give the code back through value<>(), as
// errOf and the network status checks do.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// ---- scripted library functions: each records what it was sent and keeps its completion ----
std::mutex sentLock;
// A size of 1 shows that one request went out, and an empty list that nothing reached the scripted
// functions that record here.
QStringList sent; // one line per call
// A refusing function still keeps its completion, so a test can refuse a request and fire the
// answer afterwards.
uint16_t refusal = 0x9000; // what the next tl_ call returns
// Holds the completion of the latest call, as keep() overwrites it. init() empties it, so
// QVERIFY(fire) proves that the call was made in the running row.
std::function<void(uint16_t, bool)> fire; // calls the kept completion (status, with a result)

// Takes the lock because a launcher may reach the library from a worker thread while the test's
// thread is waiting for the line.
void record(const QString& line)
{
    std::lock_guard l(sentLock);
    sent.append(line);
}

// Keeps order and duplicates, so the recorded line shows the list just as the launcher built it;
// an empty list gives an empty text.
QString texts(const std::vector<std::string>& list)
{
    QStringList out;
    for (const auto& t : list)
        out.append(QString::fromStdString(t));
    return out.join(QLatin1Char('|'));
}

// Hides the result's type behind one signature, so the table-driven test can fire any operation's
// completion without knowing what it delivers. The completion is copied and stays callable after
// the tl_ function has returned.
template <typename Result> void keep(std::function<void(uint16_t, const Result&)> done, Result sample)
{
    // The result passed on is a temporary that dies when done() returns, so a handler that queues
    // its work has to take its own copy first. Without a result the handler gets an empty one, as
    // with a failed request.
    fire = [done, sample](uint16_t status, bool withResult) { done(status, withResult ? sample : Result()); };
}

// The types are written in hexadecimal and in the order received, so a token type that the
// launcher reduced to its network shows in the line: 0x21000007 arrives as 1000000.
uint16_t sMinMaxFees(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS>&)> done)
{
    QStringList codes;
    for (auto t : types)
        codes.append(QString::number(quint32(t), 16));
    record("MinMaxFees " + codes.join(','));
    minMaxFeesS fees{};
    // The sample names one network however many were asked for, which lets the check tell the
    // answer's keys from the request's.
    keep<std::unordered_map<walletTypeE, minMaxFeesS>>(done, { { walletTypeE(0xE0000), fees } });
    return refusal;
}

// A library that answers the fee request during the call and refuses it as well.
uint16_t sMinMaxFeesAnswersAndRefuses(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, minMaxFeesS>&)> done)
{
    record(QStringLiteral("MinMaxFees %1").arg(types.size()));
    // The handler runs while the launcher is still inside the call, and the same status follows as
    // the return value, so both routes to an answer are taken for one request.
    done(refusal, {});
    return refusal;
}

// Records how many types came, not which ones; a request for the same type twice that is sent once
// shows as 1.
uint16_t sCurrencyInfo(const std::vector<walletTypeE>& types,
    std::function<void(uint16_t, const std::unordered_map<walletTypeE, currencyExtraInfoS>&)> done, uint8_t flag)
{
    record(QStringLiteral("CurrencyInfo %1 %2").arg(types.size()).arg(flag));
    keep<std::unordered_map<walletTypeE, currencyExtraInfoS>>(done, { { walletTypeE(0), currencyExtraInfoS{} } });
    return refusal;
}

// Expects at least one contract, since at(0) throws on an empty list, and records the first one
// with its token ids.
uint16_t sTokenDetails(uint32_t type, const std::vector<std::pair<std::string, std::vector<std::string>>>& contracts,
    tlTokenDetailsDoneF done)
{
    record(QStringLiteral("TokenDetailsInfo %1 %2:%3")
               .arg(type, 0, 16)
               .arg(QString::fromStdString(contracts.at(0).first), texts(contracts.at(0).second)));
    nftTokenInfoReplyS collection;
    collection.contract = "0xC0";
    collection.items.push_back({ "0000ab", "n", "d", "i", "s" });
    keep<std::vector<nftTokenInfoReplyS>>(done, { collection });
    return refusal;
}

uint16_t sResolveName(const std::string& crypto, const std::vector<std::string>& names, tlResolveNameDoneF done)
{
    record(QStringLiteral("ResolveName %1 %2").arg(QString::fromStdString(crypto), texts(names)));
    keep<std::vector<std::pair<std::string, std::string>>>(done, { { "a.eth", "0x1" } });
    return refusal;
}

uint16_t sResolveAddress(const std::string& crypto, const std::vector<std::string>& addresses, tlResolveAddressDoneF done)
{
    record(QStringLiteral("ResolveAddress %1 %2").arg(QString::fromStdString(crypto), texts(addresses)));
    // The third value, 1, is the provider's number; the handler has to turn it into the text that
    // the table's check expects, "Ethereum Name Service".
    keep<std::vector<resolveAddressS>>(done, { { "0x1", "a.eth", 1 } });
    return refusal;
}

uint16_t sFetchEvents(const std::string& app, std::function<void(uint16_t, const signedEventListT&)> done)
{
    record("FetchEvents " + QString::fromStdString(app));
    // One event given as name and value pairs; the handler is expected to turn the "name" entry
    // into the event's name field.
    keep<signedEventListT>(done, { { { { "name", "Winter" } }, {} } });
    return refusal;
}

uint16_t sFetchBanners(const std::string& app, std::function<void(uint16_t, const bannersInfoS&)> done)
{
    record("FetchBanners " + QString::fromStdString(app));
    // The banner list stays empty on success too, so the bundle text is what tells a success from
    // a failure in the check.
    keep<bannersInfoS>(done, { {}, "bundle-7" });
    return refusal;
}

uint16_t sEvmChainList(const std::string& filter, std::function<void(uint16_t, const std::vector<evmChainInfoS>&)> done)
{
    // The brackets make an empty filter visible in the line: "EvmChainList []".
    record("EvmChainList [" + QString::fromStdString(filter) + "]");
    evmChainInfoS chain;
    chain.chainId = 137;
    keep<std::vector<evmChainInfoS>>(done, { chain });
    return refusal;
}

// The log is recorded by its size alone, which is enough to tell an empty log from a sent one and
// keeps large logs out of the test's output. The second text is ignored.
uint16_t sSubmitDebugLog(const std::string& ticket, const std::string&, const std::string& log,
    std::function<void(uint16_t, const std::string&)> done)
{
    record(QStringLiteral("SubmitDebugLog %1 %2").arg(QString::fromStdString(ticket)).arg(log.size()));
    keep<std::string>(done, "T-1");
    return refusal;
}

uint16_t sMetaTransactions(const std::string& currency, const std::vector<std::string>& addresses, void* reserved,
    std::function<void(uint16_t, const std::vector<metaTransactionDetailS>&)> done)
{
    // The last field is 1 when the reserved pointer is null, which is what the table expects.
    record(QStringLiteral("MetaTransactions %1 %2 %3")
               .arg(QString::fromStdString(currency), texts(addresses))
               .arg(reserved == nullptr));
    keep<std::vector<metaTransactionDetailS>>(done, { metaTransactionDetailS{} });
    return refusal;
}

// The trailing 1 means that no id was passed. The launcher is given "pool-x", yet the expected
// line ends in 1: the id goes into the warning line and not to the library.
uint16_t sStakePools(uint32_t type, const char* id, tlStakePoolDoneF done)
{
    record(QStringLiteral("StakePoolInfo %1 %2").arg(type, 0, 16).arg(id == nullptr));
    stakePoolInfoS pool;
    pool.id = "pool1";
    keep<std::vector<stakePoolInfoS>>(done, { pool });
    return refusal;
}

// Works as the stake pool function does: the expected 1 at the end says that "drep-x" was not
// handed to the library.
uint16_t sDreps(uint32_t type, const char* id, tlDrepDoneF done)
{
    record(QStringLiteral("DrepInfo %1 %2").arg(type, 0, 16).arg(id == nullptr));
    dRepInfoS rep;
    rep.id = "drep1";
    keep<std::vector<dRepInfoS>>(done, { rep });
    return refusal;
}

// The addresses arrive as one comma-separated text, "s1,s2" in the table, and are recorded
// unchanged.
uint16_t sStaking(uint32_t type, const char* addresses, tlWalletStakingDoneF done)
{
    record(QStringLiteral("WalletStakingInfo %1 %2").arg(type, 0, 16).arg(QString::fromLatin1(addresses)));
    walletStakingInfoS state;
    state.address = "stake1";
    keep<std::vector<walletStakingInfoS>>(done, { state });
    return refusal;
}

// ---- the update check: the record sent, the grow-and-retry rule, the path handed back ----
std::vector<firmwareVersionS> updateRecords;
// The buffer size offered at each call. Its length also tells sUpdateCheck which attempt it is
// serving, so a test has to clear it first; with leftovers the first call would be answered as if
// it were the retry.
std::vector<uint32_t> updateCapacities;
// Plays a library whose notes do not fit at first: call one asks for 2000000 bytes and returns
// 0x6700, and a later call fills in the notes, the version and the path.
uint16_t sUpdateCheck(char** path, const char*, firmwareVersionS* version, char* notes, uint32_t* length,
    const char*, uint8_t)
{
    // The records are copied before anything is written back, so updateRecords shows what the
    // caller sent and not the library's reply.
    std::lock_guard l(sentLock);
    updateRecords.push_back(*version);
    updateCapacities.push_back(*length);
    static const char text[] = "\r\nfirst\r\n";
    if (updateCapacities.size() == 1) {
        *length = 2000000;
        return 0x6700;
    }
    // Copies 10 bytes, the 9 characters and the terminator, and the length reported below counts
    // the terminator too.
    std::memcpy(notes, text, sizeof text);
    *length = sizeof text;
    // Major and minor are overwritten and the rest of the record stays as it was sent, which is
    // why the test reads its own date back from the answer.
    version->major = 3;
    version->minor = 5;
    *path = static_cast<char*>(std::malloc(8));
    // Seven characters and the terminator fill the 8 allocated bytes exactly.
    std::memcpy(*path, "https:x", 8);
    // The status is not a success although the outputs are filled; the test expects the path,
    // version and notes to be passed on together with it.
    return 0x6996;
}

// The device's firmware version, held until the test lets it go (as while another worker's
// question holds the library until the device answers); major 0: a device that gave none.
std::mutex versionLock;
// Serves both directions: the library's side reports that it was asked, and the device's side that
// the answer is free. Each waiter therefore tests its own flag, and the wake-ups go to all
// waiters.
std::condition_variable versionChanged;
// This flag and the two below are shared between threads and are read and written under
// versionLock.
bool versionHeld = false;
bool versionAsked = false;
uint8_t versionMajor = 0;
// Reports the question, then blocks the asking thread until versionHeld is cleared. The wait gives
// up the lock, so the device thread can wake and later release it.
firmwareVersionS sHeldFirmwareVersion(uint8_t)
{
    std::unique_lock l(versionLock);
    versionAsked = true;
    versionChanged.notify_all();
    // Testing the flag covers both a wake-up without cause and a version that was not held at all,
    // in which case it returns at once.
    versionChanged.wait(l, [] { return !versionHeld; });
    firmwareVersionS v;
    v.major = versionMajor;
    // With major 2 the version is 2.7.9; with major 0 it is all zeros, which stands for a device
    // that gave no version.
    v.minor = versionMajor ? 7 : 0;
    v.revision = versionMajor ? 9 : 0;
    return v;
}

uint16_t updateAnswer = 0x9000;
// A plain request gets one note and a null path, an alert request gets an empty JSON list. For a
// failing status nothing is written and the caller's buffers stay as they were.
uint16_t sUpdateAnswer(char** path, const char*, firmwareVersionS*, char* notes, uint32_t* length, const char*, uint8_t alerts)
{
    if (updateAnswer == 0x9000 && !alerts) {
        // Two bytes are the letter and its terminator, and the length of 2 counts both.
        std::memcpy(notes, "n", 2);
        *length = 2;
        *path = nullptr;
    } else if (updateAnswer == 0x9000) {
        // Here the two bytes are just the brackets: no terminator is copied and the length of 2
        // does not include one.
        std::memcpy(notes, "[]", 2);
        *length = 2;
    }
    return updateAnswer;
}

uint16_t providerAnswer = 0x9000;
// Writes the chain id on success alone, so after a failure the caller's own value must come back:
// 5 stays 5, while a success turns it into 137.
uint16_t sCheckProvider(uint32_t, const std::string&, const std::string&, const std::string&, uint64_t* chainId)
{
    if (providerAnswer == 0x9000)
        *chainId = 137;
    return providerAnswer;
}

// ---- the provider records ----
QStringList serviceRecords;
// The bounds in the parameter list are not enforced, as C++ passes both arrays as pointers. Four
// texts are read from each, so the caller has to supply four strings in both.
uint16_t sSetWebServiceInfo(uint32_t type, uint32_t service, const std::string explorer[4], const std::string node[3])
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts.append(QString::fromStdString(explorer[i]));
    for (int i = 0; i < 4; ++i)
        texts.append(QString::fromStdString(node[i])); // the record has a fourth, empty text
    // The eight texts are joined without dropping empty ones, so padding and cutting show as bare
    // separators in the recorded line.
    serviceRecords.append(QStringLiteral("%1 %2 ").arg(type, 0, 16).arg(service) + texts.join('|'));
    return 0x9000;
}

void noFinish() {}

// Returns a table of its own to each caller, so a test can swap single entries before handing it
// to KtLib. The scripted functions still share the globals above. CheckProviderInfo and
// FirmwareVersion are not set here; the tests that need them do so themselves.
TlApi scriptedApi()
{
    TlApi api;
    api.Finish = noFinish;
    api.MinMaxFees = sMinMaxFees;
    api.CurrencyInfo = sCurrencyInfo;
    api.TokenDetailsInfo = sTokenDetails;
    api.ResolveName = sResolveName;
    api.ResolveAddress = sResolveAddress;
    api.FetchEvents = sFetchEvents;
    api.FetchBanners = sFetchBanners;
    api.EvmChainList = sEvmChainList;
    api.SubmitDebugLog = sSubmitDebugLog;
    api.MetaTransactions = sMetaTransactions;
    api.StakePoolInfo = sStakePools;
    api.DrepInfo = sDreps;
    api.WalletStakingInfo = sStaking;
    api.UpdateCheck = sUpdateCheck;
    api.SetWebServiceInfo = sSetWebServiceInfo;
    return api;
}

using NetworkSpy = void (KtLib::*)(KtInfo::NetworkStatusE, KtInfo::ErrorCodeE, QString, KtInfo::WalletTypeE);

const KtInfo::WalletTypeE kCardano = KtInfo::WT_cardano; // 0xe0000
// The network that token types are reduced to in the table: 0x21000007 is sent, and echoed in the
// fee answer, as this type.
const KtInfo::WalletTypeE kEth = KtInfo::WalletTypeE(0x1000000);
const KtInfo::WalletTypeE kCustomNetwork = KtInfo::WalletTypeE(0x1020005);

// One operation: how to launch it, what it must send, its result signal and its rules.
struct Operation {
    // Serves as the row's label and is also compared in the test, where "TokenDetailsInfo" skips
    // the status check, so renaming that entry changes what is checked.
    QString name;
    std::function<void(KtLib&)> launch;
    // Compared as a prefix, so a recorded line may be longer than this text and still pass.
    QString sends; // the recorded call
    // Creates the spy on the heap and hands ownership to the caller. It has to exist before the
    // launch, or an early signal would be missed.
    std::function<QueuedSignalSpy*(KtLib&)> resultSpy;
    // The result's echoed context and content, for a status (the result given on success).
    std::function<void(const QVariantList&, uint16_t)> checkResult;
    // True for a status means that NS_Failed is reported with that status; false means NS_OK with
    // 0x9000, even if the status itself was an error.
    std::function<bool(uint16_t)> failedForm; // nothing: no network status at all
    // Tells for which statuses a warning line is expected; for the others the test demands that
    // none appears.
    std::function<bool(uint16_t)> logs;
    quint32 failedType; // the wallet type the network status carries, failed or not
    QString logLine; // %1 the status in hexadecimal
    // Says whether the result signal is emitted for a status. TokenDetailsInfo replaces the
    // default, since its signal comes on success alone.
    std::function<bool(uint16_t)> hasResult = [](uint16_t) { return true; };
};

bool notOk(uint16_t s)
{
    return s != 0x9000;
}
// The narrower rule: 0x6A88 does not count, so requests using it report NS_OK and log nothing for
// that status, while their result signal still carries 0x6A88.
bool serviceFailure(uint16_t s)
{
    return s == 0x9789 || s == 0x6602;
}

// Relies on the status being the signal's first argument. That does not hold for
// nftCollectionsFilled, which starts with its hash, so that operation's result is not passed here.
KtInfo::ErrorCodeE errOf(const QVariantList& args)
{
    return args[0].value<KtInfo::ErrorCodeE>();
}

// Built anew for each row. The rows carry an index into this list, so it has to come out in the
// same order at each call.
QList<Operation> operations()
{
    // The type is 0x21000003, which the warning line prints in full, while the request goes out
    // under the currency name ETH.
    const KtInfo::walletTypeWithAddressS ethToken(KtInfo::WalletTypeE(0x21000000 | 0x3), "0xAbC");
    const KtInfo::walletTypeWithAddressS custom(kCustomNetwork, QString(), "net-9");
    QList<Operation> ops;
    // The types are sent in hexadecimal but logged in decimal: 0xe0000 is 917504 and 0x1000000 is
    // 16777216. With no network status rule set, the 0 given as wallet type is not compared.
    ops.append({ "MinMaxFees",
        [](KtLib& l) { l.MinMaxFees({ KtInfo::WT_bitCoin, kCardano, KtInfo::WalletTypeE(0x21000007) }); },
        "MinMaxFees 0,e0000,1000000",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::minMaxFeesFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE((a[1].value<QHash<KtInfo::WalletTypeE, minMaxFeesS>>().keys()),
                s == 0x9000 ? QList<KtInfo::WalletTypeE>{ kCardano } : QList<KtInfo::WalletTypeE>{});
            // Every answer, a failed one too, names the networks that were asked for.
            QCOMPARE(a[2].value<QList<KtInfo::WalletTypeE>>(),
                (QList<KtInfo::WalletTypeE>{ KtInfo::WT_bitCoin, kCardano, KtInfo::WT_ethereum }));
        },
        nullptr, serviceFailure, 0, "Min max fees failed for 0,917504,16777216" });
    // The same type given twice is sent, and logged, once. The true argument arrives as the flag
    // 1, and the warning uses the same wording as the fee request.
    ops.append({ "CurrencyExtraInfo", [](KtLib& l) { l.CurrencyExtraInfo({ kCardano, kCardano }, true); },
        "CurrencyInfo 1 1", [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::currencyExtraInfoFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE((a[1].value<QHash<KtInfo::WalletTypeE, currencyExtraInfoS>>().size()), s == 0x9000 ? 1 : 0);
        },
        nullptr, serviceFailure, 0, "Min max fees failed for 917504" });
    // The library gets the type with its low part cleared, 2b000000, while the result and the
    // network status carry the caller's 0x2B000005. The bridge has to remember the original for
    // the answer.
    ops.append({ "TokenDetailsInfo",
        [](KtLib& l) { l.TokenDetailsInfo(KtInfo::WalletTypeE(0x2B000005), { { "0xC0", { "1", "2" } } }); },
        "TokenDetailsInfo 2b000000 0xC0:1|2",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::nftCollectionsFilled); },
        [](const QVariantList& a, uint16_t) {
            const auto hash = a[0].value<QHash<KtInfo::WalletTypeE, QList<KtInfo::nftTokenInfoReplyS>>>();
            QCOMPARE(hash.keys(), QList<KtInfo::WalletTypeE>{ KtInfo::WalletTypeE(0x2B000005) });
        },
        notOk, notOk, 0x2B000005, "Token details info failed for 2b000005", [](uint16_t s) { return s == 0x9000; } });
    // Two names of the same network are in play: the request uses "ETH" and the warning
    // "Ethereum".
    ops.append({ "ResolveName", [](KtLib& l) { l.ResolveName(KtInfo::walletTypeWithAddressS(kEth), { "a.eth", "b.eth" }); },
        "ResolveName ETH a.eth|b.eth", [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::resolveNameFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE(a[1].value<KtInfo::walletTypeWithAddressS>().walletType, kEth);
            QCOMPARE(a[2].toStringList(), QStringList({ "a.eth", "b.eth" }));
            // Looking up a missing key gives an empty text, so this line also checks that a
            // failure brings no address for the name.
            QCOMPARE((a[3].value<QHash<QString, QString>>().value("a.eth")), s == 0x9000 ? QString("0x1") : QString());
        },
        notOk, notOk, quint32(kEth), "Resolve name failed with error %1 for Ethereum to a.eth,b.eth" });
    // The launcher's last argument is not part of the recorded call; it has to come back as the
    // signal's fifth argument, for failures too.
    ops.append({ "ResolveAddress", [](KtLib& l) { l.ResolveAddress(KtInfo::walletTypeWithAddressS(kEth), { "0x1" }, true); },
        "ResolveAddress ETH 0x1", [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::resolveAddressFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE(a[2].toStringList(), QStringList({ "0x1" }));
            const auto resolved = a[3].value<QHash<QString, QList<KtLib::resolvedAddressS>>>();
            QCOMPARE(resolved.size(), s == 0x9000 ? 1 : 0);
            if (s == 0x9000)
                QCOMPARE(resolved.value("0x1").at(0).provider, QString("Ethereum Name Service"));
            QCOMPARE(a[4].toBool(), true);
        },
        notOk, notOk, quint32(kEth), "Resolve address failed with error %1 for Ethereum to 0x1" });
    // Launched without a wallet type, so the network status carries 0xFFFFFFFF; the other requests
    // of that kind in this list do the same.
    ops.append({ "FetchEvents", [](KtLib& l) { l.FetchEvents(); }, "FetchEvents KETTARA_DESKTOP_V2",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::eventsFetched); },
        [](const QVariantList& a, uint16_t s) {
            const auto events = a[1].value<QList<KtInfo::eventInfoS>>();
            QCOMPARE(events.size(), s == 0x9000 ? 1 : 0);
            if (s == 0x9000)
                QCOMPARE(events[0].name, QString("Winter"));
        },
        notOk, notOk, 0xFFFFFFFF, "FetchEvents failed with error %1" });
    ops.append({ "FetchBanners", [](KtLib& l) { l.FetchBanners(); }, "FetchBanners KETTARA_DESKTOP_V2",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::bannersFetched); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE(a[1].value<QList<KtInfo::bannerInfoS>>().size(), 0);
            QCOMPARE(a[2].toString(), s == 0x9000 ? QString("bundle-7") : QString());
        },
        notOk, notOk, 0xFFFFFFFF, "FetchBanners failed with error %1" });
    ops.append({ "EvmChainList", [](KtLib& l) { l.EvmChainList(); }, "EvmChainList []",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::evmChainListFetched); },
        [](const QVariantList& a, uint16_t s) {
            const auto chains = a[1].value<QList<KtInfo::evmChainInfoS>>();
            QCOMPARE(chains.size(), s == 0x9000 ? 1 : 0);
            // The library's numeric chain id, 137, has to be available as text as well.
            if (s == 0x9000)
                QCOMPARE(chains[0].chainIdString, QString("137"));
        },
        notOk, notOk, 0xFFFFFFFF, "EvmChainList failed with error %1" });
    // A check of the ticket with no log, so the size sent is 0. On failure the completion brings
    // an empty text, yet the signal must still name T-1: the ticket comes from the launch, not
    // from the reply.
    ops.append({ "SubmitDebugLog", [](KtLib& l) { l.SubmitDebugLog("T-1", "d", QByteArray(), true); }, "SubmitDebugLog T-1 0",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::debugLogSubmitted); },
        [](const QVariantList& a, uint16_t) {
            QCOMPARE(a[1].toString(), QString("T-1"));
            QCOMPARE(a[2].toBool(), true);
        },
        notOk, notOk, 0xFFFFFFFF, "SubmitDebugLog failed with error %1 - " });
    // The lambda copies ethToken, because it runs after operations() has returned and its locals
    // are gone. The token address 0xAbC is absent from the recorded call and is checked in the
    // echoed context.
    ops.append({ "MetaTransactions", [=](KtLib& l) { l.MetaTransactions(ethToken, { "0xA", "0xB" }); },
        "MetaTransactions ETH 0xA|0xB 1",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::metaTransactionsFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE(a[1].value<KtInfo::walletTypeWithAddressS>().address, QString("0xAbC"));
            QCOMPARE(a[2].toStringList(), QStringList({ "0xA", "0xB" }));
            QCOMPARE(a[3].value<QList<KtInfo::metaTransactionS>>().size(), s == 0x9000 ? 1 : 0);
        },
        notOk, notOk, quint32(ethToken.walletType), "Meta transactions history failed for 21000003 : 0xA,0xB" });
    // For a user's own network a failure stays quiet: the network status is still sent, but as
    // NS_OK, and no warning is logged. The error code reaches the caller through the result signal
    // alone.
    ops.append({ "MetaTransactions/user network", [=](KtLib& l) { l.MetaTransactions(custom, { "0xA" }); },
        "MetaTransactions ETHCUSTOM_net-9 0xA 1",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::metaTransactionsFilled); },
        [](const QVariantList& a, uint16_t) {
            QCOMPARE(a[1].value<KtInfo::walletTypeWithAddressS>().network, QString("net-9"));
        },
        [](uint16_t) { return false; }, [](uint16_t) { return false; }, quint32(custom.walletType), "" });
    // The status 0x6A88 tells the two rules apart here: the result has that code and an empty
    // list, while the network status says NS_OK.
    ops.append({ "StakePoolInfo", [](KtLib& l) { l.StakePoolInfo(kCardano, "pool-x"); }, "StakePoolInfo e0000 1",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::stakePoolInfoFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE(a[1].value<KtInfo::WalletTypeE>(), kCardano);
            QCOMPARE(a[2].value<QList<KtInfo::stakePoolInfoS>>().size(), s == 0x9000 ? 1 : 0);
        },
        serviceFailure, serviceFailure, quint32(kCardano), "StakePool Info failed for 917504 : pool-x" });
    ops.append({ "DrepInfo", [](KtLib& l) { l.DrepInfo(kCardano, "drep-x"); }, "DrepInfo e0000 1",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::dRepInfoFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE(a[2].value<QList<KtInfo::dRepInfoS>>().size(), s == 0x9000 ? 1 : 0);
        },
        serviceFailure, serviceFailure, quint32(kCardano), "Drep Info failed for 917504 : drep-x" });
    // The type goes out as 200e0000 and comes back as 0x200E0009. The result is keyed by the
    // address in the library's reply, "stake1", and not by those that were asked for.
    ops.append({ "WalletStakingInfo", [](KtLib& l) { l.WalletStakingInfo(KtInfo::WalletTypeE(0x200E0009), { "s1", "s2" }); },
        "WalletStakingInfo 200e0000 s1,s2",
        [](KtLib& l) { return new QueuedSignalSpy(&l, &KtLib::walletStakingInfoFilled); },
        [](const QVariantList& a, uint16_t s) {
            QCOMPARE(quint32(a[1].value<KtInfo::WalletTypeE>()), 0x200E0009u);
            QCOMPARE((a[2].value<QHash<QString, KtInfo::walletStakingInfoS>>().keys()),
                s == 0x9000 ? QStringList{ "stake1" } : QStringList{});
        },
        notOk, notOk, 0x200E0009, "WalletStakingInfo failed for 200e0009 : s1,s2" });
    return ops;
}

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the rows for the slot of
// the same name. The tests share the scripted functions' global state, so they depend on being run
// one after another.
class KtLibCompletionsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test and each data row. The update and provider records are not
    // reset here; the tests that read them clear them first.
    void init()
    {
        std::lock_guard l(sentLock);
        sent.clear();
        refusal = 0x9000;
        fire = nullptr;
    }

    // Each operation gets seven rows: four statuses as the completion's answer, and the three
    // failing ones again as a refusal.
    void everyOperationAnswersOnce_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("refused"); // the tl_ function's own answer, or the completion's
        const QList<Operation> ops = operations();
        for (int i = 0; i < ops.size(); ++i)
            for (int status : { 0x9000, 0x9789, 0x6602, 0x6A88 })
                for (bool refused : { false, true })
                    if (status != 0x9000 || !refused)
                        QTest::addRow("%s %x%s", qPrintable(ops[i].name), status, refused ? " refused" : "")
                            << i << status << refused;
    }

    // Sets the refusal, launches, waits for the recorded call, fires the completion unless the
    // call was refused, and then compares the three signals with the operation's rules.
    void everyOperationAnswersOnce()
    {
        QFETCH(int, operation);
        QFETCH(int, status);
        QFETCH(bool, refused);
        const Operation op = operations().at(operation);
        KtLib lib(scriptedApi());
        // Declared after lib, so the spy is destroyed before the object it watches.
        std::unique_ptr<QueuedSignalSpy> result(op.resultSpy(lib));
        // The cast names the signal's form with four arguments, the one whose values are checked
        // below.
        QueuedSignalSpy network(&lib, NetworkSpy(&KtLib::networkStatus));
        QueuedSignalSpy log(&lib, &KtLib::logIt);
        // Has to be set before the launch, as the scripted function reads it during the call.
        refusal = refused ? uint16_t(status) : 0x9000;
        op.launch(lib);
        // Waits rather than compares, because the launcher may return before the library has been
        // called.
        QTRY_COMPARE(sent.size(), 1);
        QVERIFY2(sent[0].startsWith(op.sends), qPrintable(sent[0]));
        if (!refused) {
            QVERIFY(fire);
            // Fires from a foreign thread, as a library would, and joins it at once. The signals
            // then have to reach the spies through the event loop of the waits below.
            std::thread([s = uint16_t(status)] { fire(s, s == 0x9000); }).join();
        }
        const int results = op.hasResult(uint16_t(status)) ? 1 : 0;
        const int statuses = op.failedForm ? 1 : 0;
        const int lines = op.logs(uint16_t(status)) ? 1 : 0;
        // Waits until the three counts are right together; the pause and the second comparison
        // that follow catch an answer given twice, or a signal where none is due.
        QTRY_VERIFY(result->count() == results && network.count() == statuses && log.count() == lines);
        QTest::qWait(30);
        QCOMPARE(result->count(), results);
        QCOMPARE(network.count(), statuses);
        QCOMPARE(log.count(), lines);
        if (results) {
            if (op.name != "TokenDetailsInfo")
                QCOMPARE(int(errOf(result->at(0))), status);
            op.checkResult(result->at(0), uint16_t(status));
        }
        if (statuses) {
            const QVariantList& n = network[0];
            const bool failed = op.failedForm(uint16_t(status));
            QCOMPARE(n[0].value<KtInfo::NetworkStatusE>(), failed ? KtInfo::NS_Failed : KtInfo::NS_OK);
            // With the narrower failure rule a 0x6A88 answer is reported here as 0x9000, although
            // the result signal above carried 0x6A88.
            QCOMPARE(int(n[1].value<KtInfo::ErrorCodeE>()), failed ? status : 0x9000);
            QCOMPARE(n[2].toString(), QString());
            QCOMPARE(quint32(n[3].value<KtInfo::WalletTypeE>()), op.failedType);
        }
        if (lines) {
            QCOMPARE(log[0][0].value<KtInfo::DebugLevelE>(), KtInfo::DL_Warning);
            // The text is replaced instead of filled in with arg(), because some of the log lines
            // have no %1, and arg() would print a warning for those.
            QCOMPARE(log[0][1].toString(), QString(op.logLine).replace("%1", QString::number(status, 16)));
        }
    }

    void walletBalanceHandler_data()
    {
        QTest::addColumn<int>("status");
        for (int status : { 0x9000, 0x9789, 0x6602, 0x6A88 })
            QTest::addRow("%x", status) << status;
    }

    // The balance launcher is the chain-data requests'; its handler is here.
    void walletBalanceHandler()
    {
        QFETCH(int, status);
        KtLib lib(scriptedApi());
        QueuedSignalSpy result(&lib, &KtLib::walletBalanceFinished);
        QueuedSignalSpy network(&lib, NetworkSpy(&KtLib::networkStatus));
        QueuedSignalSpy log(&lib, &KtLib::logIt);
        const KtInfo::walletTypeWithAddressS type(kEth);
        // Takes the handler directly, without a launcher, and calls it as the library would.
        auto done = completion::walletBalance(&lib, type, { "0xAbC", "0xd" });
        std::unordered_map<std::string, balanceReply> balances;
        // Two spellings of one address and a third address in capitals: the result is expected to
        // hold the lower-case keys "0xabc" and "0xd", so the first two fall together into one
        // entry.
        balances["0xAbC"] = balanceReply{};
        balances["0xabc"] = balanceReply{};
        balances["0xD"] = balanceReply{};
        // The balances are passed with failing statuses as well, so the empty result expected then
        // shows that the handler drops them.
        std::thread([&] { done(uint16_t(status), balances); }).join();
        // Waits for the network status alone and then reads the other two spies at once, so the
        // test depends on the result and the warning arriving no later than the network status.
        QTRY_COMPARE(network.count(), 1);
        QCOMPARE(result.count(), 1);
        QCOMPARE(int(errOf(result[0])), status);
        // The echoed addresses keep the caller's spelling; the lower-casing applies to the
        // result's keys.
        QCOMPARE(result[0][2].toStringList(), QStringList({ "0xAbC", "0xd" }));
        QStringList keys = result[0][3].value<QHash<QString, balanceReply>>().keys();
        // QHash gives its keys in no fixed order, so they are sorted before the comparison.
        keys.sort();
        QCOMPARE(keys, status == 0x9000 ? QStringList({ "0xabc", "0xd" }) : QStringList());
        const bool failed = status != 0x9000;
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), failed ? KtInfo::NS_Failed : KtInfo::NS_OK);
        QCOMPARE(quint32(network[0][3].value<KtInfo::WalletTypeE>()), quint32(kEth));
        QCOMPARE(log.count(), failed ? 1 : 0);
        if (failed)
            QCOMPARE(log[0][1].toString(), QString("Wallet balance failed for Ethereum : 0xAbC,0xd"));
    }

    // A handler the library runs on the launching thread during the call (cached answers) is run
    // on the bridge's thread instead, after the launcher returned.
    void anAnswerDuringTheCallArrivesQueued()
    {
        KtLib lib(scriptedApi());
        QThread* ran = nullptr;
        bool returned = false;
        CompletionF<int> handler = [&](uint16_t, const int& value) {
            QCOMPARE(value, 42);
            // The flag is set after answerOnce() has returned, so a handler run directly inside
            // the call would fail here.
            QVERIFY(returned);
            ran = QThread::currentThread();
        };
        answerOnce<int>(&lib, handler, [](CompletionF<int> done) {
            done(0x9000, 42);
            return uint16_t(0x9000);
        });
        returned = true;
        // The wait runs the event loop, which is what delivers the queued handler.
        QTRY_VERIFY(ran != nullptr);
        QCOMPARE(ran, lib.thread());
    }

    // One request, one answer: a library that answers the completion and refuses the request too
    // (in either order) is heard once.
    void feeLevelsAnsweredOnceWhenAlsoRefused_data()
    {
        QTest::addColumn<bool>("duringTheCall");
        QTest::newRow("answer during the call, then the refusal") << true;
        QTest::newRow("refusal, then the answer") << false;
    }

    // Both routes carry the same status, 0x6985, so the count is what shows a second answer. The
    // handler must remember that the request has been answered, whichever route came first.
    void feeLevelsAnsweredOnceWhenAlsoRefused()
    {
        QFETCH(bool, duringTheCall);
        TlApi api = scriptedApi();
        if (duringTheCall)
            api.MinMaxFees = sMinMaxFeesAnswersAndRefuses;
        KtLib lib(api);
        QueuedSignalSpy filled(&lib, &KtLib::minMaxFeesFilled);
        refusal = 0x6985;
        lib.MinMaxFees({ KtInfo::WT_bitCoin, kCardano });
        QTRY_COMPARE(sent.size(), 1);
        if (!duringTheCall) {
            // The refusal's answer has to be in before the completion is fired; otherwise the
            // order named by the row would not be certain.
            QTRY_COMPARE(filled.count(), 1);
            QVERIFY(fire);
            std::thread([] { fire(0x6985, false); }).join();
        }
        QTRY_COMPARE(filled.count(), 1);
        QTest::qWait(100); // a second answer would be queued by now
        QCOMPARE(filled.count(), 1);
        QCOMPARE(int(errOf(filled[0])), 0x6985);
    }

    // Covers three launchers called after shutdown(): neither a library call nor one of the two
    // watched signals may follow. The pause gives work left on another thread time to show itself.
    void nothingIsSentOnceFinishing()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy events(&lib, &KtLib::eventsFetched);
        QueuedSignalSpy uploads(&lib, &KtLib::debugLogSubmitted);
        lib.shutdown();
        lib.FetchEvents();
        lib.MinMaxFees({ kCardano });
        lib.SubmitDebugLog("T", "d", "log", false);
        QTest::qWait(100);
        QCOMPARE(sent, QStringList());
        QCOMPARE(events.count() + uploads.count(), 0);
    }

    // The log is sent as the Base64 text of its gzip stream; one too large for the backend is
    // answered at once with 0x6700 and never reaches the library.
    void debugLogPayload_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("answer"); // 0: sent
        QTest::newRow("small") << QByteArray("line one\nline two\n") << 0;
        // Random bytes do not compress, and Base64 turns 3 bytes into 4 characters, so 15,000,000
        // bytes become a little over 20,000,000 characters, too many to be sent.
        QByteArray noise(15000000, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char(ktest::rng()() & 0xFF);
        QTest::newRow("does not shrink below the cap") << noise << 0x6700;
    }

    void debugLogPayload()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, answer);
        KtLib lib(scriptedApi());
        QueuedSignalSpy uploads(&lib, &KtLib::debugLogSubmitted);
        lib.SubmitDebugLog("T-9", "d", log, false);
        if (answer) {
            // Compressing that much takes time, so this wait is longer than the default one.
            QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 20000);
            QCOMPARE(int(errOf(uploads[0])), answer);
            QCOMPARE(uploads[0][2].toBool(), false);
            QCOMPARE(sent, QStringList());
            return;
        }
        QTRY_COMPARE(sent.size(), 1);
        // Uses the bridge's own compression to get the expected size; the content cannot be
        // compared, since the scripted function records the length alone.
        const QByteArray expected = gzipCompress(log).toBase64();
        QCOMPARE(sent[0], QStringLiteral("SubmitDebugLog T-9 %1").arg(expected.size()));
    }

    // Whether only the ticket is checked is the caller's word, never the log's size: a check reads
    // and sends no log, and an upload with nothing to send is refused without a request.
    void debugLogCheckOrUpload_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<bool>("testOnly");
        QTest::addColumn<int>("answer"); // 0: sent
        QTest::addColumn<int>("sentBytes");
        const QByteArray lines("line one\nline two\n");
        QTest::newRow("upload") << lines << false << 0 << int(gzipCompress(lines).toBase64().size());
        QTest::newRow("check with a log") << lines << true << 0 << 0;
        QTest::newRow("check without a log") << QByteArray() << true << 0 << 0;
        // Nothing is sent in this row, so the -1 is not compared.
        QTest::newRow("upload without a log") << QByteArray() << false << int(KtInfo::EC_FILE_INVALID) << -1;
    }

    void debugLogCheckOrUpload()
    {
        QFETCH(QByteArray, log);
        QFETCH(bool, testOnly);
        QFETCH(int, answer);
        QFETCH(int, sentBytes);
        KtLib lib(scriptedApi());
        QueuedSignalSpy uploads(&lib, &KtLib::debugLogSubmitted);
        // Atomic because the reader runs on another thread than the one that checks the counts.
        std::atomic<int> reads{0};
        std::atomic<bool> readOnCaller{false};
        QThread* const caller = QThread::currentThread();
        // This form of the launcher takes a function that delivers the log, so it can be read off
        // the caller's thread and left unread for a mere check.
        lib.SubmitDebugLog("T-3", "d", testOnly, [&, log] {
            ++reads;
            readOnCaller = QThread::currentThread() == caller;
            return log;
        });
        if (answer) {
            QTRY_COMPARE_WITH_TIMEOUT(uploads.count(), 1, 20000);
            QCOMPARE(int(errOf(uploads[0])), answer);
            QCOMPARE(uploads[0][1].toString(), QString("T-3"));
            QCOMPARE(uploads[0][2].toBool(), testOnly);
            // Leaves time for a late library call before the list is found empty.
            QTest::qWait(50);
            QCOMPARE(sent, QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 20000);
            QCOMPARE(sent[0], QStringLiteral("SubmitDebugLog T-3 %1").arg(sentBytes));
        }
        // An upload reads its log exactly once, even when it turns out to be empty and is refused;
        // a check does not read it at all.
        QCOMPARE(reads.load(), testOnly ? 0 : 1);
        QVERIFY(!readOnCaller);
    }

    // Compressing a 50 MB log happens on the worker: the caller's thread keeps running its timers.
    void aLargeLogLeavesTheCallerFree()
    {
        KtLib lib(scriptedApi());
        QByteArray log;
        log.reserve(50 * 1024 * 1024);
        // The random number in each line keeps the text from being one repeated pattern that would
        // compress in next to no time.
        while (log.size() < 50 * 1024 * 1024)
            log += "12:00:00.000 [2] wallet model refreshed balance of " + QByteArray::number(quint64(ktest::rng()())) + "\n";
        int ticks = 0;
        QTimer timer;
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        lib.SubmitDebugLog("T-50", "big", log, false);
        const int ticksAtReturn = ticks;
        // A tick at this point would mean that the launcher ran an event loop itself while it was
        // waiting.
        QCOMPARE(ticksAtReturn, 0);
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 1, 120000);
        // The wait above runs the timer. Had the compression been done inside the call, the line
        // would have been there at the first look and hardly a tick would have been counted.
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
        QVERIFY(sent[0].startsWith("SubmitDebugLog T-50 "));
    }

    void updateCheckAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("alerts");
        for (bool alerts : { false, true })
            for (int status : { 0x9000, 0x9789, 0x6602, 0x6A88 })
                QTest::addRow("%x%s", status, alerts ? " alerts" : "") << status << alerts;
    }

    // Every update request is answered by updateChecked; an alert request only by its alerts and
    // the network status.
    void updateCheckAnswers()
    {
        QFETCH(int, status);
        QFETCH(bool, alerts);
        TlApi api = scriptedApi();
        api.UpdateCheck = sUpdateAnswer;
        updateAnswer = uint16_t(status);
        KtLib lib(api);
        QueuedSignalSpy checked(&lib, &KtLib::updateChecked);
        QueuedSignalSpy network(&lib, NetworkSpy(&KtLib::networkStatus));
        QueuedSignalSpy log(&lib, &KtLib::logIt);
        const QVariantMap version = { { "major", 1 } };
        lib.UpdateCheck("other", version, QString(), alerts);
        QTRY_COMPARE(network.count(), 1);
        QTest::qWait(30);
        const bool failed = status != 0x9000;
        QCOMPARE(network[0][0].value<KtInfo::NetworkStatusE>(), failed ? KtInfo::NS_Failed : KtInfo::NS_OK);
        // Unlike the requests that use the narrower rule, an update check reports every failing
        // status here, 0x6A88 included.
        QCOMPARE(int(network[0][1].value<KtInfo::ErrorCodeE>()), status);
        QCOMPARE(quint32(network[0][3].value<KtInfo::WalletTypeE>()), 0xFFFFFFFFu);
        QCOMPARE(log.count(), failed ? 1 : 0);
        if (failed)
            QCOMPARE(log[0][1].toString(), QString("Update check failed for other"));
        QCOMPARE(checked.count(), alerts ? 0 : 1);
        if (!alerts) {
            QCOMPARE(int(checked[0][0].value<KtInfo::ErrorCodeE>()), status);
            QCOMPARE(checked[0][2].toString(), QString("other"));
            // A success returns a version of six entries although one was sent; after a failure
            // the map has one entry, as many as the request had.
            QCOMPARE(checked[0][3].toMap().size(), failed ? 1 : 6);
            // The note came with a length that counts its terminator, which must not show up in
            // the text or as a second line.
            QCOMPARE(checked[0][4].toStringList(), failed ? QStringList() : QStringList({ "n" }));
        }
    }

    void providerCheckAnswers_data()
    {
        QTest::addColumn<int>("status");
        for (int status : { 0x9000, 0x9789, 0x6602, 0x6A88 })
            QTest::addRow("%x", status) << status;
    }

    // The check answers with the library's status and the chain id as the library left it, and
    // reports no network status.
    void providerCheckAnswers()
    {
        QFETCH(int, status);
        TlApi api = scriptedApi();
        api.CheckProviderInfo = sCheckProvider;
        providerAnswer = uint16_t(status);
        KtLib lib(api);
        QueuedSignalSpy checked(&lib, &KtLib::providerInfoChecked);
        QueuedSignalSpy network(&lib, NetworkSpy(&KtLib::networkStatus));
        QueuedSignalSpy log(&lib, &KtLib::logIt);
        // The 5 is the chain id going in; the answer shows either this value or the 137 that the
        // library wrote.
        lib.CheckProviderInfo(KtInfo::BT_ethereumCustom, "https://rpc.test", "https://scan.test", "k", 5);
        QTRY_COMPARE(checked.count(), 1);
        QTest::qWait(30);
        QCOMPARE(int(checked[0][0].value<KtInfo::ErrorCodeE>()), status);
        QCOMPARE(checked[0][1].toString(), QString("https://rpc.test"));
        QCOMPARE(checked[0][4].toLongLong(), status == 0x9000 ? 137 : 5);
        QCOMPARE(network.count() + log.count(), 0);
    }

    // This build's version, a.b.c.d = 3.303.2026.0714, is sent as 3, 3, 3, 2026-07-14, protocol 1.0.
    void updateCheckSendsThisBuildsVersion()
    {
        KtLib lib(scriptedApi());
        updateRecords.clear();
        updateCapacities.clear();
        QueuedSignalSpy checked(&lib, &KtLib::updateChecked);
        lib.UpdateCheck("tamber_appl_TamberUSB");
        QTRY_COMPARE(checked.count(), 1);
        // The first buffer is 1 MiB, and the second has the size the library asked for with
        // 0x6700. Two entries also show that there was one retry.
        QCOMPARE(updateCapacities, std::vector<uint32_t>({ 1048576u, 2000000u }));
        const firmwareVersionS& v = updateRecords.at(0);
        QCOMPARE(int(v.major), 3);
        QCOMPARE(int(v.minor), 3);
        QCOMPARE(int(v.revision), 3);
        QCOMPARE(int(v.year), 2026);
        QCOMPARE(int(v.month), 7);
        QCOMPARE(int(v.day), 14);
        QCOMPARE(int(v.protoMajor), 1);
        QCOMPARE(int(v.protoMinor), 0);
        QCOMPARE(int(checked[0][0].value<KtInfo::ErrorCodeE>()), 0x6996);
        QCOMPARE(checked[0][1].toString(), QString("https:x"));
        QCOMPARE(checked[0][3].toMap().value("minor").toInt(), 5);
        // The library left the date alone, so this is the date that was sent, turned back into a
        // QDate.
        QCOMPARE(checked[0][3].toMap().value("date").toDate(), QDate(2026, 7, 14));
        // The notes begin and end with a line break, which gives an empty line on both sides; no
        // carriage return or terminator may remain.
        QCOMPARE(checked[0][4].toStringList(), QStringList({ "", "first", "" }));
        // The second part 1207 ends in the revision 7, as 303 ends in 3 above. A text of three
        // parts is not a build version and gives an empty map.
        QCOMPARE(KtLib::buildVersionMap("1.1207.2025.1231").value("revision").toInt(), 7);
        QVERIFY(KtLib::buildVersionMap("1.2.3").isEmpty());
    }

    void updateCheckWaitsForTheDeviceOffTheCallersThread_data()
    {
        QTest::addColumn<int>("major");
        QTest::newRow("the device's version") << 2;
        QTest::newRow("a device that gives none") << 0;
    }

    // The device holds its version for a second: the firmware check returns at once, the
    // caller's timer keeps firing, and the check goes out with the device's answer.
    void updateCheckWaitsForTheDeviceOffTheCallersThread()
    {
        QFETCH(int, major);
        TlApi api = scriptedApi();
        api.FirmwareVersion = sHeldFirmwareVersion;
        KtLib lib(api);
        updateRecords.clear();
        updateCapacities.clear();
        {
            std::lock_guard l(versionLock);
            versionHeld = true;
            versionAsked = false;
            versionMajor = uint8_t(major);
        }
        // Let go a second after the question came, from a thread of its own.
        std::thread device([] {
            std::unique_lock l(versionLock);
            // Ends the thread after a minute if no question comes, so a broken check cannot keep
            // it for ever.
            if (!versionChanged.wait_for(l, std::chrono::seconds(60), [] { return versionAsked; }))
                return;
            // The second passes without the lock, so the scope guard below can take it if the test
            // ends early.
            l.unlock();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            l.lock();
            versionHeld = false;
            versionChanged.notify_all();
        });
        // A failing check returns from the slot at once, and destroying a thread that was not
        // joined would end the program. The guard sets both flags to release the device thread and
        // the library's worker, and as it is declared after lib it does so before lib is
        // destroyed.
        const auto release = qScopeGuard([&device] {
            {
                std::lock_guard l(versionLock);
                versionAsked = true;
                versionHeld = false;
                versionChanged.notify_all();
            }
            // Joined after the lock has been given up: the device thread needs that lock to wake,
            // and would otherwise wait for ever.
            device.join();
        });
        QueuedSignalSpy checked(&lib, &KtLib::updateChecked);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
        timer.start();
        QElapsedTimer clock;
        clock.start();
        lib.UpdateCheck("tamber_fmwr_TamberUSB");
        const qint64 callMs = clock.elapsed();
        // Half of the second for which the version is held, so a call that waited for the device
        // could not pass.
        QVERIFY2(callMs < 500, qPrintable(QString::number(callMs)));
        // Ticks are counted from here, so the comparison below covers the wait alone.
        const int ticksAtReturn = ticks;
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 60000);
        // A 1 ms timer fires far more than this in a second of a thread that never waits.
        QVERIFY2(ticks - ticksAtReturn >= 50, qPrintable(QString::number(ticks - ticksAtReturn)));
        std::lock_guard l(sentLock);
        QVERIFY(!updateRecords.empty());
        const firmwareVersionS &v = updateRecords.at(0);
        // The row with major 0 shows that the check is still sent, with a version of zeros, when
        // the device gives none.
        QCOMPARE(int(v.major), major);
        QCOMPARE(int(v.minor), major ? 7 : 0);
        QCOMPARE(int(v.revision), major ? 9 : 0);
    }

    void updateCheckSendsTheCallersVersion()
    {
        KtLib lib(scriptedApi());
        updateRecords.clear();
        updateCapacities.clear();
        QueuedSignalSpy checked(&lib, &KtLib::updateChecked);
        // Entries the map lacks are sent as 0: the minor version, and the protocol version, which
        // is 1.0 for this build's own record.
        lib.UpdateCheck("tamber_fmwr_TamberUSB", { { "major", 2 }, { "revision", 513 }, { "date", QDate(2024, 2, 29) } });
        QTRY_COMPARE(checked.count(), 1);
        const firmwareVersionS& v = updateRecords.at(0);
        QCOMPARE(int(v.major), 2);
        QCOMPARE(int(v.minor), 0);
        // 513 does not fit into one byte, where it would become 1, so this also checks the width
        // of the field on the way to the library.
        QCOMPARE(int(v.revision), 513);
        QCOMPARE(int(v.day), 29);
        QCOMPARE(int(v.protoMajor), 0);
    }

    void webServiceRecordsHaveTheirLength()
    {
        KtLib lib(scriptedApi());
        serviceRecords.clear();
        // Two explorer texts are filled up to four and five node texts are cut to three, followed
        // by the empty fourth; the token type 0x21000007 is sent as 1000000.
        QCOMPARE(lib.SetWebServiceInfo(KtInfo::WalletTypeE(0x21000007), KtInfo::WebServiceTypeE(3), { "e1", "e2" },
                     { "r1", "r2", "r3", "r4", "r5" }),
            KtInfo::EC_NO_ERROR);
        QCOMPARE(serviceRecords, QStringList({ "1000000 3 e1|e2|||r1|r2|r3|" }));
        lib.shutdown();
        // After shutdown() the call is turned down by its return value, and the unchanged record
        // count shows that the library was not reached.
        QCOMPARE(lib.SetWebServiceInfo(KtInfo::WT_bitCoin, KtInfo::WebServiceTypeE(3), {}, {}),
            KtInfo::EC_COMMAND_NOT_ACCEPTED);
        QCOMPARE(serviceRecords.size(), 1);
    }
};

// Runs the tests with an event loop but without a GUI application, which is enough for timers and
// queued signals and needs no display.
QTEST_GUILESS_MAIN(KtLibCompletionsTest)
#include "KtLibCompletions_test.moc"
