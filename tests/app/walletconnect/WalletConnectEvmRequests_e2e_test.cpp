// EVM transaction requests against the real library: ethers' call data decoded by the library with
// the emulator as the current device, the token looked up with the fixture backend (6 decimals,
// an ERC-721 contract, no rows, a failing search, a slow one), the parameter object compared with
// the values the call data was built from.

#include "TransactionRequestTesting.h"

#include "bridge/BridgeTesting.h"
#include "support/EmulatorProcess.h"

#include <tamberlib/TamberLib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Initialised before main runs, and before preloaded below, because objects at namespace scope in
// one file are initialised in the order of their definitions. Keep the two in this order.
[[maybe_unused]] const bool runAgain = ktest::startBackendAndRunAgain();
const ktest::PreloadedStandIns preloaded;

// Addresses are kept without "0x" and in mixed case. The engine is given this form as the
// permitted wallet, while requests carry "0x" and lower case, so a match has to ignore both
// differences.
const QString kFrom = QStringLiteral("9aC4e2D8b1F3a5C7e9B0d2F4a6C8e0B1d3F5a7C9");
const QString kToken6 = QStringLiteral("dAC17F958D2ee523a2206206994597C13D831ec7");
const QString kToken721 = QStringLiteral("BC4CA0EdA7647A8aB7C2061c2E118A18a936f13D");
const QString kTokenNone = QStringLiteral("1f9840a85d5aF5bf1D1762F925BDADdC4201F984");
const QString kToken500 = QStringLiteral("6B175474E89094C44Da98b954EedeAC495271d0F");
const QString kTokenSlow = QStringLiteral("A0b86991c6218b36c1d19D4a2e9Eb0cE3606eB48");

QString randomHex(int bytes)
{
    QByteArray b(bytes, '\0');
    for (char &c : b)
        c = char(ktest::rng()() & 0xFF);
    return QString::fromLatin1(b.toHex());
}

QString randomAmount()
{
    return QString::number(ktest::rng()() >> 1);
}

// An invalid amount becomes a word, so it fails against any expected number with a readable
// message.
QString decimal(const KtAmount &a)
{
    return a.isValid() ? QString::fromStdString(a.value.str(10)) : QStringLiteral("invalid");
}

// An "eth_sendTransaction" parameter list of one object.
QJsonValue txParams(const QJsonObject &fields)
{
    QJsonObject tx = fields;
    // The sender is filled in only where a case gives none. Cases that test the sender pass their
    // own, including one that is not a string.
    if (!tx.contains("from"))
        tx.insert("from", "0x" + kFrom.toLower());
    return QJsonArray{tx};
}

// A copy of the library's function table that decodingFailures changes and passes to bridges of
// its own, while the shared bridge keeps the real functions.
TlApi seamApi;
// The library's decoding with every input entry after the first taken away.
uint16_t decodeWithoutArguments(uint8_t device, uint32_t type, const uint8_t *data, uint32_t length, uint8_t isSigned,
    transactionDataS *out)
{
    // The real decoding runs first and its status is passed on unchanged, so the caller sees a
    // success whose inputs lack the arguments. The size check keeps resize from adding an entry to
    // an empty list.
    const uint16_t status = tl_DecodeTransaction(device, type, data, length, isSigned, out);
    if (out && out->inputs.size() > 1)
        out->inputs.resize(1);
    return status;
}
// Takes the place of Finish in seamApi, so that shutting down a local bridge does not end the
// library that the other tests still use.
void finishNothing() {}

} // namespace

// Drives dispatchRequest with call data made by ethers and compares the shared Ethereum parameter
// object with the values that went in. A request is decoded at once; if it concerns a token, the
// search runs on a worker and the request signal follows its answer. The engine holds one request
// at a time, so each must be answered before the next is let in. All tests share one session, and
// the last slot shuts the library down, so it has to stay last.
class WalletConnectEvmRequestsE2eTest : public QObject {
    Q_OBJECT

