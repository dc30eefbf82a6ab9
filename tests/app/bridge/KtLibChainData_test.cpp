// The chain-data and balance operations with the library's functions swapped: what each sends, how
// its answer is converted, the network-status form and the warning line; the request queues: equal
// waiting requests served once, arrival order, the hand-over between two drain workers, nothing
// served once the bridge is finishing; and the NFT queue with its bound on request workers.

#include "BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/WorkerSemaphore.h"

#include <QTest>

#include <tamberlib/nftHoldingLayouts.h>

#include <condition_variable>
#include <map>
#include <cstring>
#include <mutex>

// Runs KtLib bridges on a table of scripted functions and checks both ends: the text line that
// each scripted call leaves in a shared list, and the signals that the bridge sends back. A test
// first sets the shared script variables, then makes its requests and lets the event loop run
// until the queued signals have arrived. The scripted functions can run on the bridge's worker
// threads, so the recorded lines have a lock of their own and the call gate has another. The
// script variables are plain globals and have to be set before the request whose call reads them.
// Holding back the worker permits keeps requests waiting in their queues, while closing the gate
// keeps calls inside the library; the queue tests are built from these two.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// ---- scripted library functions ----
std::mutex sentLock;
QStringList sent; // one line per call, in call order
// Filled together with the sent lines under sentLock, so both lists have the same length and the
// same order.
QStringList threadNames; // the thread of each call
// The scripted functions return this as it stands, and several fill their output whatever it is,
// so a test can pair a failure status with data. The fungible balance call is the exception: it
// answers 0x9000 regardless.
uint16_t answer = 0x9000; // the status the next calls return
std::vector<transactionDataS> history;
std::vector<cryptoFiatValuesS> fiatRecords;
QByteArray supported; // what ExchangeSupportedCurrencies writes, its terminating zero included
// One status per id, in the order of the ids sent. With fewer bytes than ids, the remaining places
// of the caller's array stay untouched.
std::vector<uint8_t> statusBytes;

// A gate the scripted calls wait at while it is closed; counts the calls inside at once.
std::mutex gateLock;
std::condition_variable gateChanged;
bool gateOpen = true;
// Counts the calls that are between entering and leaving the gate, not whole calls: what a
// scripted function does after record() is no longer counted.
int inside = 0;
int peakInside = 0;

// Notes the call first and waits at the gate second. A test can therefore see that a call has
// arrived while the gate still holds it, and that is how the tests know a worker is inside the
// library.
void record(const QString& line)
{
    {
        // This lock ends with its block, before the gate wait. If it were held across the wait,
        // sentLines() would block the test thread, which is the one that has to open the gate.
        std::lock_guard l(sentLock);
        sent.append(line);
        threadNames.append(QThread::currentThread()->objectName());
    }
    std::unique_lock l(gateLock);
    // The peak is taken before the wait, so calls that are held at a closed gate count as being
    // inside together.
    peakInside = std::max(peakInside, ++inside);
    // An open gate lets the call straight through. A closed one gives up gateLock during the wait,
    // so further calls can enter and be counted and setGate() can get in to open it.
    gateChanged.wait(l, [] { return gateOpen; });
    --inside;
}

QStringList sentLines()
{
    // Hands out a copy made under the lock, because workers may still be appending while the test
    // compares.
    std::lock_guard l(sentLock);
    return sent;
}

void setGate(bool open)
{
    std::lock_guard l(gateLock);
    gateOpen = open;
    // Several calls may be held at once, so all of them are woken; waking one would leave the
    // others waiting at an open gate.
    gateChanged.notify_all();
}

QString hex(uint32_t v)
{
    // Lower case without a prefix, the form the expected lines use: 0x9789 becomes "9789" and the
    // fiat code 840 becomes "348".
    return QString::number(v, 16);
}

void noFinish() {}

// Gives back one fixed output, also when the scripted status is a failure. The flag is recorded as
// a number, so true shows as 1 at the end of the line.
uint16_t sUnspent(uint32_t type, const char* address, std::vector<unspentOutputS>* out, uint8_t flag, char* provider)
{
    record(QStringLiteral("Unspent %1 %2 %3").arg(hex(type), QString::fromLatin1(address)).arg(flag));
    unspentOutputS o;
    o.txHash = "ab01";
    o.index = 3;
    o.amount = uint256_t(Unsigned128(7, 5), Unsigned128(9, 1234)); // only the low word counts
    o.address = "bc1qsource";
    o.addressType = 4;
    out->push_back(o);
    std::strcpy(provider, "unspent-service");
    return answer;
}

// What arrives as the cursor is the token's contract address: a request for the Ethereum token
// 0xAbCd is recorded with 0xAbCd at its end. The text written to next comes back from the bridge
// as the source of the history.
uint16_t sTransactions(
    uint32_t type, const char* addresses, std::vector<transactionDataS>* out, const char* cursor, std::string* next)
{
    record(QStringLiteral("Transactions %1 %2 %3").arg(hex(type), QString::fromLatin1(addresses), cursor));
    *out = history;
    *next = "history-service";
    return answer;
}

uint16_t sDetails(uint32_t type, const char* id, transactionDataS* out, char* provider)
{
    record(QStringLiteral("Details %1 %2").arg(hex(type), QString::fromLatin1(id)));
    // The id is echoed as the hash, so that an answer can be matched with its request.
    out->hash = id;
    out->confirmations = 6;
    std::strcpy(provider, "details-service");
    return answer;
}

// Records the fiat codes in hexadecimal, joined by commas: 840 and 978 give "348,3d2". The
// scripted records are handed over whatever was asked, which lets a test answer with a record
// count that doesn't fit the request.
uint16_t sFiat(const char* codes, const std::vector<int32_t>& fiats, std::vector<cryptoFiatValuesS>* out)
{
    QStringList ids;
    for (int32_t f : fiats)
        ids.append(hex(uint32_t(f)));
    record(QStringLiteral("Fiat %1 %2").arg(QString::fromLatin1(codes), ids.join(',')));
    *out = fiatRecords;
    return answer;
}

uint16_t sStatus(uint32_t type, const char* ids, uint8_t* statuses, uint32_t count)
{
    record(QStringLiteral("Status %1 %2 %3").arg(hex(type), QString::fromLatin1(ids)).arg(count));
    // Bounded by both the caller's count and the scripted bytes, so neither array is overrun.
    for (uint32_t i = 0; i < count && i < statusBytes.size(); ++i)
        statuses[i] = statusBytes[i];
    return answer;
}

uint16_t sExists(int32_t type, const char* address, void* result)
{
    record(QStringLiteral("Exists %1 %2").arg(hex(uint32_t(type)), QString::fromLatin1(address)));
    // The result is written on success alone. After another status the caller keeps the value it
    // started with, and the test expects the bridge to report false then.
    if (answer == 0x9000)
        *static_cast<bool*>(result) = true;
    return answer;
}

