// Transactions from the parameter objects through the bridge and the real libtamberlib.so: ganache
// is the Ethereum node (its first account's key imported into a device emulator that signs as the
// chain wants), the HTTPS fixture server the maker's backend, and ethers reads the signed bytes.
// Native and ERC-20 transfers are generated, signed, read and sent, and the node's status and
// balances follow; a repeated send and a test-only send fail as the node and the library answer;
// parameters that do not fit the library's block are refused without a device command.

#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "bridge/SignedListTesting.h"
#include "fixtures/GanacheNode.h"
#include "fixtures/HttpsFixture.h"
#include "models/KtTransactionParameters.h"
#include "support/EmulatorProcess.h"
#include "support/EvmSigningDevice.h"
#include "support/ProgramTesting.h"
#include "types/ByteEncoders.h"

#include <tamberlib/TamberLib.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lets the error code travel in a QVariant, which is how the spies hand back signal arguments;
// value<ErrorCode>() below relies on it.
Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// Both before main, in this order: the fixture server as the backend (the library reads its host
// when it loads), then the hidapi and libudev stand-ins preloaded.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
// Constants of one translation unit are initialised in the order they are written, so swapping
// these two definitions would swap the steps.
const ktest::PreloadedStandIns preloaded;

using ErrorCode = KtInfo::ErrorCodeE;

// Hexadecimal text is folded on both sides of a comparison, because the same address can be
// written with checksum capitals or in lower case. Base58 text must not go through here: its case
// carries data.
QString lower(const QString& text)
{
    return text.toLower();
}