    std::unique_ptr<wctest::DeviceRig> session;
    // These pointers lead into session and are valid only while it lives. The shutdown test sets
    // rig back to null after destroying the rig.
    ktest::HttpsFixture *server = nullptr;
    KtLib *lib = nullptr;
    uchar device = 0xFF;
    wctest::RequestRig *rig = nullptr;
    // Call data from ethers, with the values it was built from.
    struct Call {
        // data has its "0x" prefix. to is upper-case hex without one, the form in which a decoded
        // address is expected, and amount is decimal.
        QString data, to, amount;
    };
    QHash<QString, Call> calls;

    // Needs a live rig: not to be called before initTestCase or after the shutdown test.
    TestEngine &engine() { return *rig->engine; }
    TPEthereum &eth() { return *rig->params.ethereum(); }

    void routeTokens()
    {
        server->Clear();
        // The last two numbers are decimals and kind: 6 decimals are expected to give the
        // multiplier 1000000 and an ERC-20 token, while 0 decimals and kind 2 below give the
        // multiplier 1 and an ERC-721 token.
        wctest::routeTokenSearch(*server, kToken6, 200, wctest::signedTokenRecord(kToken6, "USDX", 6, 0));
        wctest::routeTokenSearch(*server, kToken721, 200, wctest::signedTokenRecord(kToken721, "APE", 0, 2));
        // A successful search without rows and a failed one are different cases: the first leaves
        // the ticker empty with multiplier 1, the second falls back to the chain's own currency.
        wctest::routeTokenSearch(*server, kTokenNone, 200, QString());
        wctest::routeTokenSearch(*server, kToken500, 500, QString());
        // The answer is held back 1500 ms: soon enough for the engine's default time limit, too
        // late for the 300 ms that slowTokenSearch sets.
        wctest::routeTokenSearch(*server, kTokenSlow, 200, wctest::signedTokenRecord(kTokenSlow, "SLOW", 6, 0), 1500);
    }

    // Lets the next request through, as a reply of the dialog does.
    void answer() { engine().generateTransactionReply({}, {}, KtInfo::WT_ethereum, {}); }

private slots:
    void initTestCase()
    {
        session = std::make_unique<wctest::DeviceRig>();
        // start returns an empty string on success and otherwise the reason, which then appears in
        // the failure message.
        QCOMPARE(session->start(), QString());
        server = session->server.get();
        lib = session->lib;
        device = session->device;
        rig = session->rig.get();
        // The chain id of the Ethereum row arrives after the rows.
        const int ethRow = rig->currencies->indexOfType(KtInfo::WT_ethereum);
        QVERIFY(ethRow >= 0);
        // The requests are expected to carry chain id 1, so nothing may be dispatched before the
        // row has its network id.
        QTRY_COMPARE_WITH_TIMEOUT(
            rig->currencies->data(rig->currencies->index(ethRow, 0), KtCurrencies::NetworkIdRole).toString(), QString("1"), 10000);
        engine().permittedWallets.insert(KtInfo::WT_ethereum, {kFrom});
        // Bitcoin and Solana are permitted as well, so the rows that use them are refused for
        // their type and not for a missing permission.
        engine().permittedWallets.insert(KtInfo::WT_bitCoin, {kFrom});
        engine().permittedWallets.insert(KtInfo::WT_solana, {kFrom});

        // The values are drawn once per run. The call data and the expectations are built from the
        // same draw.
        const QString recipient = randomHex(20), other = randomHex(20), amount = randomAmount(), id = randomAmount();
        const QStringList lines{
            "call transfer(address,uint256) 0x" + recipient + " " + amount,
            "call approve(address,uint256) 0x" + recipient + " " + amount,
            "call transferFrom(address,address,uint256) 0x" + other + " 0x" + recipient + " " + amount,
            "call safeTransferFrom(address,address,uint256) 0x" + other + " 0x" + recipient + " " + id,
            "call mint(uint256) " + amount,
        };
        const auto made = ktest::runOracle("evm.js", lines);
        QVERIFY(made && made->size() == lines.size());
        const QStringList names{"transfer", "approve", "transferFrom", "safeTransferFrom", "unknown"};
        // The oracle gives the call data without "0x". For safeTransferFrom, at index 3, the last
        // argument is a token id, so that is what the amount is checked against. The mint call is
        // filed under "unknown".
        for (int i = 0; i < names.size(); ++i)
            calls.insert(names[i], Call{"0x" + made->at(i), recipient.toUpper(), i == 3 ? id : amount});
        routeTokens();
    }