// An empty address text is refused with 0x6AF0, which the bridge reports as
// EC_WRONG_PARAMETER_VALUE. Otherwise the results count 0, 1, 2, 3 and start again, so
// neighbouring addresses get different answers.
uint16_t sVerify(uint32_t type, const char* addresses, int32_t* results, uint32_t count)
{
    record(QStringLiteral("Verify %1 %2 %3").arg(hex(type), QString::fromUtf8(addresses)).arg(count));
    if (!*addresses)
        return 0x6AF0;
    for (uint32_t i = 0; i < count; ++i)
        results[i] = int32_t(i % 4);
    return answer;
}

// Answers by position: the balances are 100, 101, 102 and so on, so a shifted or dropped address
// shows up as a wrong number. An empty address text is refused, as in the verify call.
uint16_t sSpender(uint32_t type, const char* addresses, balanceReply* out, uint32_t count, const char* contract,
    const char* spender)
{
    record(QStringLiteral("Spender %1 [%2] %3 %4 %5")
               .arg(hex(type), QString::fromLatin1(addresses))
               .arg(count)
               .arg(contract, spender));
    if (!*addresses)
        return 0x6AF0;
    for (uint32_t i = 0; i < count; ++i)
        out[i].simple.balance = 100 + i;
    return answer;
}

uint16_t sOutbound(uint32_t type, const char* address, uint64_t* count)
{
    record(QStringLiteral("Outbound %1 %2").arg(hex(type), QString::fromLatin1(address)));
    *count = 42;
    return answer;
}

// On entry the length is the room in the caller's buffer, on return the size of the text with its
// terminating zero. With too little room nothing is copied: the needed size goes into the length
// and the status is 0x6700, so the caller can come back with a larger buffer.
uint16_t sSupported(int32_t kind, char* out, uint32_t* length)
{
    record(QStringLiteral("Supported %1 %2").arg(kind).arg(*length));
    if (answer != 0x9000)
        return answer;
    if (*length < uint32_t(supported.size())) {
        *length = uint32_t(supported.size());
        return 0x6700;
    }
    std::memcpy(out, supported.constData(), size_t(supported.size()));
    *length = uint32_t(supported.size());
    return 0x9000;
}

// NFT holdings: per address text, the records the library answers; a count above the room
// answers EC_WRONG_LENGTH first.
std::map<std::string, std::vector<nftHoldingS>> holdings;

// The count is the caller's room in records on entry and the number of records on return. If more
// are held than fit, no record is written and 0x6700 comes back with the needed count: room for
// 10000 and 12000 held sets the count to 12000. Addresses without scripted holdings succeed with a
// count of zero.
uint16_t sNftBalance(uint32_t type, const char* addresses, nftHoldingS* out, uint64_t* count)
{
    record(QStringLiteral("Nft %1 %2 %3").arg(hex(type), QString::fromLatin1(addresses)).arg(*count));
    if (answer != 0x9000)
        return answer;
    // Static, so that the reference taken below stays valid, and const, so that calls running side
    // by side can share it.
    static const std::vector<nftHoldingS> none;
    const auto found = holdings.find(addresses); // read only: the calls run side by side
    const std::vector<nftHoldingS>& held = found == holdings.end() ? none : found->second;
    if (*count < held.size()) {
        *count = held.size();
        return 0x6700;
    }
    std::copy(held.begin(), held.end(), out);
    *count = held.size();
    return 0x9000;
}

// Gives each address a balance of 77 and calls the completion before it returns, on the thread
// that made the call. The result is keyed by the address text exactly as it was received.
uint16_t sWalletBalance(
    uint32_t type, const std::vector<std::string>& addresses, const std::string& contract, tlBalanceDoneF done)
{
    QStringList list;
    for (const std::string& a : addresses)
        list.append(QString::fromStdString(a));
    record(QStringLiteral("Balance %1 %2 [%3]").arg(hex(type), list.join(','), QString::fromStdString(contract)));
    std::unordered_map<std::string, balanceReply> result;
    for (const std::string& a : addresses) {
        balanceReply reply{};
        reply.simple.balance = 77;
        result[a] = reply;
    }
    done(0x9000, result);
    return 0x9000;
}

// The table is handed to the bridge's constructor, so each test's bridge calls the scripted
// functions from its first request on. An operation that a new test needs has to get its entry
// here.
TlApi scriptedApi()
{
    TlApi api;
    api.Finish = noFinish;
    api.WalletNftBalance = sNftBalance;
    api.WalletBalance = sWalletBalance;
    api.UnspentTransactions = sUnspent;
    api.Transactions = sTransactions;
    api.TransactionDetails = sDetails;
    api.ExchangeFiatValue = sFiat;
    api.TransactionStatus = sStatus;
    api.AddressExists = sExists;
    api.VerifyAddress = sVerify;
    api.SpenderBalance = sSpender;
    api.OutboundTransactionsCount = sOutbound;
    api.ExchangeSupportedCurrencies = sSupported;
    return api;
}

// Every answer of the bridge in arrival order, one line each: the result signals by name, the
// network status and the log lines with their texts.
class Answers : public QObject {
public:
    // The connections are queued, so the lines are added on the thread this object lives on, and
    // only while its event loop runs, as it does inside the QTRY macros. All of them go to one
    // receiver, which keeps lines from different signals in the order they were posted. Signals
    // that are not connected here, such as transactionStatusFilled, leave no line.
    explicit Answers(KtLib* lib)
    {
        auto add = [this](const QString& line) { lines.append(line); };
        auto name = [add](const char* text) { return [add, text] { add(QString::fromLatin1(text)); }; };
        connect(lib, &KtLib::unspentTransactionsFilled, this, name("unspentTransactionsFilled"), Qt::QueuedConnection);
        connect(lib, &KtLib::transactionsFilled, this, name("transactionsFilled"), Qt::QueuedConnection);
        connect(lib, &KtLib::transactionDetailsFilled, this, name("transactionDetailsFilled"), Qt::QueuedConnection);
        connect(lib, &KtLib::exchangeFiatValueFilled, this, name("exchangeFiatValueFilled"), Qt::QueuedConnection);
        connect(
            lib, &KtLib::exchangeCurrencyInfoFilled, this, name("exchangeCurrencyInfoFilled"), Qt::QueuedConnection);
        connect(lib, &KtLib::spenderBalanceFinished, this, name("spenderBalanceFinished"), Qt::QueuedConnection);
        connect(
            lib, &KtLib::networkStatus, this,
            [add](KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE err, QString, KtInfo::WalletTypeE type) {
                // Status as a plain number, error and wallet type in hexadecimal: "network 2 9789
                // 3" is status 2, error 0x9789, wallet type 3. The text argument of the signal is
                // left out.
                add(QStringLiteral("network %1 %2 %3").arg(int(status)).arg(hex(uint32_t(err)), hex(uint32_t(type))));
            },
            Qt::QueuedConnection);
        connect(
            lib, &KtLib::logIt, this,
            [add](KtInfo::DebugLevelE level, QString message) {
                add(QStringLiteral("log %1 %2").arg(int(level)).arg(message));
            },
            Qt::QueuedConnection);
    }
    QStringList lines;
};