// Plain digits without "0x", the form in which transactions, keys and hashes go to the reference
// scripts.
QString hexOf(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

// The test functions share one node, one device and one chain state. Those that check balances or
// nonces therefore read the value before acting and compare the difference, so they do not depend
// on what ran earlier.
class KtLibTransactionsE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ktest::HttpsFixture> server;
    // Declared after the server, so it is destroyed first if cleanupTestCase() returns early.
    std::unique_ptr<ktest::GanacheNode> node;
    ktest::EvmSigningDevice signer; // ganache's first account
    // Borrowed from signer, like lib below: valid from initTestCase() until signer.stop(), and not
    // to be deleted here.
    ktest::EmulatorProcess* device = nullptr;
    KtLib* lib = nullptr;
    uchar id = 0xFF;
    QString sender; // the device's Ethereum wallet (ganache's account 0), as the device shows it

    // Builds the rule as one JSON object. The body is quoted as a string, so a JSON reply is
    // nested as text and not as an object. The status is fixed at 200.
    void route(const std::string& method, const std::string& path, const std::string& body)
    {
        server->Route("\"method\":" + ktest::quote(QString::fromStdString(method))
            + ",\"path\":" + ktest::quote(QString::fromStdString(path))
            + ",\"reply\":{\"status\":200,\"body\":" + ktest::quote(QString::fromStdString(body)) + "}");
    }

    // Cuts the first and last character, the JSON quotes, before parsing: "0x2a" with its quotes
    // is 6 characters, and substr(1, 4) leaves 0x2a. The answer must therefore be a quoted string,
    // not an object or a bare number.
    uint256_t quantity(const std::string& json)
    {
        return uint256_t(std::string_view(json).substr(1, json.size() - 2));
    }
    uint256_t balance(const std::string& address)
    {
        return quantity(node->Rpc("eth_getBalance", "[\"" + address + "\",\"latest\"]"));
    }
    // With "latest" only transactions in blocks are counted, so a generated but unsent transaction
    // does not move this number.
    uint64_t nonce(const std::string& address)
    {
        return quantity(node->Rpc("eth_getTransactionCount", "[\"" + address + "\",\"latest\"]")).low64();
    }
    uint256_t tokenBalance(const std::string& holder)
    {
        // Call data is the 4-byte selector and one 32-byte argument. The holder loses its "0x" and
        // keeps 40 digits; 24 zeros in front make the 64 digits of a full word.
        const std::string data = "0x70a08231" + std::string(24, '0') + holder.substr(2);
        return quantity(node->Rpc(
            "eth_call", "[{\"to\":\"" + node->Erc20() + "\",\"data\":\"" + data + "\"},\"latest\"]"));
    }

    // One ethers answer per line.
    QStringList ethers(const QStringList& lines)
    {
        // Without an answer the list has one entry, so the callers' size checks (2 or 3) fail
        // before a missing field is indexed, and no null result is dereferenced.
        const auto answers = ktest::runOracle("evm.js", lines);
        return answers ? *answers : QStringList({ "no oracle" });
    }

    // Fills the Ethereum part with a complete coin transfer; the token test then overrides
    // currency, ticker and multiplier. The gas settings allow at most 100000 * 20000000000 = 2 *
    // 10^15 wei in fees, and the multiplier is the 10^18 wei of one ether.
    void transfer(KtTransactionParameters& parameters, const std::string& to, uint64_t wei)
    {
        TPEthereum* e = parameters.ethereum();
        e->reset();
        e->setDestination(QString::fromStdString(to));
        e->setAmount(KtAmount(wei));
        e->setGasLimit(KtAmount(uint64_t(100000)));
        e->setGasPrice(KtAmount(uint64_t(20000000000ull)));
        // Only the low 64 bits are set, not all 256. After generation the object holds the real
        // nonce in place of this marker.
        e->setNonce(KtAmount(uint256_t(~0ull))); // the node's
        e->setChainId(qlonglong(node->ChainId()));
        e->setMultiplier(KtAmount(uint64_t(1000000000000000000ull)));
        e->setCurrencyTicker("ETH");
    }

    // Generates and signs; the signed bytes, or empty with the status in *err.
    QByteArray generate(KtInfo::WalletTypeE type, KtTransactionParameters& parameters, ErrorCode* err)
    {
        // The spy must exist before the call, or a quick answer could be missed. On a timeout *err
        // is left as it was, so callers preset it to an error that cannot pass for success.
        QueuedSignalSpy spy(lib, &KtLib::transactionGenerated);
        // The object goes in by pointer and is written to as well: the nonce the node gave comes
        // back in it.
        lib->GenerateTransaction(id, type, sender, QString(), &parameters);
        if (!QTest::qWaitFor([&] { return spy.count() == 1; }, 60000))
            return {};
        *err = spy[0][0].value<ErrorCode>();
        return spy[0][3].toByteArray();
    }

    // Sends; the status of transactionSent, then the network-status and log lines that followed.
    ErrorCode send(const QByteArray& bytes, bool testOnly, QStringList* after)
    {
        // Reports of earlier operations still on their way (a balance's worker ends after its
        // answer) are let through first: the lines below are the send's own.
        {
            // Each report restarts the clock, so the wait ends 300 ms after the last one: a report
            // at 250 ms moves the earliest end to 550 ms.
            QElapsedTimer quiet;
            quiet.start();
            auto heard = [&quiet] { quiet.restart(); };
            // A queued connection runs the lambda from this thread's event loop, which qWaitFor()
            // keeps turning, even if the signal is emitted on a worker thread.
            auto status = connect(lib, &KtLib::networkStatus, this, heard, Qt::QueuedConnection);
            auto logged = connect(lib, &KtLib::logIt, this, heard, Qt::QueuedConnection);
            // Quiet for 300 ms, or as quiet as it gets within 5 s.
            (void)QTest::qWaitFor([&] { return quiet.elapsed() >= 300; }, 5000);
            disconnect(status);
            disconnect(logged);
        }
        // Created only after the quiet period, together with the two connections below, so that
        // what they gather belongs to this send.
        QueuedSignalSpy sent(lib, &KtLib::transactionSent);
        QStringList lines;
        auto network = connect(
            lib, &KtLib::networkStatus, this,
            [&](KtInfo::NetworkStatusE status, ErrorCode err, QString, KtInfo::WalletTypeE) {
                // Status in decimal, error in lower-case hexadecimal without a prefix: status 2
                // with 0x6A89 becomes "network 2 6a89". The tests compare this text literally.
                lines.append(QStringLiteral("network %1 %2").arg(int(status)).arg(int(err), 0, 16));
            },
            Qt::QueuedConnection);
        auto log = connect(
            lib, &KtLib::logIt, this, [&](KtInfo::DebugLevelE, QString message) { lines.append(message); },
            Qt::QueuedConnection);
        lib->SendTransaction(KtInfo::WT_ethereum, bytes, 0, testOnly, "old", "ctx");
        // The answer and the reports are separate signals, so both are awaited. A refused send
        // brings two lines, and the 100 ms after this give the second one time to arrive.
        const bool answered = QTest::qWaitFor([&] { return sent.count() == 1 && !lines.isEmpty(); }, 60000);
        QTest::qWait(100);
        disconnect(network);
        disconnect(log);
        *after = lines;
        // Trouble in the exchange itself is returned as an error code too, here and for changed
        // fields below, so that the callers have one value to compare. The lines were handed over
        // first and can be looked at in either case.
        if (!answered || sent.count() != 1)
            return KtInfo::EC_WRONG_PARAMETER_VALUE;
        // The bytes and the caller's fields come back as they were passed.
        if (sent[0][2].toByteArray() != bytes || sent[0][5].toString() != "old"
            || sent[0][6].toString() != "ctx")
            return KtInfo::EC_WRONG_DATA;
        return sent[0][0].value<ErrorCode>();
    }

    // Waits until the bridge reports the transaction in a block.
    bool mined(const QByteArray& bytes)
    {
        // The id is computed from the signed bytes, so the caller need not keep what the send
        // reported.
        QString txId;
        if (lib->TransactionIdFromData(KtInfo::WT_ethereum, bytes, &txId) != KtInfo::EC_NO_ERROR
            || txId.isEmpty())
            return false;
        // Up to 50 questions with 100 ms between them, about 5 s of pauses plus the time of the
        // answers. A new spy in each round keeps an earlier answer from being counted as the
        // current one.
        for (int attempt = 0; attempt < 50; ++attempt) {
            QueuedSignalSpy status(lib, &KtLib::transactionStatusFilled);
            lib->TransactionStatus(KtInfo::WT_ethereum, { txId });
            if (!QTest::qWaitFor([&] { return status.count() == 1; }, 20000))
                return false;
            const auto stats = status[0][2].value<QHash<QString, KtInfo::TransactionStatusE>>();
            // An id missing from the answer counts as not existing, which means asking again, not
            // failing.
            if (stats.value(txId, KtInfo::TS_NonExistant) == KtInfo::TS_Finished)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    // The balance the bridge reports for the address (through the node), or all bits set.
    uint256_t bridgeBalance(const KtInfo::walletTypeWithAddressS& type, const std::string& address)
    {
        // The all-ones value stands for every failure: not asked, no answer, an error status, or
        // an answer without this address. No real balance reaches it, so the caller's comparison
        // fails instead of passing by chance.
        QueuedSignalSpy spy(lib, &KtLib::walletBalanceFinished);
        const QString text = QString::fromStdString(address);
        const bool asked = lib->WalletBalance(type, { text });
        const bool came = QTest::qWaitFor([&] { return spy.count() == 1; }, 20000);
        if (!asked || !came || spy[0][0].value<ErrorCode>() != KtInfo::EC_NO_ERROR)
            return uint256_t(~0ull, ~0ull, ~0ull, ~0ull);
        const auto balances = spy[0][3].value<QHash<QString, balanceReply>>();
        // The library names the address by its 40 digits.
        for (auto it = balances.cbegin(); it != balances.cend(); ++it)
            if (lower(it.key()) == lower(text.mid(2))) {
                // The reply's array and the constructor take the four 64-bit words in opposite
                // order, so they are passed from w[3] down to w[0].
                const uint64_t* w = it.value().big.balance;
                return uint256_t(w[3], w[2], w[1], w[0]);
            }
        return uint256_t(~0ull, ~0ull, ~0ull, ~0ull);
    }

    // The device's own count of signings, kept as text. Tests take it before and after a call and
    // compare the two to show that nothing was signed in between.
    QString signings() const { return device->run("signings"); }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        // The stand-ins are loaded; node (ganache, the reference scripts) must not get them.
        qunsetenv("LD_PRELOAD");
        // Takes over the server that was started before main instead of starting a second one.
        // LD_PRELOAD is already gone at this point, since child processes inherit the environment
        // as it is when they start.
        server = ktest::HttpsFixture::Adopt();
        QVERIFY2(server, "no fixture server was handed over");
        try {
            // QFAIL returns from initTestCase(), and Qt Test then runs none of the test functions,
            // so they can use node, device and lib without checks.
            node = std::make_unique<ktest::GanacheNode>();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        // The user confirms on the device; the node of the selected provider is ganache.
        const QString problem = signer.startOnNode(QStringLiteral("evm"), *node, "/dev/hidraw63");
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        device = signer.device.get();
        lib = signer.lib;
        id = signer.id;
        sender = signer.address;
        // The device shows the address as 40 hexadecimal digits.
        QCOMPARE(lower(sender), lower(QString::fromStdString(node->Accounts()[0].address.substr(2))));
        // A key of two digits and an unknown signer are both refused with the usage text. Later
        // steps rely on this: a mistyped device command shows up as an answer other than "ok".
        QCOMPARE(device->run("wallet Ethereum 12"), QStringLiteral("error wallet TYPE HEXKEY"));
        QCOMPARE(device->run("signer other"), QStringLiteral("error signer plain|bitcoin|evm|cardano|chains|unreadable"));
    }

    // The device signs as the chain of the test wants it.
    void init()
    {
        // The choice hangs on the name of the test function: one that starts with "bitcoin" gets
        // the Bitcoin signer, all others get "evm". Renaming a test can therefore change how the
        // device signs.
        const QString chain
            = QString::fromLatin1(QTest::currentTestFunction()).startsWith("bitcoin") ? "bitcoin" : "evm";
        QCOMPARE(device->run("signer " + chain), QStringLiteral("ok"));
    }

    void cleanupTestCase()
    {
        // The borrowed pointers are cleared before their owner stops, then the node goes, and the
        // fixture server last.
        device = nullptr;
        lib = nullptr;
        QVERIFY(signer.stop());
        node.reset();
        server.reset();
    }

    void coinTransferGeneratedSignedAndSent()
    {
        KtTransactionParameters parameters(nullptr);
        const std::string to = node->Accounts()[1].address;
        transfer(parameters, to, 1000000007);
        // Balance and nonce are read before anything is generated; they are the base for the sums
        // and the expected transaction below.
        const uint256_t before = balance(to);
        const uint64_t expectedNonce = nonce(node->Accounts()[0].address);
        // Attached after transfer() has set its marker nonce, so the single change counted later
        // is the one made by the bridge.
        QSignalSpy nonceChanged(parameters.ethereum(), &TPEthereum::nonceChanged);
        ErrorCode err = KtInfo::EC_WRONG_DATA;
        const QByteArray bytes = generate(KtInfo::WT_ethereum, parameters, &err);
        QCOMPARE(int(err), 0x9000);
        // The node's nonce came back to the object.
        QCOMPARE(parameters.ethereum()->nonce(), KtAmount(expectedNonce));
        QCOMPARE(nonceChanged.count(), 1);

        const QStringList read = ethers({ "tx " + hexOf(bytes), "sender " + hexOf(bytes) });
        QCOMPARE(read.size(), 2);
        // Ten fields: type 0, chain id, nonce, gas limit, gas price, two that are empty here,
        // destination, value and call data. A plain coin transfer has no call data, hence the last
        // dash.
        QCOMPARE(lower(read[0]),
            QStringLiteral("0 %1 %2 100000 20000000000 - - %3 1000000007 -")
                .arg(node->ChainId())
                .arg(expectedNonce)
                .arg(lower(QString::fromStdString(to.substr(2)))));
        // The sender is recovered from the signature, so equality shows that the device's key
        // signed exactly these bytes.
        QCOMPARE(lower(read[1]), lower(sender));

        QStringList after;
        QCOMPARE(int(send(bytes, false, &after)), 0x9000);
        QCOMPARE(after, QStringList({ "network 0 9000" }));
        // The balances are read at the latest block, so the transaction has to be in one first.
        // The recipient pays no gas, which makes the expected sum exact.
        QVERIFY(mined(bytes));
        QCOMPARE(balance(to), before + uint256_t(1000000007));
        QCOMPARE(bridgeBalance(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum), to), balance(to));

        // The same bytes again: the node refuses the used nonce ("nonce too low", as a real node
        // words it), a known refusal.
        QCOMPARE(int(send(bytes, false, &after)), 0x6A89);
        // The comparison includes the order: first the network status, then the log line. A
        // successful send gives the status line alone.
        QCOMPARE(after, QStringList({ "network 2 6a89", "Send transaction failed for 1000000" }));
        // A test-only send is never broadcast.
        QCOMPARE(int(send(bytes, true, &after)), 0x9789);
        // These bytes were refused a moment ago with 0x6A89 for their nonce. The different code
        // here shows that the answer did not come from the node.
        QCOMPARE(after, QStringList({ "network 2 9789", "Send transaction failed for 1000000" }));
    }

    void tokenTransferWithoutACallIsATransfer()
    {
        // The maker's token search knows no signed description of the contract.
        route("POST", "/api-live/blockChain/token/search", "{\"errorCode\":null,\"responseBody\":[]}");
        KtTransactionParameters parameters(nullptr);
        const std::string holder = node->Accounts()[2].address;
        transfer(parameters, holder, 4321);
        // The currency address turns the transfer into one of the token; the destination stays the
        // holder. With a multiplier of 10^6 the amount 4321 is 0.004321 tokens.
        parameters.ethereum()->setCurrencyAddress(QString::fromStdString(node->Erc20()));
        parameters.ethereum()->setCurrencyTicker("TOKENTICKER"); // the device shows 8 characters
        parameters.ethereum()->setMultiplier(KtAmount(uint64_t(1000000)));
        const uint256_t before = tokenBalance(holder);
        const auto token
            = KtInfo::WalletTypeE(int(0x22000000u | 0x1000000u | 0x004u)); // an ERC-20 of Ethereum
        ErrorCode err = KtInfo::EC_WRONG_DATA;
        const QByteArray bytes = generate(token, parameters, &err);
        QCOMPARE(int(err), 0x9000);

        // The third line has ethers encode the expected call itself, so the library's call data is
        // compared with an independent encoding.
        const QStringList read = ethers({ "tx " + hexOf(bytes), "sender " + hexOf(bytes),
            "call transfer(address,uint256) " + QString::fromStdString(holder) + " 4321" });
        QCOMPARE(read.size(), 3);
        const QStringList fields = read[0].split(' ');
        QCOMPARE(fields.size(), 10);
        QCOMPARE(fields[1], QString::number(node->ChainId()));
        // The transaction goes to the contract with value 0; holder and amount appear only in the
        // call data.
        QCOMPARE(lower(fields[7]), lower(QString::fromStdString(node->Erc20().substr(2))));
        QCOMPARE(fields[8], QStringLiteral("0"));
        QCOMPARE(lower(fields[9]), lower(read[2]));
        QCOMPARE(lower(read[1]), lower(sender));

        QStringList after;
        QCOMPARE(int(send(bytes, false, &after)), 0x9000);
        QVERIFY(mined(bytes));
        QCOMPARE(tokenBalance(holder), before + uint256_t(4321));
        // The wallet type carries the contract's address, while the address asked about is the
        // holder's.
        QCOMPARE(bridgeBalance(
                     KtInfo::walletTypeWithAddressS(token, QString::fromStdString(node->Erc20())), holder),
            tokenBalance(holder));
    }

    void unsignedBytesSignedLater()
    {
        KtTransactionParameters parameters(nullptr);
        const std::string to = node->Accounts()[3].address;
        transfer(parameters, to, 777);
        const uint256_t before = balance(to);
        const QString signedBefore = signings();
        QueuedSignalSpy unsignedSpy(lib, &KtLib::unsignedTransactionGenerated);
        lib->GenerateUnsignedTransaction(id, KtInfo::WT_ethereum, sender, &parameters);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 1, 60000);
        QCOMPARE(int(unsignedSpy[0][0].value<ErrorCode>()), 0x9000);
        QCOMPARE(signings(), signedBefore); // no device command
        // Nothing has been sent yet, so the node still reports the nonce that the generation used.
        QCOMPARE(parameters.ethereum()->nonce(), KtAmount(nonce(node->Accounts()[0].address)));

        QueuedSignalSpy signedSpy(lib, &KtLib::transactionGenerated);
        // Signs the bytes from the first step; the same parameters object goes along, and the last
        // argument repeats its multiplier of 10^18.
        lib->SignTransactionData(id, KtInfo::WT_ethereum, unsignedSpy[0][3].toByteArray(), sender, QString(),
            &parameters, 0, uint256_t(1000000000000000000ull));
        QTRY_COMPARE_WITH_TIMEOUT(signedSpy.count(), 1, 60000);
        QCOMPARE(int(signedSpy[0][0].value<ErrorCode>()), 0x9000);
        const QByteArray bytes = signedSpy[0][3].toByteArray();
        const QStringList read = ethers({ "tx " + hexOf(bytes), "sender " + hexOf(bytes) });
        QCOMPARE(read.size(), 2);
        // Only the end of the line is checked: destination, 777 wei and no call data.
        QVERIFY2(lower(read[0]).contains(" " + lower(QString::fromStdString(to.substr(2))) + " 777 -"),
            qPrintable(read[0]));
        QCOMPARE(lower(read[1]), lower(sender));
        QStringList after;
        QCOMPARE(int(send(bytes, false, &after)), 0x9000);
        QVERIFY(mined(bytes));
        QCOMPARE(balance(to), before + uint256_t(777));
    }

    void bitcoinThreeChosenInputsSignedAndReadByBitcoinjs()
    {
        // A random key is given to the device, and the script derives the address from the same
        // key, so device and reference must agree on it.
        QByteArray key(32, '\0');
        for (char& c : key)
            c = char(ktest::rng()() & 0xFF);
        const QString keyHex = hexOf(key);
        const QString address = device->run("wallet BitCoin1 " + keyHex);
        QByteArray destinationHash(20, '\0');
        for (char& c : destinationHash)
            c = char(ktest::rng()() & 0xFF);
        QStringList lines = { "key btc p2pkh " + keyHex, "keyhash btc " + keyHex,
            "addr btc p2wpkh " + hexOf(destinationHash) };
        auto keys = ktest::runOracle("bitcoin_family.js", lines);
        QVERIFY(keys && keys->size() == 3);
        QCOMPARE(address, keys->at(0).split(' ')[0]);
        // The standard pay-to-public-key-hash script: 76 a9 14, the 20-byte key hash, then 88 ac.
        const QString script = "76a914" + keys->at(1) + "88ac";
        const QString destination = keys->at(2);
        // Three previous transactions that pay the wallet, as the backend serves them.
        const uint64_t values[3] = { 30000, 45000, 26000 };
        // The output indexes differ from the positions in the list, so mixing up the two would
        // show.
        const int indexes[3] = { 0, 2, 1 };
        lines.clear();
        for (int i = 0; i < 3; ++i)
            lines.append(QStringLiteral("prev btc %1 %2 %3 3 0").arg(script).arg(values[i]).arg(indexes[i]));
        auto previous = ktest::runOracle("bitcoin_family.js", lines);
        QVERIFY(previous && previous->size() == 3);
        QList<chosenInputS> inputs;
        QHash<QString, QString> spentOf; // previous id and index -> script:value
        // A QMap iterates in ascending key order, which gives the reply its order by id; a QHash
        // would give no fixed order.
        QMap<QString, QString> rawOf; // previous id -> its bytes
        for (int i = 0; i < 3; ++i) {
            const QStringList raw = previous->at(i).split(' ');
            QCOMPARE(raw.size(), 2);
            inputs.append(chosenInputS{ raw[1], indexes[i], uint256_t(values[i]), address, 2 });
            spentOf.insert(
                raw[1] + ":" + QString::number(indexes[i]), script + ":" + QString::number(values[i]));
            rawOf.insert(raw[1], raw[0]);
        }
        // The backend answers in the order it was asked, which is the order of the ids.
        std::string reply = "[";
        for (auto it = rawOf.cbegin(); it != rawOf.cend(); ++it)
            reply += std::string(it == rawOf.cbegin() ? "" : ",") + "{\"txHash\":\"" + it.key().toStdString()
                + "\",\"hexStr\":\"" + it.value().toStdString() + "\"}";
        route("POST", "/api-live/blockChain/BTC/getRawTransaction",
            "{\"errorCode\":null,\"responseBody\":" + reply + "]}");

        KtTransactionParameters parameters(nullptr);
        TPBitcoin* b = parameters.bitcoin();
        b->setDestination(destination);
        b->setAmount(KtAmount(uint64_t(90000)));
        b->setFee(KtAmount(uint64_t(1000)));
        b->setInputs(inputs);
        // Three records of 248 bytes each; the check fails if the size of unspentInputS changes.
        QCOMPARE(size_t(inputs.size()) * sizeof(unspentInputS), size_t(744));
        // Kept for the rest of the test: the refused signing further down arrives as the second
        // entry of this spy.
        QueuedSignalSpy generated(lib, &KtLib::transactionGenerated);
        lib->GenerateTransaction(id, KtInfo::WT_bitCoin, address, QString(), &parameters);
        QTRY_COMPARE_WITH_TIMEOUT(generated.count(), 1, 60000);
        QCOMPARE(int(generated[0][0].value<ErrorCode>()), 0x9000);
        const QByteArray bytes = generated[0][3].toByteArray();

        // The inputs in the order the transaction spends them, as the library decodes it.
        transactionDataS decoded;
        QCOMPARE(lib->DecodeTransaction(id, KtInfo::WT_bitCoin, bytes, true, &decoded), KtInfo::EC_NO_ERROR);
        QCOMPARE(decoded.inputs.size(), size_t(3));
        QStringList spent;
        // The library may spend the inputs in another order than they were chosen, so each script
        // and value is looked up by id and index. A failed lookup gives an empty string, which the
        // check after the loop catches.
        for (const transactionIoS& in : decoded.inputs)
            spent.append(
                spentOf.value(lower(QString::fromStdString(in.detail)) + ":" + QString::number(in.index)));
        QVERIFY(!spent.contains(QString()));
        auto verified
            = ktest::runOracle("bitcoin_verify.js", { "verify " + hexOf(bytes) + " " + spent.join(',') });
        QVERIFY(verified && verified->size() == 1);
        const QStringList answer = verified->at(0).split(' ');
        QCOMPARE(answer[0], QStringLiteral("ok"));
        QCOMPARE(answer[2], QStringLiteral("1000")); // the fee
        QVERIFY2(answer[3].contains(":90000"), qPrintable(answer[3]));
        // The size the library computes the fee of such a transaction on is the size of this one
        // (no witness data), but for the signatures' lengths, which it takes at their longest.
        QList<KtInfo::AddressTypeE> outputTypes;
        // Taken from the decoded transaction, so that a change output is counted as well.
        for (const transactionIoS& out : decoded.outputs)
            outputTypes.append(KtInfo::AddressTypeE(out.addressType));
        uint feeSize = 0;
        int estimate = 0;
        QCOMPARE(lib->TransactionSize(id, KtInfo::WT_bitCoin, 3, uint(outputTypes.size()), true,
                     QList<KtInfo::AddressTypeE>(3, KtInfo::AddressTypeE(2)), outputTypes, KtAmount(),
                     KtInfo::DT_None, &feeSize, &estimate),
            KtInfo::EC_NO_ERROR);
        // The allowance of 12 bytes is 4 for each of the three inputs: a transaction of 500 bytes
        // may be computed as 500 to 512, never as less.
        QVERIFY2(int(feeSize) >= bytes.size() && int(feeSize) <= bytes.size() + 12,
            qPrintable(QStringLiteral("%1 for %2 bytes").arg(feeSize).arg(bytes.size())));
        QVERIFY(estimate >= int(feeSize));

        QString txId;
        QCOMPARE(lib->TransactionIdFromData(KtInfo::WT_bitCoin, bytes, &txId), KtInfo::EC_NO_ERROR);
        QCOMPARE(lower(txId), lower(answer[1]));

        // Signing the unsigned bytes, refused on the device, still puts the decoded inputs in.
        QueuedSignalSpy unsignedSpy(lib, &KtLib::unsignedTransactionGenerated);
        lib->GenerateUnsignedTransaction(id, KtInfo::WT_bitCoin, address, &parameters);
        QTRY_COMPARE_WITH_TIMEOUT(unsignedSpy.count(), 1, 60000);
        QCOMPARE(int(unsignedSpy[0][0].value<ErrorCode>()), 0x9000);
        // A stale input replaces the real ones, so finding the three originals afterwards proves
        // that they came from the decoded bytes.
        b->setInputs({ chosenInputS{ "00", 0, uint256_t(1), "stale", 0 } });
        // From here the device answers with 6985, the refusal expected below. The second "auto 1",
        // without a code, takes this back for the tests that follow.
        QCOMPARE(device->run("auto 1 6985"), QStringLiteral("ok"));
        lib->SignTransactionData(id, KtInfo::WT_bitCoin, unsignedSpy[0][3].toByteArray(), address, QString(),
            &parameters, 0, uint256_t(100000000));
        QTRY_COMPARE_WITH_TIMEOUT(generated.count(), 2, 60000);
        QCOMPARE(device->run("auto 1"), QStringLiteral("ok"));
        QCOMPARE(int(generated[1][0].value<ErrorCode>()), 0x6985);
        QVERIFY(generated[1][3].toByteArray().isEmpty());
        QCOMPARE(b->inputs().size(), 3);
        QStringList chosen, given;
        for (const chosenInputS& in : b->inputs()) {
            chosen.append(lower(in.txId) + ":" + QString::number(in.outputIndex) + ":"
                + QString::number(in.amount.low64()));
            QCOMPARE(in.address, address);
        }
        for (const chosenInputS& in : inputs)
            given.append(
                in.txId + ":" + QString::number(in.outputIndex) + ":" + QString::number(in.amount.low64()));
        // Sorted on both sides, because the decoded order need not be the order in which the
        // inputs were chosen.
        chosen.sort();
        given.sort();
        QCOMPARE(chosen, given);
    }

    void refusedParametersNeverReachTheDevice_data()
    {
        // Some wallet types are given as plain numbers, so the column is a quint32 and the test
        // casts it back to the enumeration.
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        // "0x" and 127 digits make 129 characters.
        QTest::newRow("destination of 129 characters") << quint32(
            KtInfo::WT_ethereum) << "destination" << QStringLiteral("0x") + QString(127, QLatin1Char('a'));
        QTest::newRow("Bitcoin input id of 96 characters")
            << quint32(KtInfo::WT_bitCoin) << "inputTxId" << QString(96, QLatin1Char('a'));
        QTest::newRow("Bitcoin input address of 129 characters")
            << quint32(KtInfo::WT_bitCoin) << "inputAddress" << QString(129, QLatin1Char('1'));
        QTest::newRow("Crypto.org denomination of 16 characters")
            << quint32(0x140000) << "denomination" << QStringLiteral("basecrobasecro12");
        // Two digits a byte: 58 digits are 29 bytes.
        QTest::newRow("Cardano pool hash of 29 bytes")
            << quint32(0xE0000) << "poolHash" << QString(58, QLatin1Char('a'));
        QTest::newRow("Cardano DRep not hexadecimal")
            << quint32(0xE0000) << "delegatedRep" << QString(58, QLatin1Char('z'));
        QTest::newRow("Solana mint of 31 bytes") << quint32(
            0x120000) << "mint" << QString::fromStdString(encodeBase58(std::vector<uint8_t>(31, 7)));
        QTest::newRow("BNB symbol of 16 characters")
            << quint32(0x80000) << "symbol" << QString(16, QLatin1Char('S'));
    }

    void refusedParametersNeverReachTheDevice()
    {
        QFETCH(quint32, type);
        QFETCH(QString, field);
        QFETCH(QString, value);
        KtTransactionParameters parameters(nullptr);
        // Ethereum and Bitcoin start from filled-in values, so that in their rows the replaced
        // field is the one that does not fit.
        transfer(parameters, node->Accounts()[1].address, 1);
        parameters.bitcoin()->setDestination("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
        parameters.bitcoin()->setInputs(
            { chosenInputS{ QString(64, QLatin1Char('b')), 0, uint256_t(1000), "bc1q", 4 } });
        // A copy: changes to it count only once setInputs() below writes it back.
        QList<chosenInputS> inputs = parameters.bitcoin()->inputs();
        // A field name without a branch here would leave the parameters unchanged, so a new kind
        // of row needs its own branch.
        if (field == "destination")
            parameters.ethereum()->setDestination(value);
        else if (field == "inputTxId")
            inputs[0].txId = value;
        else if (field == "inputAddress")
            inputs[0].address = value;
        else if (field == "denomination")
            parameters.cryptoOrg()->setCurrencyAddress(value);
        else if (field == "poolHash")
            parameters.cardano()->setPoolHash(value);
        else if (field == "delegatedRep")
            parameters.cardano()->setDelegatedRep(value);
        else if (field == "mint")
            parameters.solana()->setCurrencyAddress(value);
        else if (field == "symbol")
            parameters.bnb()->setCurrencyAddress(value);
        parameters.bitcoin()->setInputs(inputs);
        const QString before = signings();
        QueuedSignalSpy generated(lib, &KtLib::transactionGenerated);
        lib->GenerateTransaction(id, KtInfo::WalletTypeE(type), sender, QString(), &parameters);
        // The default timeout of 5 s is enough, as the refusal comes without the device.
        QTRY_COMPARE(generated.count(), 1);
        QCOMPARE(int(generated[0][0].value<ErrorCode>()), 0x6AF0);
        QVERIFY(generated[0][3].toByteArray().isEmpty());
        // The count shows that nothing was signed, and "pending" below that no command is left
        // waiting on the device.
        QCOMPARE(signings(), before);
        QCOMPARE(device->run("pending"), QStringLiteral("0"));
    }
};

// Runs with a QCoreApplication and no GUI; its event loop is what delivers the queued signals.
QTEST_GUILESS_MAIN(KtLibTransactionsE2eTest)
#include "KtLibTransactions_e2e_test.moc"