    void init()
    {
        // Runs before each test and each data row. A row that failed halfway may have left its
        // request unanswered, which would get the next one refused. rig is null once the shutdown
        // test has run.
        if (rig)
            answer();
    }

    void cleanupTestCase() { session.reset(); }

    void requests_data()
    {
        QTest::addColumn<int>("walletType");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QJsonValue>("params");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("callFunction");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("currencyAddress");
        QTest::addColumn<QString>("ticker");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<int>("currencyType");
        QTest::addColumn<bool>("useCurrencyDefaults");

        // This local hides the method eth() for the rest of the function.
        const int eth = KtInfo::WT_ethereum;
        // 1 ETH is 10^18 of its smallest unit.
        const QString chainTicker = "ETH", chainMultiplier = "1000000000000000000";
        // Builds a contract call to the given token. Gas 0x5208 is 21000 and the gas price
        // 0x3b9aca00 is 1000000000, the numbers requests() looks for.
        const auto call = [this](const QString &name, const QString &token) {
            return txParams({{"to", "0x" + token}, {"data", calls[name].data}, {"gas", "0x5208"},
                {"gasPrice", "0x3b9aca00"}});
        };
        const Call &t = calls["transfer"];
        // For a decoded token call the destination is the recipient inside the call data, and the
        // address in "to" becomes the currency address.
        QTest::newRow("ERC-20 transfer, 6 decimals") << eth << "eth_sendTransaction" << call("transfer", kToken6) << true
                                                     << int(KtInfo::ETHC_Transfer) << t.to << t.amount << kToken6 << "USDX"
                                                     << "1000000" << int(KtInfo::CCT_Erc20) << false;
        QTest::newRow("approve, no token rows") << eth << "eth_signTransaction" << call("approve", kTokenNone) << true
                                                << int(KtInfo::ETHC_Approve) << t.to << t.amount << kTokenNone << ""
                                                << "1" << int(KtInfo::CCT_Erc20) << false;
        // With a failed search the chain's ticker and multiplier are shown, but the contract
        // address and the ERC-20 type remain.
        QTest::newRow("transferFrom, search fails")
            << eth << "eth_sendTransaction" << call("transferFrom", kToken500) << true << int(KtInfo::ETHC_TransferFrom)
            << t.to << t.amount << kToken500 << chainTicker << chainMultiplier << int(KtInfo::CCT_Erc20) << false;
        QTest::newRow("safeTransferFrom, ERC-721")
            << eth << "eth_sendTransaction" << call("safeTransferFrom", kToken721) << true
            << int(KtInfo::ETHC_SafeTransferFrom) << t.to << calls["safeTransferFrom"].amount << kToken721 << "APE"
            << "1" << int(KtInfo::CCT_Erc721) << false;
        // A selector that is not recognised leaves "to" as the destination and the amount at 0,
        // names no token, and keeps the chain's currency defaults.
        QTest::newRow("unknown selector") << eth << "eth_sendTransaction" << call("unknown", kToken6) << true
                                          << int(KtInfo::ETHC_Unknown) << kToken6 << "0" << "" << chainTicker
                                          << chainMultiplier << int(KtInfo::CCT_None) << true;
        // A selector has four bytes, and these are the first one, two and three bytes of
        // 0xa9059cbb, the selector of transfer. They are reported as a faulty call, yet the
        // request still goes through.
        for (const char *bytes : {"0xa9", "0xa905", "0xa9059c"})
            QTest::addRow("%s only", bytes)
                << eth << "eth_sendTransaction" << txParams({{"to", "0x" + kToken6}, {"data", QString(bytes)}}) << true
                << int(KtInfo::ETHC_errCall) << kToken6 << "0" << "" << chainTicker << chainMultiplier
                << int(KtInfo::CCT_None) << true;
        const QString payee = "aBcDeF0123456789aBcDeF0123456789aBcDeF01";
        // 0x0de0b6b3a7640000 and the decimal text are the same number, 10^18. Only lower-case "0x"
        // marks hex, so the "0X" form and "12a" are both read as faulty decimals and become 0.
        const struct {
            const char *name, *value, *amount;
        } values[] = {{"hex value", "0x0de0b6b3a7640000", "1000000000000000000"},
            {"decimal value", "1000000000000000000", "1000000000000000000"}, {"capital X value", "0X0de0b6b3a7640000", "0"},
            {"letter in decimal value", "12a", "0"}};
        for (const auto &v : values)
            QTest::newRow(v.name) << eth << "eth_sendTransaction" << txParams({{"to", "0x" + payee}, {"value", v.value}})
                                  << true << int(KtInfo::ETHC_None) << payee << v.amount << "" << chainTicker
                                  << chainMultiplier << int(KtInfo::CCT_None) << true;
        // Only a lower-case "0x" is taken off an address, so this one reaches the destination with
        // its prefix.
        QTest::newRow("capital X to kept") << eth << "eth_sendTransaction" << txParams({{"to", "0X" + payee}}) << true
                                           << int(KtInfo::ETHC_None) << "0X" + payee << "0" << "" << chainTicker
                                           << chainMultiplier << int(KtInfo::CCT_None) << true;
        // The arguments are decoded even without a contract address. With no token to look up, the
        // chain's currency is used.
        QTest::newRow("transfer without to") << eth << "eth_sendTransaction" << txParams({{"data", t.data}}) << true
                                             << int(KtInfo::ETHC_Transfer) << t.to << t.amount << "" << chainTicker
                                             << chainMultiplier << int(KtInfo::CCT_None) << true;
        // The value is taken only from a string, so the JSON number 5 counts as missing and gives
        // 0.
        QTest::newRow("a number value is absent")
            << eth << "eth_sendTransaction" << txParams({{"to", "0x" + payee}, {"value", 5}}) << true
            << int(KtInfo::ETHC_None) << payee << "0" << "" << chainTicker << chainMultiplier << int(KtInfo::CCT_None)
            << true;
        // Not handled: the parameter object is left as it was (or reset, for a wallet not permitted).
        const QJsonValue plain = txParams({{"to", "0x" + payee}});
        // The bare object behind plain. It has a permitted sender, so the cases built from it fail
        // for their shape: two objects in the list, or no list at all.
        const QJsonObject one = plain.toArray().at(0).toObject();
        const struct {
            const char *name;
            int type;
            QJsonValue params;
        } refused[] = {{"Bitcoin type", int(KtInfo::WT_bitCoin), plain}, {"Solana type", int(KtInfo::WT_solana), plain},
            {"two objects", eth, QJsonArray{one, one}}, {"one string", eth, QJsonArray{"0x00"}},
            {"an object, not a list", eth, one}, {"from not a string", eth, txParams({{"from", 7}})}};
        // The expectations repeat the mark that requests() sets before dispatching: destination
        // "untouched", unknown function, defaults off. The empty texts stand for the reset values.
        for (const auto &r : refused)
            QTest::newRow(r.name) << r.type << "eth_sendTransaction" << r.params << false << int(KtInfo::ETHC_Unknown)
                                  << "untouched" << "" << "" << "" << "" << 0 << false;
        // A sender the user did not permit is refused before anything is written.
        QTest::newRow("from not permitted")
            << eth << "eth_sendTransaction" << txParams({{"from", "0x" + randomHex(20)}, {"to", "0x" + payee}}) << false
            << int(KtInfo::ETHC_Unknown) << "untouched" << "" << "" << "" << "" << 0 << false;
    }