// Holds every worker permit while alive, so that launches wait until it ends.
struct AllPermitsTaken {
    // Takes permits until none is free and counts them. A worker that is already running keeps its
    // own permit, so the tests create this before their first request.
    AllPermitsTaken()
    {
        while (workerSemaphore().tryAcquire())
            ++taken;
    }
    ~AllPermitsTaken()
    {
        // Gives back exactly the number taken. The tests put the object in a block of its own, and
        // the end of that block is the moment when the waiting workers may start.
        for (int i = 0; i < taken; ++i)
            workerSemaphore().release();
    }
    int taken = 0;
};

// Builds a record with one input and one output of the same amount. Hash, amount and size are the
// three values by which the repeated-record test tells records apart.
transactionDataS historyRecord(const char* hash, uint64_t amount, uint64_t size)
{
    transactionDataS r;
    r.hash = hash;
    transactionIoS party;
    party.address = "from";
    party.amount = uint256_t(amount);
    r.inputs.push_back(party);
    party.address = "to";
    r.outputs.push_back(party);
    r.size = size;
    return r;
}

using Verified = QHash<QString, KtInfo::AddressVerifiedE>;
using FiatInfo = QHash<KtInfo::walletTypeWithAddressS, cryptoFiatDetailS>;

using NftHash = QHash<QString, QList<KtLib::nftItemS>>;

// Builds a zeroed record whose contract consists of one repeated byte and whose token id ends in
// the given bytes. The tail must not be longer than the token id field.
nftHoldingS evmHolding(const char* owner, uint8_t contractByte, std::initializer_list<uint8_t> tokenTail)
{
    nftHoldingS h{};
    std::strncpy(h.owner, owner, sizeof h.owner - 1);
    std::memset(h.contract, contractByte, sizeof h.contract);
    // Places the bytes at the right end, as in a big-endian number: { 0x0F, 0x00, 0xA0 } fills the
    // last three bytes and leaves zeros before them. An empty tail leaves the id at zero.
    std::copy(tokenTail.begin(), tokenTail.end(), h.tokenId + sizeof h.tokenId - tokenTail.size());
    return h;
}

// Joins collection, detail and token with slashes, keeping empty parts visible: an item with
// nothing but a token reads "//MintAddress111".
QStringList itemTexts(const QList<KtLib::nftItemS>& items)
{
    QStringList out;
    for (const KtLib::nftItemS& i : items)
        out.append(i.collection + "/" + i.detail + "/" + i.token);
    return out;
}

// The parts combine to 0x2B000003. The low digits are the program's own index: the library is sent
// 0x2b000000, while answers and network statuses carry the full code.
const auto kErc721 = KtInfo::WalletTypeE(int(0x2A000000u | 0x1000000u | 0x003u));
const auto kErc20Token = KtInfo::WalletTypeE(int(0x22000000u | 0x1000000u | 0x005u)); // index 5 on Ethereum

} // namespace

class KtLibChainDataTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of its data, so no script
    // value carries over. Taking the gate's lock while holding sentLock can't deadlock, because
    // record() never holds both at once.
    void init()
    {
        std::lock_guard l(sentLock);
        sent.clear();
        threadNames.clear();
        answer = 0x9000;
        history.clear();
        fiatRecords.clear();
        supported.clear();
        statusBytes.clear();
        holdings.clear();
        setGate(true);
        peakInside = 0;
    }

    // ---- the queues ----

    void equalWaitingRequestsAreServedOnce()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy details(&lib, &KtLib::transactionDetailsFilled);
        QueuedSignalSpy unspent(&lib, &KtLib::unspentTransactionsFilled);
        QueuedSignalSpy history(&lib, &KtLib::transactionsFilled);
        const KtInfo::walletTypeWithAddressS token(KtInfo::WT_ethereum, "0xAbCd");
        {
            // With no permit free, nothing leaves the queues while the requests are added, so
            // equal ones are sure to meet. Without this a worker could take the first request
            // before the second came, and both would be served.
            AllPermitsTaken permits;
            for (int i = 0; i < 3; ++i)
                lib.TransactionDetails(KtInfo::WT_bitCoin, "f00d", "ctx");
            lib.TransactionDetails(KtInfo::WT_bitCoin, "f00d", "other context");
            lib.UnspentTransactions(KtInfo::WT_liteCoin, "ltc1q", false);
            lib.UnspentTransactions(KtInfo::WT_liteCoin, "ltc1q", true); // the first one's flag holds
            lib.UnspentTransactions(KtInfo::WT_liteCoin, "LTC1Q", false); // addresses are exact
            lib.Transactions(token, { "a", "b" });
            // Equal to the first request although the contract is written in other case. The line
            // sent later carries the first spelling, 0xAbCd.
            lib.Transactions(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum, "0xABCD"), { "a", "b" });
            lib.Transactions(token, { "b", "a" }); // another order is another request
            lib.Transactions(token, { "a" });
        }
        // Of four detail requests two remain, because the context is part of what makes a request
        // equal. Of three unspent requests two remain, and of four history requests three.
        QTRY_COMPARE(details.count(), 2);
        QTRY_COMPARE(unspent.count(), 2);
        QTRY_COMPARE(history.count(), 3);
        QCOMPARE(lib.shutdown(), 0);
        const QStringList lines = sentLines();
        // An equal request found waiting also starts a worker (one of them finds the queue empty),
        // so the requests here may be served side by side: compare without order.
        const auto served = [&](const QString& prefix) {
            QStringList out;
            for (const QString& line : lines)
                if (line.startsWith(prefix))
                    out.append(line);
            out.sort();
            return out;
        };
        QCOMPARE(served("Details"), QStringList({ "Details 0 f00d", "Details 0 f00d" }));
        QStringList contexts{ details[0][5].toString(), details[1][5].toString() };
        contexts.sort();
        QCOMPARE(contexts, QStringList({ "ctx", "other context" }));
        // Capitals sort before small letters, so LTC1Q comes first. Both lines end in 0: the
        // request with the flag set was merged into the waiting one and its flag was dropped.
        QCOMPARE(served("Unspent"), QStringList({ "Unspent 3 LTC1Q 0", "Unspent 3 ltc1q 0" }));
        QCOMPARE(served("Transactions"),
            QStringList({ "Transactions 1000000 a 0xAbCd", "Transactions 1000000 a,b 0xAbCd",
                "Transactions 1000000 b,a 0xAbCd" }));
        for (const QString& name : std::as_const(threadNames))
            QVERIFY2(QStringList({ "TransactionDetails", "UnspentTransactions", "Transactions" }).contains(name),
                qPrintable(name));
    }

    // One worker serves the requests queued behind the first in arrival order.
    void oneWorkerServesInArrivalOrder()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy details(&lib, &KtLib::transactionDetailsFilled);
        {
            AllPermitsTaken permits;
            for (const char* id : { "t1", "t2", "t3", "t4" })
                lib.TransactionDetails(KtInfo::WT_bitCoin, id, QString());
            // The earlier t3 is still waiting, so this one joins it: five requests lead to four
            // answers.
            lib.TransactionDetails(KtInfo::WT_bitCoin, "t3", QString());
        }
        QTRY_COMPARE(details.count(), 4);
        QCOMPARE(lib.shutdown(), 0);
        QCOMPARE(details.count(), 4);
        QCOMPARE(sentLines(), QStringList({ "Details 0 t1", "Details 0 t2", "Details 0 t3", "Details 0 t4" }));
        QStringList order;
        for (const QVariantList& answer : std::as_const(details))
            order.append(answer[2].toString());
        QCOMPARE(order, QStringList({ "t1", "t2", "t3", "t4" }));
    }

    void fiatRequestsAreAllServed()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy values(&lib, &KtLib::exchangeFiatValueFilled);
        QueuedSignalSpy info(&lib, &KtLib::exchangeCurrencyInfoFilled);
        {
            AllPermitsTaken permits;
            // Fiat requests are not merged: two equal ones give two calls and two pairs of
            // answers. The one without wallet types gives neither a call nor an answer.
            lib.ExchangeFiatValue({ KtInfo::WT_bitCoin }, { KtInfo::FiatTypeE(840) });
            lib.ExchangeFiatValue({ KtInfo::WT_bitCoin }, { KtInfo::FiatTypeE(840) });
            lib.ExchangeFiatValue({}, { KtInfo::FiatTypeE(840) }); // no wallet types: no answer
        }
        QTRY_COMPARE(values.count(), 2);
        QTRY_COMPARE(info.count(), 2);
        QCOMPARE(lib.shutdown(), 0);
        QCOMPARE(values.count(), 2);
        QCOMPARE(sentLines().size(), 2);
    }

    // A request that arrives while the only queued one is being served finds the queue empty and
    // gets a worker of its own: two workers of one operation in the library at once.
    void handOverRunsTwoWorkersSideBySide()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy details(&lib, &KtLib::transactionDetailsFilled);
        // Closed before the first request, so that its worker is held inside the library after it
        // has taken the request off the queue.
        setGate(false);
        lib.TransactionDetails(KtInfo::WT_bitCoin, "first", QString());
        // The call's line is recorded before it waits at the gate, so one line means that the
        // queue is empty again. The equal request that follows then has nothing waiting to join.
        QTRY_COMPARE(sentLines().size(), 1);
        lib.TransactionDetails(KtInfo::WT_bitCoin, "first", QString()); // no longer waiting: queued again
        QTRY_COMPARE(sentLines().size(), 2);
        QCOMPARE(peakInside, 2);
        setGate(true);
        QTRY_COMPARE(details.count(), 2);
        QCOMPARE(lib.shutdown(), 0);
    }

    void finishingServesNothingMore()
    {
        KtLib lib(scriptedApi());
        Answers answers(&lib);
        {
            AllPermitsTaken permits;
            lib.TransactionDetails(KtInfo::WT_bitCoin, "queued", QString());
            lib.Transactions(KtInfo::WT_bitCoin, { "a" });
            lib.UnspentTransactions(KtInfo::WT_bitCoin, "a", false);
            lib.ExchangeFiatValue({ KtInfo::WT_bitCoin }, { KtInfo::FiatTypeE(840) });
            // Shut down while the permits are still held, so the four requests are in their queues
            // when finishing begins. The workers get their permits only after that.
            QCOMPARE(lib.shutdown(), 0);
        }
        lib.TransactionDetails(KtInfo::WT_bitCoin, "late", QString());
        lib.TransactionStatus(KtInfo::WT_bitCoin, { "late" });
        // The absence of calls can't be waited for with a condition, so the test gives stray
        // workers 200 ms. The event loop runs meanwhile and would deliver any signal they had
        // sent.
        QTest::qWait(200);
        QCOMPARE(sentLines(), QStringList());
        QCOMPARE(answers.lines, QStringList());
    }

    // A bridge deleted right after a launch waits for the worker whose thread has started but
    // not yet begun, and for the NFT dispatcher leaving its lock (AddressSanitizer sees the rest).
    void deletingRightAfterALaunchWaitsForTheWorker()
    {
        // Repeated because the moment in question is short and a single round could miss it.
        // Nothing waits for the answers: the bridge is deleted whatever state its two launches
        // have reached.
        for (int i = 0; i < 40; ++i) {
            auto* lib = new KtLib(scriptedApi());
            lib->TransactionDetails(KtInfo::WT_bitCoin, QStringLiteral("id%1").arg(i), QString());
            lib->WalletBalance(kErc721, { "0xa" });
            QCOMPARE(lib->shutdown(), 0);
            delete lib;
        }
    }

    // ---- serving one request ----

    void unspentOutputsAreConverted()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy unspent(&lib, &KtLib::unspentTransactionsFilled);
        // The code is 0x22000005, but the library is sent 0x22000000, without the index in its low
        // digits.
        lib.UnspentTransactions(KtInfo::WalletTypeE(int(0x22000000u | 0x005u)), "bc1q", true);
        QTRY_COMPARE(unspent.count(), 1);
        QCOMPARE(sentLines(), QStringList({ "Unspent 22000000 bc1q 1" }));
        const auto list = unspent[0][3].value<QList<KtLib::unspentTxS>>();
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].txId, QStringLiteral("ab01"));
        QCOMPARE(list[0].outputIndex, 3);
        // The scripted amount is made of the words 7, 5, 9 and 1234. The first three are not zero,
        // so a conversion that took in more than the lowest word would fail here.
        QVERIFY(list[0].amount == uint256_t(uint64_t(1234)));
        QCOMPARE(list[0].outputs.size(), 1);
        // The address the output came from is carried as a single pair with an amount of zero; the
        // real amount stands in the item itself.
        QVERIFY(list[0].outputs[0].first == uint256_t(0));
        QCOMPARE(list[0].outputs[0].second, QStringLiteral("bc1qsource"));
        QCOMPARE(list[0].addressType, 4);
        QCOMPARE(unspent[0][4].toString(), QStringLiteral("unspent-service"));
        QCOMPARE(unspent[0][1].toInt(), int(0x22000005u)); // the caller's code comes back
    }

    // Each row lists the lines expected from Answers for one operation and status, in order.
    // Failure rows end in status 2 and a warning, the others in status 0 with 9000, whatever the
    // library returned. For the first three operations the result signal comes before the network
    // status.
    void endings_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("walletType");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("expected");
        // A good answer (or one that is no failure of the network) names the network it came for.
        auto ok = [](quint32 walletType) { return QStringLiteral("network 0 9000 ") + hex(walletType); };
        QTest::newRow("unspent refused") << "unspent" << 3 << 0x9789
                                         << QStringList{ "unspentTransactionsFilled", "network 2 9789 3",
                                                "log 2 Unspent transactions failed for 3 : addr" };
        QTest::newRow("history ok") << "history" << 0 << 0x9000 << QStringList{ "transactionsFilled", ok(0) };
        // The status 0x6D00 for an operation that isn't supported says nothing bad about the
        // network, so it is reported as a good one and without a warning.
        QTest::newRow("history not supported") << "history" << 0 << 0x6D00 << QStringList{ "transactionsFilled", ok(0) };
        QTest::newRow("history failed") << "history" << 0x60000 << 0x6602
                                        << QStringList{ "transactionsFilled", "network 2 6602 60000",
                                               "log 2 Transactions history failed for 60000 : addr,second" };
        // On a user-added network 0x9789 is not reported as a failure: the status is 0 and there
        // is no warning. The next row shows that a rate limit, 0x91CA, is still reported there.
        // Both keep the full code 1020007.
        QTest::newRow("user network failure") << "history" << 0x1020007 << 0x9789
                                              << QStringList{ "transactionsFilled", ok(0x1020007) };
        QTest::newRow("user network rate limit")
            << "history" << 0x1020007 << 0x91CA
            << QStringList{ "transactionsFilled", "network 2 91ca 1020007",
                   "log 2 Transactions history failed for 1020007 : addr,second" };
        QTest::newRow("details unreachable") << "details" << 0 << 0x9789
                                             << QStringList{ "transactionDetailsFilled", "network 2 9789 0",
                                                    "log 2 Transaction details failed for 0 : id1" };
        QTest::newRow("details unreadable") << "details" << 0 << 0x6602
                                            << QStringList{ "transactionDetailsFilled", "network 2 6602 0",
                                                   "log 2 Transaction details failed for 0 : id1" };
        QTest::newRow("details unknown id") << "details" << 0 << 0x6A88
                                            << QStringList{ "transactionDetailsFilled", ok(0) };
        // Spender balances report in another order: network status and warning first, the finished
        // signal last. Their warning also names the type in words, where the other operations
        // print its code.
        QTest::newRow("spender refused") << "spender" << 0x1000000 << 0x9789
                                         << QStringList{ "network 2 9789 1000000",
                                                "log 2 Spender balance failed for Ethereum : addr,second",
                                                "spenderBalanceFinished" };
        QTest::newRow("spender ok") << "spender" << 0x1000000 << 0x9000
                                    << QStringList{ ok(0x1000000), "spenderBalanceFinished" };
    }

    void endings()
    {
        QFETCH(QString, operation);
        QFETCH(int, walletType);
        QFETCH(int, status);
        QFETCH(QStringList, expected);
        // Has to be set before the request, because the worker may make its call at once.
        answer = uint16_t(status);
        KtLib lib(scriptedApi());
        Answers answers(&lib);
        const auto type = KtInfo::WalletTypeE(walletType);
        if (operation == "unspent")
            lib.UnspentTransactions(type, "addr", false);
        else if (operation == "history")
            lib.Transactions(type, { "addr", "second" });
        else if (operation == "details")
            lib.TransactionDetails(type, "id1", QString());
        else
            lib.SpenderBalance(type, { "addr", "second" }, "spender");
        QTRY_COMPARE(answers.lines.size(), expected.size());
        QCOMPARE(lib.shutdown(), 0);
        QCOMPARE(answers.lines, expected);
    }

    void rateLimitedHistoryKeepsWhatArrived()
    {
        // The bridge reports this status as EC_PREVIOUS_COMMAND_NOT_COMPLETED. It is a failure,
        // yet the two records that came with it still have to reach the receiver. Their hashes
        // differ, so the removal of repeated records leaves both.
        answer = 0x91CA;
        history = { historyRecord("h1", 5, 0), historyRecord("h2", 6, 0) };
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::transactionsFilled);
        lib.Transactions(KtInfo::WT_ethereum, { "0xme" });
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
        QCOMPARE(spy[0][3].value<QList<transactionDataS>>().size(), 2);
        // The source alone: the status tells of the limit.
        QCOMPARE(spy[0][4].toString(), QStringLiteral("history-service"));
    }

    // Two records repeat each other when id and amounts agree, so h1/9/1 stays on both chains. For
    // bitcoin the size doesn't count, and one of the three h1/5 records is left. For type 0x60000
    // the exact copy is kept too, and the record that differs in size alone, h1/5/2, is dropped.
    void historyDropsRepeatedRecords_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<QStringList>("kept");
        // Records (id/amount/size): h1/5/1, h1/5/1, h1/5/2, h1/9/1, h2/5/1.
        QTest::newRow("bitcoin") << 0 << QStringList{ "h1/5/1", "h1/9/1", "h2/5/1" };
        QTest::newRow("eos") << 0x60000 << QStringList{ "h1/5/1", "h1/5/1", "h1/9/1", "h2/5/1" };
    }

    void historyDropsRepeatedRecords()
    {
        QFETCH(int, walletType);
        QFETCH(QStringList, kept);
        history = { historyRecord("h1", 5, 1), historyRecord("h1", 5, 1), historyRecord("h1", 5, 2),
            historyRecord("h1", 9, 1), historyRecord("h2", 5, 1) };
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::transactionsFilled);
        lib.Transactions(KtInfo::WalletTypeE(walletType), { "me" });
        QTRY_COMPARE(spy.count(), 1);
        QStringList got;
        for (const transactionDataS& r : spy[0][3].value<QList<transactionDataS>>())
            got.append(QStringLiteral("%1/%2/%3")
                           .arg(QString::fromStdString(r.hash))
                           .arg(r.inputs.front().amount.low64())
                           .arg(r.size));
        QCOMPARE(got, kept);
    }

    // The ids are sent in small letters in both rows. The bitcoin answer is keyed by them in
    // capitals, the solana answer by the ids unchanged.
    void transactionStatusSendsEachIdOnce_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("bitcoin") << 0 << QStringList{ "A1", "B2", "C3", "D4", "E5" };
        QTest::newRow("solana") << 0x120000 << QStringList{ "a1", "b2", "c3", "d4", "e5" };
    }

    void transactionStatusSendsEachIdOnce()
    {
        QFETCH(int, walletType);
        QFETCH(QStringList, keys);
        // Belongs to a1, b2, c3, d4 and e5 in this order. The checks below expect 4 and 0 both as
        // TS_NonExistant, 7 as TS_Rejected, 1 as TS_Finished and 2 as TS_Pending.
        statusBytes = { 4, 7, 1, 2, 0 };
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::transactionStatusFilled);
        // Eight entries of which five are sent: the repeated a1 and both empty ids drop out, and
        // the count passed to the library is that of the shortened list.
        lib.TransactionStatus(KtInfo::WalletTypeE(walletType), { "a1", "a1", "", "b2", "c3", "", "d4", "e5" });
        QTRY_COMPARE(spy.count(), 1);
        // The second empty id is not a duplicate of the removed first one.
        QCOMPARE(sentLines(),
            QStringList({ QStringLiteral("Status %1 a1,b2,c3,d4,e5 5").arg(hex(uint32_t(walletType))) }));
        const auto stats = spy[0][2].value<QHash<QString, KtInfo::TransactionStatusE>>();
        QCOMPARE(stats.size(), 5);
        QCOMPARE(stats.value(keys[0]), KtInfo::TS_NonExistant);
        QCOMPARE(stats.value(keys[1]), KtInfo::TS_Rejected);
        QCOMPARE(stats.value(keys[2]), KtInfo::TS_Finished);
        QCOMPARE(stats.value(keys[3]), KtInfo::TS_Pending);
        QCOMPARE(stats.value(keys[4]), KtInfo::TS_NonExistant);
    }

    void addressChecks()
    {
        KtLib lib(scriptedApi());
        Answers answers(&lib);
        QueuedSignalSpy verified(&lib, &KtLib::addressVerifiedFilled);
        QueuedSignalSpy exists(&lib, &KtLib::addressExistsFilled);
        // Sent as account:owner:active. The second account has no owner, and its place stays
        // empty, "bob::EOS7a", so the active key doesn't move into the owner's position.
        const QList<QMap<QString, QString>> accounts{
            { { "account", "alice" }, { "owner", "EOS6o" }, { "active", "EOS6a" } },
            { { "account", "bob" }, { "active", "EOS7a" } },
        };
        lib.AddressesVerify(KtInfo::WT_eos, accounts);
        QTRY_COMPARE(verified.count(), 1);
        // For bitcoin the accounts produce no text, but the count is still 2, which is why the
        // expected line has two spaces in "Verify 0  2". The scripted call refuses the empty text,
        // and the result is an error with no verified addresses.
        lib.AddressesVerify(KtInfo::WT_bitCoin, accounts); // no items for other chains
        QTRY_COMPARE(verified.count(), 2);
        lib.AddressExists(KtInfo::WT_eos, "alice", true, false);
        QTRY_COMPARE(exists.count(), 1);
        // Changed only after the first existence answer has arrived, so the earlier call can't
        // pick it up.
        answer = 0x6A88;
        lib.AddressExists(KtInfo::WT_eos, "nobody", false, true);
        QTRY_COMPARE(exists.count(), 2);
        QCOMPARE(lib.shutdown(), 0);
        QCOMPARE(sentLines(),
            QStringList({ "Verify 60000 alice:EOS6o:EOS6a,bob::EOS7a 2", "Verify 0  2", "Exists 60000 alice",
                "Exists 60000 nobody" }));
        const auto eos = verified[0][2].value<Verified>();
        QCOMPARE(eos.value("alice"), KtInfo::AV_OK);
        QCOMPARE(eos.value("bob"), KtInfo::AV_Unknown);
        QCOMPARE(verified[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(verified[1][2].value<Verified>().isEmpty());
        QVERIFY(answers.lines.contains("log 2 Address Verified failed for 0 "));
        QCOMPARE(exists[0][3].toBool(), true);
        // The two flags given with the request come back unchanged as the last two values: true
        // and false for alice, false and true for nobody. They don't depend on the result.
        QCOMPARE(exists[0][4].toBool(), true);
        QCOMPARE(exists[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_REFERENCED_DATA_NOT_FOUND);
        QCOMPARE(exists[1][3].toBool(), false);
        QCOMPARE(exists[1][5].toBool(), true);
        QVERIFY(answers.lines.contains("log 2 Address exists failed for 60000 nobody"));
    }

    void fiatValuesAreKeyedByTheKeptTypes()
    {
        cryptoFiatValuesS record;
        fiatValueS usd;
        usd.fiatMilUnits = 65000123;
        usd.min24hMilUnits = 64000000;
        usd.max24hMilUnits = 66000000;
        // The library's own fiat type, hence the leading colons; the bridge's requests and answers
        // use the one in KtInfo.
        record.fiatValues[::FiatTypeE(840)] = usd;
        record.totalSupply = 21000000;
        fiatRecords = { record };
        KtLib lib(scriptedApi());
        QueuedSignalSpy values(&lib, &KtLib::exchangeFiatValueFilled);
        QueuedSignalSpy info(&lib, &KtLib::exchangeCurrencyInfoFilled);
        // A type without an asset identifier is left out of the request.
        lib.ExchangeFiatValue({ KtInfo::WT_err_walletType, KtInfo::WT_bitCoin },
            { KtInfo::FiatTypeE(840), KtInfo::FiatTypeE(978) });
        QTRY_COMPARE(info.count(), 1);
        // The type without an identifier leaves no gap in the request: "BTC" stands alone. The
        // single record therefore belongs to the first type kept, not to the first type given.
        QCOMPARE(sentLines(), QStringList({ "Fiat BTC 348,3d2" }));
        using Values = QList<QPair<QPair<KtInfo::WalletTypeE, KtInfo::FiatTypeE>, KtInfo::CurrencyValuesS>>;
        const Values got = values[0][1].value<Values>();
        QCOMPARE(got.size(), 1); // no euro values in the record
        QCOMPARE(got[0].first.first, KtInfo::WT_bitCoin);
        QCOMPARE(int(got[0].first.second), 840);
        QVERIFY(got[0].second.currentValue == uint256_t(uint64_t(65000123)));
        QVERIFY(got[0].second.min24h == uint256_t(uint64_t(64000000)));
        QVERIFY(got[0].second.max24h == uint256_t(uint64_t(66000000)));
        const auto details = info[0][1].value<FiatInfo>();
        QCOMPARE(details.size(), 1);
        QCOMPARE(details.value(KtInfo::WT_bitCoin).totalSupply, uint64_t(21000000));

        // A reply with another record count is dropped; the failure names the one kept type.
        fiatRecords = { record, record };
        answer = 0x9789;
        Answers answers(&lib);
        lib.ExchangeFiatValue({ KtInfo::WT_err_walletType, KtInfo::WT_bitCoin }, { KtInfo::FiatTypeE(840) });
        QTRY_COMPARE(info.count(), 2);
        QTRY_COMPARE(answers.lines.size(), 4);
        QVERIFY(values[1][1].value<Values>().isEmpty());
        QVERIFY(info[1][1].value<FiatInfo>().isEmpty());
        // The first two lines are the two result signals, which are sent on failure too, with
        // empty contents. The network status and the warning follow them.
        QCOMPARE(answers.lines.mid(2),
            QStringList({ "network 2 9789 0", "log 2 Exchange fiat value failed for BitCoin1 : 1 - 348 : 1" }));
    }

    void supportedCurrencies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("calls");
        // The length of 8 takes in the literal's terminating zero after the seven characters, as
        // the library counts it.
        QTest::newRow("two ids") << 0x9000 << QByteArray("USD,EUR", 8) << QStringList{ "USD", "EUR" } << 1;
        QTest::newRow("empty parts kept") << 0x9000 << QByteArray("btc,,eth", 9) << QStringList{ "btc", "", "eth" }
                                          << 1;
        QStringList many;
        // The number is padded to three digits, so 1000 ids have four characters and 4000 have
        // five. With 4999 commas and the terminating zero that makes 29000 bytes, more than the
        // 16384 offered first, so a second call is needed.
        for (int i = 0; i < 5000; ++i)
            many.append(QStringLiteral("c%1").arg(i, 3, 10, QLatin1Char('0')));
        QByteArray long_ = many.join(',').toLatin1();
        long_.append('\0');
        QTest::newRow("longer than the buffer") << 0x9000 << long_ << many << 2;
        // A failed call leaves an empty text, and splitting that gives one empty part, not an
        // empty list.
        QTest::newRow("failed") << 0x9789 << QByteArray() << QStringList{ QString() } << 1;
    }

    void supportedCurrencies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, ids);
        QFETCH(int, calls);
        answer = uint16_t(status);
        supported = reply;
        KtLib lib(scriptedApi());
        Answers answers(&lib);
        QueuedSignalSpy spy(&lib, &KtLib::exchangeSupportedCurrenciesFilled);
        lib.ExchangeSupportedCurrencies(KtInfo::XC_excFiat);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy[0][2].toStringList(), ids);
        QCOMPARE(sentLines().size(), calls);
        // The first call offers 16384 bytes whatever the reply turns out to be; a larger size is
        // used only after the library has asked for it.
        QCOMPARE(sentLines().first(), QStringLiteral("Supported 1 16384"));
        if (status != 0x9000)
            QTRY_VERIFY(answers.lines.contains("log 2 Exchange supported currencies failed for 1"));
    }

    void countsAndAllowances()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy count(&lib, &KtLib::outboundTransactionsCountFilled);
        QueuedSignalSpy spender(&lib, &KtLib::spenderBalanceFinished);
        lib.OutboundTransactionsCount(kErc20Token, "0xme");
        QTRY_COMPARE(count.count(), 1);
        QCOMPARE(count[0][1].toInt(), int(kErc20Token)); // the caller's code comes back
        QCOMPARE(count[0][3].toULongLong(), 42ull);
        const KtInfo::walletTypeWithAddressS token(kErc20Token, "0xToken");
        // Unlike the wallet balance request, this one keeps the empty address in its place. The
        // replies are matched by position, so the third address has to get the third balance, 102.
        lib.SpenderBalance(token, { "0xa", "", "0xc" }, "0xSpender");
        QTRY_COMPARE(spender.count(), 1);
        // An empty list is still sent, with a count of 0. The scripted call refuses it, and the
        // answer carries EC_WRONG_PARAMETER_VALUE and no balances.
        lib.SpenderBalance(token, {}, "0xSpender");
        QTRY_COMPARE(spender.count(), 2);
        QCOMPARE(lib.shutdown(), 0);
        QCOMPARE(sentLines(),
            QStringList({ "Outbound 23000000 0xme", "Spender 23000000 [0xa,,0xc] 3 0xToken 0xSpender",
                "Spender 23000000 [] 0 0xToken 0xSpender" }));
        const auto balances = spender[0][4].value<QList<balanceReply>>();
        QCOMPARE(balances.size(), 3);
        QCOMPARE(balances[2].simple.balance, uint64_t(102));
        QCOMPARE(spender[1][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(spender[1][4].value<QList<balanceReply>>().isEmpty());
    }
    // ---- balances ----

    void fungibleBalancesGoToTheCompletion()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::walletBalanceFinished);
        // The empty address is left out of the call, but the answer still names both addresses as
        // they were requested.
        QVERIFY(lib.WalletBalance(KtInfo::WT_bitCoin, { "", "bc1qreal" }));
        QVERIFY(lib.WalletBalance(KtInfo::walletTypeWithAddressS(kErc20Token, "0xToken"), { "0xme" }));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(sentLines(), QStringList({ "Balance 0 bc1qreal []", "Balance 23000000 0xme [0xToken]" }));
        QCOMPARE(spy[0][2].toStringList(), QStringList({ "", "bc1qreal" })); // the answer names both
        const auto balances = spy[0][3].value<QHash<QString, balanceReply>>();
        QCOMPARE(balances.value("bc1qreal").simple.balance, uint64_t(77));
        QCOMPARE(lib.shutdown(), 0);
        // Once the bridge is shut down the request is refused through the return value, not
        // through a signal.
        QVERIFY(!lib.WalletBalance(KtInfo::WT_bitCoin, { "bc1qreal" }));
    }

    void equalNftRequestsWaitOnce()
    {
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::walletNftBalanceFinished);
        QCOMPARE(spy.count(), 0);
        {
            AllPermitsTaken permits; // the dispatcher waits, the requests stay queued
            const KtInfo::walletTypeWithAddressS type(kErc721, "0xNfT");
            QVERIFY(lib.WalletBalance(type, { "0xa", "0xb" }));
            // False means that an equal request is already waiting. The contract is compared
            // without regard to case, so 0xNfT and 0xnft are the same. The next two requests show
            // that the order and the case of the addresses do matter.
            QVERIFY(!lib.WalletBalance(KtInfo::walletTypeWithAddressS(kErc721, "0xnft"), { "0xa", "0xb" }));
            QVERIFY(lib.WalletBalance(type, { "0xb", "0xa" }));
            QVERIFY(lib.WalletBalance(type, { "0xA", "0xb" }));
        }
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(lib.shutdown(), 0);
        // The requests may be served side by side, so their order is not fixed and the lines are
        // sorted before the comparison.
        QStringList lines = sentLines();
        lines.sort();
        // An ERC-721 type never reaches the fungible call.
        QCOMPARE(lines, QStringList({ "Nft 2b000000 0xA,0xb 10000", "Nft 2b000000 0xa,0xb 10000",
                            "Nft 2b000000 0xb,0xa 10000" }));
        for (const QString& name : std::as_const(threadNames))
            QCOMPARE(name, QStringLiteral("WalletBalance"));
    }

    void evmHoldingsAreConverted()
    {
        std::vector<nftHoldingS> held{ evmHolding("0xOwner", 0xAB, { 0x01 }), evmHolding("0xOther", 0x01, {}),
            evmHolding("0xOwner", 0xAB, { 0x0F, 0x00, 0xA0 }) };
        // The scripted holdings are looked up by the joined text of all addresses in a call, so
        // this key also fixes that both addresses go out together, in this order.
        holdings["0xOwner,0xOther"] = held;
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::walletNftBalanceFinished);
        QVERIFY(lib.WalletBalance(KtInfo::walletTypeWithAddressS(kErc721, "0xc"), { "0xOwner", "0xOther" }));
        QTRY_COMPARE(spy.count(), 1);
        const NftHash items = spy[0][3].value<NftHash>();
        QCOMPARE(items.size(), 2);
        // Turns forty letters a into twenty times "ab", the contract of twenty bytes 0xAB written
        // in small hexadecimal letters.
        const QString ab = QString(40, QLatin1Char('a')).replace("aa", "ab");
        // One reply is divided by the owner named in each record, keeping the order within an
        // owner. Token ids are written in capitals without leading zero bytes, while zero bytes
        // inside stay: 0F 00 A0 gives "0F00A0". An id of zero is written "00".
        QCOMPARE(itemTexts(items.value("0xOwner")), QStringList({ ab + "//01", ab + "//0F00A0" }));
        QCOMPARE(itemTexts(items.value("0xOther")), QStringList({ QString("01").repeated(20) + "//00" }));
        QCOMPARE(items.value("0xOwner").first().walletType, quint32(kErc721));
    }

    // Solana and Cardano records name the token, not its owner: one call per address.
    void solanaAndCardanoAreAskedPerAddress()
    {
        nftHoldingSolanaS sol{};
        std::strcpy(sol.name, "Token name");
        std::strcpy(sol.mint, "MintAddress111");
        nftHoldingCardanoS ada{};
        std::strcpy(ada.name, "Asset name");
        const std::string policy(56, 'p');
        // The first 56 characters become the collection and the rest the token, here "4e616d65".
        // The second Cardano record ends right after them and therefore has an empty token.
        std::strcpy(ada.assetUnit, (policy + "4e616d65").c_str());
        nftHoldingCardanoS policyOnly{};
        std::strcpy(policyOnly.assetUnit, policy.c_str());
        holdings["solA"] = { reinterpret_cast<const nftHoldingS&>(sol) };
        holdings["solB"] = {};
        holdings["adaA"]
            = { reinterpret_cast<const nftHoldingS&>(ada), reinterpret_cast<const nftHoldingS&>(policyOnly) };
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::walletNftBalanceFinished);
        const auto splNft = KtInfo::WalletTypeE(int(0x2C000000u | 0x120000u | 0x001u));
        const auto cardanoNft = KtInfo::WalletTypeE(int(0x30000000u | 0xE0000u));
        // Two addresses lead to two calls but to one answer, which gathers the items under the
        // address each call was made for.
        QVERIFY(lib.WalletBalance(splNft, { "solA", "solB" }));
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(lib.WalletBalance(cardanoNft, { "adaA" }));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(sentLines(), QStringList({ "Nft 2c120000 solA 10000", "Nft 2c120000 solB 10000",
                                  "Nft 300e0000 adaA 10000" }));
        QCOMPARE(itemTexts(spy[0][3].value<NftHash>().value("solA")), QStringList({ "//MintAddress111" }));
        // An address without holdings gets no entry at all, so solB is missing from the result.
        QCOMPARE(spy[0][3].value<NftHash>().size(), 1);
        QCOMPARE(itemTexts(spy[1][3].value<NftHash>().value("adaA")),
            QStringList({ QString::fromStdString(policy) + "//4e616d65", QString::fromStdString(policy) + "//" }));
    }

    void manyHoldingsGrowTheRecordsOnce()
    {
        std::vector<nftHoldingS> held;
        for (int i = 0; i < 12000; ++i)
            held.push_back(evmHolding("0xme", 0x11, { uint8_t(i >> 8), uint8_t(i) }));
        holdings["0xme"] = held;
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::walletNftBalanceFinished);
        lib.WalletBalance(kErc721, { "0xme" });
        QTRY_COMPARE(spy.count(), 1);
        // The first call offers room for 10000 records and is told that 12000 are needed. The
        // second offers exactly that, and no third call follows.
        QCOMPARE(sentLines(), QStringList({ "Nft 2b000000 0xme 10000", "Nft 2b000000 0xme 12000" }));
        QCOMPARE(spy[0][3].value<NftHash>().value("0xme").size(), 12000);
    }

    void failedNftBalanceIsReported()
    {
        answer = 0x9789;
        KtLib lib(scriptedApi());
        Answers answers(&lib);
        QueuedSignalSpy spy(&lib, &KtLib::walletNftBalanceFinished);
        lib.WalletBalance(kErc721, { "0xa", "0xb" });
        QTRY_COMPARE(spy.count(), 1);
        QTRY_COMPARE(answers.lines.size(), 2);
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_SERVICE_NOT_AVAILABLE);
        QVERIFY(spy[0][3].value<NftHash>().isEmpty());
        // The network status names the caller's full code 2b000003, although the library was sent
        // the code without its index.
        QCOMPARE(answers.lines.first(), QStringLiteral("network 2 9789 2b000003"));
        QVERIFY2(answers.lines.last().startsWith("log 2 Wallet balance failed for ")
                && answers.lines.last().endsWith(" : 0xa,0xb"),
            qPrintable(answers.lines.last()));
    }

    void nftRequestWorkersAreBounded()
    {
        // Closed before the first request, so that no call can finish early and hide how many
        // workers run at once.
        setGate(false);
        KtLib lib(scriptedApi());
        QueuedSignalSpy spy(&lib, &KtLib::walletNftBalanceFinished);
        // The addresses differ because equal waiting requests would be merged, and fewer than
        // twenty answers would come.
        for (int i = 0; i < 20; ++i)
            QVERIFY(lib.WalletBalance(kErc721, { QStringLiteral("0x%1").arg(i) }));
        QTRY_COMPARE(sentLines().size(), KtLib::kNftWorkers);
        // Reaching the bound doesn't show that it holds, so workers beyond it get 200 ms to turn
        // up in the recorded calls.
        QTest::qWait(200);
        QCOMPARE(sentLines().size(), KtLib::kNftWorkers);
        QCOMPARE(peakInside, KtLib::kNftWorkers);
        setGate(true);
        QTRY_COMPARE(spy.count(), 20);
        // Checked again after the held calls have left and the rest have been served: working off
        // the queue must not go above the bound either.
        QCOMPARE(peakInside, KtLib::kNftWorkers);
        QCOMPARE(lib.shutdown(), 0);
    }
};

// Runs with a QCoreApplication and no GUI; its event loop is what the queued signals need to be
// delivered.
QTEST_GUILESS_MAIN(KtLibChainDataTest)
#include "KtLibChainData_test.moc"