    // Runs one row: marks the parameter object, dispatches, waits for the signal if the request
    // should be handled, then compares each parameter with the row.
    void requests()
    {
        QFETCH(int, walletType);
        QFETCH(QString, method);
        QFETCH(QJsonValue, params);
        QFETCH(bool, handled);
        QFETCH(int, callFunction);
        QFETCH(QString, destination);
        QFETCH(QString, amount);
        QFETCH(QString, currencyAddress);
        QFETCH(QString, ticker);
        QFETCH(QString, multiplier);
        QFETCH(int, currencyType);
        QFETCH(bool, useCurrencyDefaults);

        // A mark that a request which is not handled must leave.
        eth().reset();
        eth().setDestination("untouched");
        eth().setCallFunction(KtInfo::ETHC_Unknown);
        eth().setUseCurrencyDefaults(false);

        // The spies are attached before dispatching, because a request without a token search may
        // send its signal before dispatchRequest returns.
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        QSignalSpy errors(&engine(), &WalletConnectBase::sessionError);
        QCOMPARE(engine().dispatchRequest(QVariant(42), "topic", KtInfo::WalletTypeE(walletType), method, params), handled);
        if (handled) {
            // A signal that has already arrived is checked for first: wait() only counts new ones
            // and would run into its time limit.
            QVERIFY(!requests.isEmpty() || requests.wait(10000));
            // Answered before the checks, so a failed comparison does not leave the engine
            // occupied. The parameters keep their values after the reply and are still read below.
            answer();
            QCOMPARE(requests.size(), 1);
            const QList<QVariant> r = requests.first();
            QCOMPARE(r.at(0), QVariant(42));
            QCOMPARE(r.at(2).value<KtInfo::WalletTypeE>(), KtInfo::WalletTypeE(walletType));
            QCOMPARE(r.at(3).toString(), kFrom); // the stored form, not the request's
            // True when the transaction is to be sent, false when it is only to be signed.
            QCOMPARE(r.at(4).toBool(), method == "eth_sendTransaction");
            QCOMPARE(eth().gasLimit(), params.toArray().at(0).toObject().contains("gas") ? KtAmount(std::uint64_t(21000)) : KtAmount(std::uint64_t(0)));
            QCOMPARE(eth().chainId(), qlonglong(1)); // the network id of the chain's row
            QCOMPARE(decimal(eth().gasPrice()),
                QString(params.toArray().at(0).toObject().contains("gasPrice") ? "1000000000" : "0"));
        } else {
            // Lets the event loop run, so a signal sent late for a refused request would still be
            // counted.
            QTest::qWait(50);
            QCOMPARE(requests.size(), 0);
        }
        // A refused request is no session error either: here dispatchRequest returning false is
        // the only sign of it.
        QCOMPARE(errors.size(), 0);
        QCOMPARE(int(eth().callFunction()), callFunction);
        QCOMPARE(eth().destination(), destination);
        // An empty expectation is the reset value: amount 0, multiplier 1.
        QCOMPARE(decimal(eth().amount()), amount.isEmpty() ? QString("0") : amount);
        QCOMPARE(eth().currencyAddress(), currencyAddress);
        QCOMPARE(eth().currencyTicker(), ticker);
        QCOMPARE(decimal(eth().multiplier()), multiplier.isEmpty() ? QString("1") : multiplier);
        QCOMPARE(int(eth().currencyType()), currencyType);
        QCOMPARE(eth().useCurrencyDefaults(), useCurrencyDefaults);
    }

    // The search names the kind "ANY" of the request's network and the contract as "to" holds it.
    void tokenSearchRequest()
    {
        routeTokens();
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        QVERIFY(engine().dispatchRequest(1, "t", KtInfo::WT_ethereum, "eth_sendTransaction",
            txParams({{"to", "0x" + kToken6}, {"data", calls["transfer"].data}})));
        QVERIFY(requests.wait(10000));
        // Exactly one search is expected, compared as text with its blanks. The address keeps the
        // mixed case it had in "to", without the prefix.
        QCOMPARE(wctest::tokenSearchBodies(*server),
            QStringList{QStringLiteral("{ \"type\":\"Ethereum~ANY\", \"contractAddress\":\"%1\"}").arg(kToken6)});
    }

    // The call data the library cannot decode, and a call the library gives without its
    // arguments: the session error, no request.
    void decodingFailures()
    {
        // Watches the shared engine, which must stay silent, since all requests below go to
        // engines made here.
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        seamApi = lib->libraryFunctions();
        seamApi.Finish = finishNothing;
        {
            // No current device: the library cannot decode.
            KtLib noDevice(seamApi);
            // This engine has its own bridge but shares the currencies and the parameter object
            // with the rig.
            TestEngine other(&noDevice, rig->currencies.get(), &rig->params);
            other.permittedWallets.insert(KtInfo::WT_ethereum, {kFrom});
            QSignalSpy errors(&other, &WalletConnectBase::sessionError);
            QSignalSpy otherRequests(&other, &WalletConnectBase::generateTransactionRequest);
            QVERIFY(!other.dispatchRequest(1, "t", KtInfo::WT_ethereum, "eth_sendTransaction",
                txParams({{"to", "0x" + kToken6}, {"data", calls["transfer"].data}})));
            // Call data that cannot be decoded counts as one session error, unlike the silent
            // refusals in requests().
            QCOMPARE(errors.size(), 1);
            QCOMPARE(errors.first().first().toString(), QString("Error decoding transaction data"));
            QCOMPARE(otherRequests.size(), 0);
            noDevice.shutdown();
        }

        seamApi.DecodeTransaction = decodeWithoutArguments;
        KtLib seamLib(seamApi);
        // With a current device the decoding itself succeeds, so the errors below come only from
        // the missing arguments.
        seamLib.setCurrentDevice(device);
        TestEngine seamEngine(&seamLib, rig->currencies.get(), &rig->params);
        seamEngine.permittedWallets.insert(KtInfo::WT_ethereum, {kFrom});
        QSignalSpy seamRequests(&seamEngine, &WalletConnectBase::generateTransactionRequest);
        QSignalSpy seamErrors(&seamEngine, &WalletConnectBase::sessionError);
        // These three read their amount or id from entries after the first. None of them may leave
        // the engine occupied, or the approval that follows would be refused.
        for (const char *kind : {"transfer", "transferFrom", "safeTransferFrom"}) {
            QVERIFY(!seamEngine.dispatchRequest(1, "t", KtInfo::WT_ethereum, "eth_sendTransaction",
                txParams({{"to", "0x" + kToken6}, {"data", calls[QString(kind)].data}})));
        }
        // An approval reads no second entry: it goes on.
        QVERIFY(seamEngine.dispatchRequest(
            1, "t", KtInfo::WT_ethereum, "eth_sendTransaction", txParams({{"to", "0x" + kToken6}, {"data", calls["approve"].data}})));
        QVERIFY(seamRequests.wait(10000));
        // One error for each of the three refused calls, none for the approval.
        QCOMPARE(seamErrors.size(), 3);
        QCOMPARE(requests.size(), 0);
        seamLib.shutdown();
    }

    // The token search runs beside the GUI thread: the request signal follows it, the slot stays
    // taken meanwhile, and past the time limit the chain's currency stands in.
    void slowTokenSearch()
    {
        routeTokens();
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        QString tickerAtSignal;
        // Records the ticker at the moment of the signal. Reading it afterwards would not show
        // whether the token's data was in place before the request was announced.
        const auto link = connect(&engine(), &WalletConnectBase::generateTransactionRequest, this,
            [this, &tickerAtSignal] { tickerAtSignal = eth().currencyTicker(); });
        const QJsonValue slow
            = txParams({{"to", "0x" + kTokenSlow}, {"data", calls["transfer"].data}, {"gas", "0x5208"}});
        QVERIFY(engine().dispatchRequest(1, "t", KtInfo::WT_ethereum, "eth_sendTransaction", slow));
        // dispatchRequest has returned while the answer is still 1500 ms away, so the search did
        // not hold up this thread.
        QVERIFY(engine().isTokenLookupRunning());
        QCOMPARE(requests.size(), 0);
        // Another request meanwhile is refused and leaves the parameters alone.
        QVERIFY(!engine().dispatchRequest(
            2, "t", KtInfo::WT_ethereum, "eth_sendTransaction", txParams({{"to", "0x" + kToken6}, {"data", calls["approve"].data}})));
        // The contract address is written when the request is dispatched, before the search
        // answers, and the refused approval has not replaced it with kToken6.
        QCOMPARE(eth().currencyAddress(), kTokenSlow);
        QVERIFY(requests.wait(10000));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(tickerAtSignal, QString("SLOW"));
        QCOMPARE(decimal(eth().multiplier()), QString("1000000"));
        answer();

        // Past the time limit: the failure's values, and the late answer changes nothing.
        engine().setTokenLookupDeadline(300);
        requests.clear();
        // The limit is now 300 ms against an answer after 1500 ms, so the signal comes from the
        // time limit and carries the chain's currency.
        QVERIFY(engine().dispatchRequest(3, "t", KtInfo::WT_ethereum, "eth_sendTransaction", slow));
        QVERIFY(requests.wait(5000));
        QCOMPARE(tickerAtSignal, QString("ETH"));
        QCOMPARE(int(eth().currencyType()), int(KtInfo::CCT_Erc20));
        QVERIFY(!engine().isTokenLookupRunning());
        // Waits past the 1500 ms at which the late answer arrives; the checks below show that it
        // sends no second signal and does not overwrite the ticker.
        QTest::qWait(1800);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(eth().currencyTicker(), QString("ETH"));
        QCOMPARE(decimal(eth().multiplier()), QString("1000000000000000000"));
        answer();
        // The engine is shared with the other tests, so the usual limit is put back.
        engine().setTokenLookupDeadline(WalletConnectBase::kTokenLookupDeadlineMs);

        // A session that ends during the search gets nothing, nor one whose connection drops.
        requests.clear();
        QVERIFY(engine().dispatchRequest(4, "t", KtInfo::WT_ethereum, "eth_sendTransaction", slow));
        engine().closeSession();
        QVERIFY(!engine().isTokenLookupRunning());
        // Set to connected first, so that the disconnection below is a real change of state during
        // a search.
        engine().setConnectionState(KtInfo::WC_Connected);
        // That this request is accepted also shows that closing the session freed the engine.
        QVERIFY(engine().dispatchRequest(5, "t", KtInfo::WT_ethereum, "eth_sendTransaction", slow));
        engine().setConnectionState(KtInfo::WC_Disconnected);
        QVERIFY(!engine().isTokenLookupRunning());
        // An engine that goes during the search: its worker's answer finds nobody.
        auto gone = std::make_unique<TestEngine>(lib, rig->currencies.get(), &rig->params);
        gone->permittedWallets = engine().permittedWallets;
        QVERIFY(gone->dispatchRequest(6, "t", KtInfo::WT_ethereum, "eth_sendTransaction", slow));
        QVERIFY(gone->isTokenLookupRunning());
        // Destroys the engine while its worker is still waiting for the server. The wait below
        // outlasts the 1500 ms, so the answer comes in after the engine is gone.
        gone.reset();
        QTest::qWait(2000);
        QCOMPARE(requests.size(), 0);
        // The workers belong to the shared bridge and may outlive the engine that started them, so
        // the test waits until none is left.
        QTRY_COMPARE(lib->runningWorkerCount(), 0);
        // The lambda holds a reference to the local tickerAtSignal, so the connection has to end
        // before this function does.
        disconnect(link);
    }

    // At shutdown the bridge finishes the library, which ends the search in flight, and waits for
    // its worker; the answer reaches nobody.
    void shutdownWaitsForTheSearch()
    {
        server->Clear();
        // The server takes the search and never replies, so only the shutdown can bring it to an
        // end.
        server->Route("\"method\":\"POST\",\"path\":\"/api-live/blockChain/token/search\",\"reply\":{\"status\":200,"
                      "\"body\":\"{}\",\"fault\":\"noanswer\"}");
        QSignalSpy requests(&engine(), &WalletConnectBase::generateTransactionRequest);
        QVERIFY(engine().dispatchRequest(5, "t", KtInfo::WT_ethereum, "eth_sendTransaction",
            txParams({{"to", "0x" + kToken6}, {"data", calls["transfer"].data}})));
        // The search must really be running before the shutdown; otherwise there would be nothing
        // to wait for.
        QTRY_VERIFY(lib->runningWorkerCount() >= 1);
        QCOMPARE(lib->shutdown(), 0);
        QCOMPARE(lib->runningWorkerCount(), 0);
        // No events have been processed since the shutdown, so a queued answer has not been
        // delivered when its receiver is destroyed.
        session->rig.reset(); // the engine goes with the answer still queued to it
        // init() and engine() go through this pointer, which would otherwise lead to the destroyed
        // rig.
        rig = nullptr;
        // Runs the event loop once more, giving a leftover answer the chance to show up as a
        // signal.
        QTest::qWait(100);
        QCOMPARE(requests.size(), 0);
    }
};

QTEST_MAIN(WalletConnectEvmRequestsE2eTest)
#include "WalletConnectEvmRequests_e2e_test.moc"
