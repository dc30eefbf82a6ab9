// Making a transaction with the library scripted and the currency list real: the speed-up's
// answers (no such row, not allowed without any library call, no inputs, too little, the inputs
// it chooses in their stored order and only in blocks, a replacement that spends none of the replaced
// outputs), the EVM speed-up's details request, the record a signed transaction leaves, the currency data
// copied into the parameter objects, the transaction check with its fixed fee and destination lookups, and
// the exchange id passed on by its low 64 bits.

#include "SendTesting.h"

#include "bridge/BridgeTesting.h"
#include "types/FullTypeText.h"

#include <QSignalSpy>
#include <QtTest>

using namespace sendtest;

namespace {

// The wallet row, the replaced row's sender and the recorded inputs share this address. The
// speed-up looks for the sender among the device's wallets, so a case that changes one of them,
// such as "stranger", breaks the match on purpose.
const QString kOwn = QStringLiteral("1OwnAddress");

// Builds an output in the shape the library's listing signal carries. The address type is the one
// libraryOutput() sets in the "incoming" case, so both ways of handing over the outputs give the
// model the same kind of entry.
KtLib::unspentTxS unspent(const QString &id, int index, quint64 amount)
{
    KtLib::unspentTxS u;
    u.txId = id;
    u.outputIndex = index;
    u.amount = uint256_t(amount);
    u.outputs = {{uint256_t(0), QString()}};
    u.addressType = KtInfo::AT_P2WPKH;
    return u;
}

// A pending sent row that passes the speed-up's conditions as it stands; the cases then spoil one
// thing at a time. Callers that need another state must change the returned copy before appending
// it to the model.
transactionRowS sentRow(KtInfo::WalletTypeE type, const QString &hash)
{
    transactionRowS r = txtest::row(type, hash, KtInfo::TD_Sent, kOwn, QStringLiteral("1Dest"));
    r.status = KtInfo::TS_Pending;
    r.canSpeedup = true;
    // The two inputs add up to 7000. With the fee of 500 used in speedupAnswers() they pay for an
    // amount of up to 6500; a larger one needs outputs from the address's list.
    r.inputs = {txInputS{QStringLiteral("P1"), 0, uint256_t(4000), kOwn, 2}, txInputS{QStringLiteral("P2"), 1, uint256_t(3000), kOwn, 2}};
    return r;
}

// Writes the chosen inputs as "id:index:amount" in the order the parameter object holds them, so
// comparing the text also checks the order. The amounts here fit in 64 bits, so the low half is
// the whole value; no inputs give an empty text.
QString inputsOf(const TPBitcoin *b)
{
    QStringList list;
    for (const chosenInputS &in : b->inputs())
        list.append(QStringLiteral("%1:%2:%3").arg(in.txId).arg(in.outputIndex).arg(in.amount.low64()));
    return list.join(u' ');
}

} // namespace

// Each test builds its own Program, sets the answers in script(), calls the model or emits a
// library signal, and then reads the model's signals, the parameter objects and what script()
// recorded. Answers may arrive through the event loop, so spies are created before the call and
// read with QTRY_COMPARE, except where a test shows that the effect is immediate.
class KtTransactionsSendTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;
    // The currencies most tests give to Program. A type left out has no currency data: WT_polkadot
    // is missing here, and the "no currency" check depends on that. Adding it would change that
    // case's answer.
    const QList<int> types{0, int(KtInfo::WT_ripple), int(KtInfo::WT_stellar), int(KtInfo::WT_ethereum), int(KtInfo::WT_solana), int(KtInfo::WT_cardano),
                           int(KtInfo::WT_tron)};

private slots:
    // Qt Test runs this before every test function and again before every data row, so cases don't
    // share a folder object. The new object is built before the old one is destroyed, as
    // make_unique finishes before the assignment.
    void init() { config = std::make_unique<settingstest::ConfigFolder>(); }

    // The test sets a fee of 500, so a case needs its amount plus 500. The refusals further down
    // use amounts the inputs could pay for, so that the answer comes from the row's state and not
    // from too little money.
    void speedupAnswers_data()
    {
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("change"); // what the case changes on the row or the outputs
        QTest::addColumn<quint64>("amount");
        QTest::addColumn<int>("status"); // the answer; 0x9000: the unsigned bytes are asked for
        QTest::addColumn<QString>("inputs"); // the inputs given to the library
        // 6000 + 500 = 6500 is within the 7000 of the recorded inputs, so nothing is added. Both
        // are still given, though the outputs listed for the address hold P2 only.
        QTest::newRow("own inputs cover it") << "AA01" << "" << quint64(6000) << 0x9000 << "P1:0:4000 P2:1:3000";
        // 9500 + 500 = 10000 is needed. The recorded inputs give 7000, Z9 brings 9000 and A1
        // brings 10500, which is enough. P2 is in the list too but already counted; taken again it
        // would seem to reach 10000 without Z9. A1 stays behind Z9, so the list is not sorted by
        // id.
        QTest::newRow("more taken in stored order, never a replaced one twice") << "AA01" << "" << quint64(9500) << 0x9000
                                                                                 << "P1:0:4000 P2:1:3000 Z9:0:2000 A1:3:1500";
        // Needed are 12500. The recorded inputs with Z9 and A1 give 10500; the change output
        // AA01:1 of 5000 would make it 15500. The refusal therefore shows that the change was left
        // out: it disappears together with the transaction being replaced.
        QTest::newRow("the replaced transaction's change is not spendable") << "AA01" << "" << quint64(12000) << 0x9403 << "";
        // Not yet in a block either: a node takes no replacement that adds it.
        QTest::newRow("another waiting send's output is not taken") << "AA01" << "z9waits" << quint64(9500) << 0x9403 << "";
        // Differs from the row before in the status of the stored record for Z9 alone. While Z9
        // waits, 7000 + 1500 = 8500 falls short of 10000; once it is finished its 2000 count again
        // and the sum is 10500.
        QTest::newRow("a finished send's output is") << "AA01" << "z9finished" << quint64(9500) << 0x9000
                                                      << "P1:0:4000 P2:1:3000 Z9:0:2000 A1:3:1500";
        // Nor another's transaction paying the wallet that waits: only outputs in blocks join.
        QTest::newRow("an incoming output still waiting is not taken")
            << "AA01"
            << "incoming" << quint64(9500) << 0x9000 << "P1:0:4000 P2:1:3000 Z9:0:2000 A1:3:1500";
        // For this row and the next two the answer is 0x6A83 with an empty address, as no sent row
        // of one of the device's wallets was found. The later refusals have found the row and name
        // its address.
        QTest::newRow("a received row") << "AA01" << "received" << quint64(6000) << 0x6A83 << "";
        // The hash is matched with its case: "aa01" does not find the row stored as "AA01".
        // Callers have to pass the hash as the row holds it.
        QTest::newRow("the hash in another case") << "aa01" << "" << quint64(6000) << 0x6A83 << "";
        QTest::newRow("from no wallet of the device") << "AA01" << "stranger" << quint64(6000) << 0x6A83 << "";
        QTest::newRow("cannot be sped up") << "AA01" << "fixed" << quint64(6000) << 0x911C << "";
        QTest::newRow("no recorded inputs") << "AA01" << "noinputs" << quint64(6000) << 0x6300 << "";
        // P1 is still complete here, but one input without an id is enough to refuse. Going on
        // with the rest would leave out part of what the replaced transaction spent.
        QTest::newRow("an input without id") << "AA01" << "noid" << quint64(6000) << 0x6300 << "";
        // sentRow() sets canSpeedup for this row as well, so the refusal comes from the currency
        // and not from the flag.
        QTest::newRow("a sent XRP row") << "AA01" << "xrp" << quint64(6000) << 0x911C << "";
    }

    // Puts one row into the model, gives it the address's outputs, sets the amount and fee and
    // asks for the replacement. Refusals are checked for leaving the library alone; accepted cases
    // for the exact inputs in the parameter object, which the model writes before it asks for the
    // bytes.
    void speedupAnswers()
    {
        QFETCH(QString, hash);
        QFETCH(QString, change);
        QFETCH(quint64, amount);
        QFETCH(int, status);
        QFETCH(QString, inputs);
        Program p(types);
        QVERIFY(p.filled);
        const KtInfo::WalletTypeE type = change == "xrp" ? KtInfo::WT_ripple : KtInfo::WT_bitCoin;
        // The wallet has the row's type as well as its address, so the XRP case gets past the
        // wallet lookup and is refused for its currency.
        p.wallets.rows = {{type, kOwn, QStringLiteral("savings")}};
        transactionRowS row = sentRow(type, QStringLiteral("AA01"));
        if (change == "received")
            row.transactionDirection = KtInfo::TD_Received;
        if (change == "stranger")
            row.from = QStringLiteral("1Stranger");
        if (change == "fixed")
            row.canSpeedup = false;
        if (change == "noinputs")
            row.inputs.clear();
        if (change == "noid")
            row.inputs[1].txid.clear();
        // The record is stored under the id the listed output names as its transaction. That is
        // how the model can tell that output Z9:0 comes from a send of its own that still waits.
        if (change.startsWith("z9")) {
            StoredTransaction z9;
            z9.fullType = QStringLiteral("BitCoin1");
            z9.status = change == "z9waits" ? KtInfo::TS_Pending : KtInfo::TS_Finished;
            p.model->setPendingTransactionForTest(QStringLiteral("Z9"), z9);
        }
        // The braces copy the row, so the changes above have to be made before this call; a later
        // change to the local row would not reach the model.
        p.model->appendRowsForTest({row});
        // The address's outputs as the library listed them: the replaced inputs, the replaced
        // transaction's own change, then others in an order that is not sorted.
        const QList<KtLib::unspentTxS> listed{ unspent("AA01", 1, 5000), unspent("P2", 1, 3000),
            unspent("Z9", 0, 2000), unspent("A1", 3, 1500) };
        if (change == "incoming") {
            // As the speed-up form asks: the backend's list with the waiting transactions' outputs
            // holds another's payment to the wallet that waits (W1) before the outputs in blocks.
            auto libraryOutput = [](const QString& id, quint32 index, quint64 amount) {
                unspentOutputS o;
                o.txHash = id.toStdString();
                o.index = index;
                o.amount = uint256_t(amount);
                o.addressType = KtInfo::AT_P2WPKH;
                return o;
            };
            // The two lists answer the two questions the model asks: index 0 holds outputs in
            // blocks, index 1 also those still waiting. W1 is in the second alone. Were it taken
            // in list order, 7000 + 2000 + 2000 = 11000 would already be enough and the inputs
            // would be P1, P2, W1 and Z9 instead of the expected four.
            script().unspent[0] = { libraryOutput("Z9", 0, 2000), libraryOutput("A1", 3, 1500) };
            script().unspent[1] = { libraryOutput("AA01", 1, 5000), libraryOutput("P2", 1, 3000),
                libraryOutput("W1", 0, 2000), libraryOutput("Z9", 0, 2000), libraryOutput("A1", 3, 1500) };
            QSignalSpy outputs(p.model.get(), &KtTransactions::unspentTransactionsFilled);
            p.model->fillUnspentTransactions(KtInfo::WT_bitCoin, kOwn, true);
            QTRY_COMPARE(outputs.count(), 1);
            // The asker still gets all five outputs, W1 included. Leaving out the waiting ones is
            // the speed-up's own choice and does not shorten the list that is reported.
            QCOMPARE(outputs.at(0).at(3).toInt(), 5);
        } else {
            emit p.lib.unspentTransactionsFilled(
                KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, kOwn, listed, QString());
        }
        TPBitcoin *b = p.parameters.bitcoin();
        b->setAmount(KtAmount(amount));
        b->setFee(KtAmount(std::uint64_t(500)));
        // Set so that the check at the end means something: the speed-up has to empty the change
        // address, and a value left from an earlier form would otherwise remain.
        b->setChangeAddress(QStringLiteral("1Change"));
        QSignalSpy answered(p.model.get(), &KtTransactions::unsignedTransactionGenerated);
        // The unsigned bytes spend the first replaced input.
        transactionDataS decoded;
        // The scripted decoding is found by the bytes it belongs to, so the key must equal what
        // the scripted library generates first, "unsigned-1". The id is in lower case while the
        // row has "P1"; the replacement is accepted all the same, so case must not matter in this
        // comparison.
        decoded.inputs.push_back(transactionIoS{"", uint256_t(4000), "p1", "", 0, 0, 0});
        script().decoded["unsigned-1"] = decoded;
        p.model->generateUnsignedSpeedupTransaction(kDevice, type, hash, false);
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(int(answered.at(0).at(0).value<KtInfo::ErrorCodeE>()), status);
        if (status != 0x9000) {
            QVERIFY(answered.at(0).at(3).toByteArray().isEmpty());
            QVERIFY(script().generated.isEmpty()); // the library was not asked
            // The address is empty when no fitting row was found and the wallet's own when the row
            // was found but cannot be replaced. The form can use this to tell whose answer it is.
            QCOMPARE(answered.at(0).at(4).toString(), change == "received" || change == "stranger" || hash != "AA01" ? QString() : kOwn);
            return;
        }
        // One entry means one request to the library, for type 0, which is Bitcoin here, and for
        // the wallet's address.
        QCOMPARE(script().generated, QStringList{QStringLiteral("unsigned 0 ") + kOwn});
        QCOMPARE(answered.at(0).at(3).toByteArray(), QByteArray("unsigned-1"));
        QCOMPARE(inputsOf(b), inputs);
        QCOMPARE(b->destination(), QStringLiteral("1Dest"));
        QVERIFY(b->changeAddress().isEmpty());
        // The outputs in blocks were asked for first, and the whole list after them.
        if (change == "incoming")
            QCOMPARE(script().unspentAsked, QStringList({ kOwn + ":0", kOwn + ":1" }));
    }

    // The library may choose other inputs of those it was given: a replacement that spends no
    // output of the transaction it replaces would be a second payment.
    void replacementSpendingNoneOfTheReplacedIsRefused()
    {
        // Here the library succeeds and the refusal is the model's own: it has the returned bytes
        // decoded and looks for an input of the replaced row among those they spend.
        Program p(types);
        p.wallets.rows = {{KtInfo::WT_bitCoin, kOwn, QStringLiteral("savings")}};
        p.model->appendRowsForTest({sentRow(KtInfo::WT_bitCoin, QStringLiteral("AA01"))});
        emit p.lib.unspentTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, kOwn, {unspent("Z9", 0, 90000)}, QString());
        // 20000 is more than the 7000 of the row's inputs, so Z9 with its 90000 has to join them.
        // Z9 alone could pay for everything, which is the situation where the library may drop P1
        // and P2, as the scripted decoding says it did.
        p.parameters.bitcoin()->setAmount(KtAmount(std::uint64_t(20000)));
        transactionDataS decoded;
        decoded.inputs.push_back(transactionIoS{"", uint256_t(90000), "z9", "", 0, 0, 0});
        script().decoded["unsigned-1"] = decoded;
        QSignalSpy answered(p.model.get(), &KtTransactions::unsignedTransactionGenerated);
        p.model->generateUnsignedSpeedupTransaction(kDevice, KtInfo::WT_bitCoin, QStringLiteral("AA01"), true);
        QTRY_COMPARE(answered.count(), 1);
        // The library reported no error, so this code is set by the model. The bytes have to be
        // withheld along with it: a caller holding them could still have them signed.
        QCOMPARE(answered.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_CANDIDATE_AMOUNT_TOO_LOW);
        QVERIFY(answered.at(0).at(3).toByteArray().isEmpty());
        // An ordinary generation afterwards is passed on as it comes.
        p.model->generateUnsignedTransaction(kDevice, KtInfo::WT_bitCoin, kOwn, true);
        // The refused speed-up used up "unsigned-1", so these bytes are the second ones. They pass
        // although nothing says they spend P1 or P2: the check belongs to the one speed-up and
        // must not stay switched on for later generations.
        QTRY_COMPARE(answered.count(), 2);
        QCOMPARE(answered.at(1).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(answered.at(1).at(3).toByteArray(), QByteArray("unsigned-2"));
    }

    void evmSpeedupAsksForTheDetailsFirst_data()
    {
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QString>("ticker"); // after the speed-up's first step
        QTest::newRow("currency data filled") << false << "ETH";
        QTest::newRow("skipped") << true << "";
    }

    // An EVM speed-up has two steps. The first copies the row into the parameter object and asks
    // for the transaction's details; the second generates once they arrive. No details are
    // scripted here, so the test sees the first step's values and then the failure.
    void evmSpeedupAsksForTheDetailsFirst()
    {
        QFETCH(bool, skip);
        QFETCH(QString, ticker);
        Program p(types);
        // The currency's chain id is 1 and the row's is 1337. The check below expects 1337 even
        // when the currency data is filled in, so the row's own chain must win; otherwise the
        // replacement would be for another network.
        p.setExtraInfo(KtInfo::WT_ethereum, 0, 0, "1");
        const QString own = QStringLiteral("0xabc0000000000000000000000000000000000001");
        p.wallets.rows = {{KtInfo::WT_ethereum, own, QStringLiteral("eth")}};
        transactionRowS row = txtest::row(KtInfo::WT_ethereum, QStringLiteral("0XE1"), KtInfo::TD_Sent, own, QStringLiteral("0xdef"));
        row.canSpeedup = true;
        row.nonce = 12;
        row.chainId = 1337;
        row.function = KtInfo::ETHC_Approve;
        p.model->appendRowsForTest({row});
        QSignalSpy answered(p.model.get(), &KtTransactions::unsignedTransactionGenerated);
        p.model->generateUnsignedSpeedupTransaction(kDevice, KtInfo::WT_ethereum, QStringLiteral("0XE1"), skip);
        const TPEthereum *e = p.parameters.ethereum();
        // Read straight after the call, before the event loop runs, so the parameters have to be
        // filled before the call returns. The skip flag leaves out the currency data alone:
        // destination, nonce, chain and function come from the row in both cases.
        QCOMPARE(e->currencyTicker(), ticker);
        QCOMPARE(e->destination(), QStringLiteral("0xdef"));
        QCOMPARE(e->nonce(), KtAmount(std::uint64_t(12)));
        QCOMPARE(e->chainId(), qlonglong(1337));
        QCOMPARE(e->callFunction(), KtInfo::ETHC_Approve);
        // The details request fails: its error comes back with the device and the address.
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(script().details, QStringList{QStringLiteral("1000000 0XE1")});
        QCOMPARE(answered.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(0x6A82));
        QCOMPARE(answered.at(0).at(1).value<uchar>(), kDevice);
        // Compared in lower case, as this test does not settle the spelling of the address; the
        // next one compares it exactly.
        QCOMPARE(answered.at(0).at(4).toString().toLower(), own);
    }

    // The details answered, the replacement is made from the wallet as the device lists it: an
    // EVM address in its checksum case, which the dialog that asked compares exactly.
    void evmSpeedupMadeFromTheWalletAsListed()
    {
        Program p(types);
        p.setExtraInfo(KtInfo::WT_ethereum, 0, 0, "1");
        // Mixed case on purpose. The scripted record below gives the same account in lower case
        // and without 0x, so taking the sender from the record would show up in the exact
        // comparisons at the end.
        const QString own = QStringLiteral("0xAbC0000000000000000000000000000000000001");
        p.wallets.rows = {{KtInfo::WT_ethereum, own, QStringLiteral("eth")}};
        transactionRowS row = txtest::row(KtInfo::WT_ethereum, QStringLiteral("0XE1"), KtInfo::TD_Sent, own, QStringLiteral("0xdef"));
        row.canSpeedup = true;
        row.nonce = 12;
        p.model->appendRowsForTest({row});
        transactionDataS record;
        record.hash = "0xe1";
        record.inputs.push_back(transactionIoS{"abc0000000000000000000000000000000000001", uint256_t(5), "", "", 0, 0, 0});
        record.outputs.push_back(transactionIoS{"0000000000000000000000000000000000000def", uint256_t(5), "", "", 0, 0, 0});
        record.nonce = 12;
        record.chainId = 1;
        script().detailsRecord = record;
        QSignalSpy answered(p.model.get(), &KtTransactions::unsignedTransactionGenerated);
        p.model->generateUnsignedSpeedupTransaction(kDevice, KtInfo::WT_ethereum, QStringLiteral("0XE1"), false);
        QTRY_COMPARE(answered.count(), 1);
        QCOMPARE(answered.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        // The library is asked with the wallet's spelling, and the answer carries the same text.
        // The nonce and chain id checked below agree with the record, which is what makes this a
        // replacement of that transaction and not a new one.
        QCOMPARE(script().generated, QStringList{QStringLiteral("unsigned 1000000 ") + own});
        QCOMPARE(answered.at(0).at(4).toString(), own);
        QCOMPARE(p.parameters.ethereum()->nonce(), KtAmount(std::uint64_t(12)));
        QCOMPARE(p.parameters.ethereum()->chainId(), qlonglong(1));
    }

    // The nonce every road that signs an EVM transaction of one's own hands the library: open
    // (fetched) with a floor above the nonces the account's own waiting sends hold, for the coin,
    // a token, an NFT, a user-added network, an exchange's deposit and a web application's request
    // without a nonce; a request that brings its nonce and a speed-up sign theirs. Sends of another
    // account, chain or user-added network, and sends no longer waiting, raise nothing.
    void nonceFloorOnEveryRoad_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("waiting"); // the types of the waiting sends: "coin", "bsc", "network7", ...
        QTest::addColumn<QString>("packed"); // "<nonce> <floor>"
        QTest::newRow("send, nothing waits") << "coin" << "" << "-1 -1";
        // The waiting sends hold nonces 5 and 7, so the floor is the highest plus one, 8. A nonce
        // of -1 leaves the choice to the fetched value, and a floor of -1 means that nothing has
        // to be respected.
        QTest::newRow("send") << "coin" << "coin" << "-1 8";
        QTest::newRow("send after a token's") << "coin" << "token" << "-1 8";
        QTest::newRow("token") << "token" << "coin" << "-1 8";
        QTest::newRow("NFT") << "nft" << "coin token" << "-1 8";
        QTest::newRow("user-added network") << "network7" << "network7" << "-1 8";
        // Both networks are user-added, so the network's own id has to be compared and not just
        // the kind of type; otherwise the sends on network 9 would give a floor of 8 here.
        QTest::newRow("user-added network, another one's waits") << "network7" << "network9" << "-1 -1";
        QTest::newRow("user-added network, the chain's waits") << "network7" << "coin" << "-1 -1";
        QTest::newRow("send, another chain's waits") << "coin" << "bsc" << "-1 -1";
        QTest::newRow("send, another account's waits") << "coin" << "other" << "-1 -1";
        QTest::newRow("send, the waiting one finished") << "coin" << "finished" << "-1 -1";
        QTest::newRow("generated and signed in one call, as an exchange's deposit") << "exchange" << "coin" << "-1 8";
        QTest::newRow("web application without a nonce") << "dapp" << "coin" << "-1 8";
        // The floor is still handed over next to the site's nonce, but it does not raise it: 3
        // stays 3 although 8 is the next free one.
        QTest::newRow("web application with its nonce") << "dapp 3" << "coin" << "3 8";
        // A replacement has to carry the nonce of what it replaces, 7 here. The replaced send
        // waits itself, so applying the usual floor would push the nonce to 8 and make a second
        // payment.
        QTest::newRow("speed-up") << "speedup" << "coin" << "7 -1";
    }

    // Stores the waiting sends, then takes one of the roads to the library and compares the single
    // pair of nonce and floor it received. The roads differ in the model's method and in the
    // signal that tells they are done.
    void nonceFloorOnEveryRoad()
    {
        QFETCH(QString, road);
        QFETCH(QString, waiting);
        QFETCH(QString, packed);
        Program p(QList<int>{int(KtInfo::WT_ethereum), int(KtInfo::WT_bsc)});
        QVERIFY(p.filled);
        const QString own = QStringLiteral("0xAbC0000000000000000000000000000000000001");
        const QString contract = QStringLiteral("0x1230000000000000000000000000000000000321");
        QCOMPARE(p.currencies->insertCurrency(KtInfo::WT_ethereum, KtInfo::CCT_Erc20, "Token", "TOK", contract, 18, false, QString(), QDateTime(), false),
                 KtInfo::EC_NO_ERROR);
        // User-added networks, each under the type the library gave it when it was added.
        for (const auto &[type, id] : {std::pair{0x1021000u, "7"}, std::pair{0x1022000u, "9"}})
            QCOMPARE(p.currencies->insertCurrency(KtInfo::WalletTypeE(type), KtInfo::CCT_None, QStringLiteral("Chain %1").arg(id), "OWN", QString(), 18,
                                                  true, id, QDateTime(), false),
                     KtInfo::EC_NO_ERROR);
        // The types are looked up as the currency list assigned them, because stored records and
        // requests must name the same currency. The token is searched by its contract without the
        // 0x, and the networks by the id they were inserted with.
        const QMap<QString, KtInfo::WalletTypeE> types{
            {"coin", KtInfo::WT_ethereum},
            {"bsc", KtInfo::WT_bsc},
            {"token", p.currencies->findCurrency(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethereum, contract.mid(2)))},
            {"network7", p.currencies->findCurrency(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethCustom, QString(), "7"))},
            {"network9", p.currencies->findCurrency(KtInfo::walletTypeWithAddressS(KtInfo::WT_ethCustom, QString(), "9"))}};
        // A lookup that failed would give the error type, and the cases that expect no floor could
        // then pass without testing anything. The same goes for two networks that shared one type.
        for (auto it = types.cbegin(); it != types.cend(); ++it)
            QVERIFY2(quint32(it.value()) != quint32(KtInfo::WT_err_walletType), qPrintable(it.key()));
        QVERIFY(types["network7"] != types["network9"]);
        p.wallets.rows = {{KtInfo::WT_ethereum, own, QStringLiteral("eth")}};

        // The waiting sends: nonces 5 and 7 (and a finished one at 9, which counts no more).
        int n = 0;
        for (const QString &kind : waiting.split(u' ', Qt::SkipEmptyParts)) {
            // "other" and "finished" are not in the map and fall back to Ethereum, so those cases
            // differ from "coin" in the account or the status alone.
            const KtInfo::WalletTypeE type = types.value(kind, KtInfo::WT_ethereum);
            for (qint64 nonce : {5, 7}) {
                StoredTransaction r;
                r.fullType = fullTypeString(p.currencies->typeWithAddress(type));
                // Stored records hold EVM accounts in lower case without 0x, while the wallet has
                // the mixed-case form. The floor is found only if the model brings both to one
                // form before comparing.
                r.from = kind == QLatin1String("other") ? QStringLiteral("def0000000000000000000000000000000000002") : own.mid(2).toLower();
                // Both finished records get nonce 9. If they still counted, the floor would be 10,
                // so the expected -1 cannot come about by chance.
                r.nonce = kind == QLatin1String("finished") ? 9 : nonce;
                r.status = kind == QLatin1String("finished") ? KtInfo::TS_Finished : KtInfo::TS_Pending;
                // The counter runs over all kinds, so "coin token" stores 0XAA1 to 0XAA4. With
                // "coin" alone 0XAA2 is the send with nonce 7, and the speed-up below relies on
                // that number.
                p.model->setPendingTransactionForTest(QStringLiteral("0XAA%1").arg(++n), r);
            }
        }

        TPEthereum *e = p.parameters.ethereum();
        e->reset();
        const QString kind = road.section(u' ', 0, 0);
        if (kind == QLatin1String("speedup")) {
            transactionRowS row = txtest::row(KtInfo::WT_ethereum, QStringLiteral("0XAA2"), KtInfo::TD_Sent, own, QStringLiteral("0xdef"));
            row.canSpeedup = true;
            row.nonce = 7;
            p.model->appendRowsForTest({row});
            transactionDataS record;
            record.hash = "0xaa2";
            record.inputs.push_back(transactionIoS{"abc0000000000000000000000000000000000001", uint256_t(5), "", "", 0, 0, 0});
            record.outputs.push_back(transactionIoS{"0000000000000000000000000000000000000def", uint256_t(5), "", "", 0, 0, 0});
            record.nonce = 7;
            record.chainId = 1;
            script().detailsRecord = record;
            QSignalSpy answered(p.model.get(), &KtTransactions::unsignedTransactionGenerated);
            p.model->generateUnsignedSpeedupTransaction(kDevice, KtInfo::WT_ethereum, QStringLiteral("0XAA2"), false);
            QTRY_COMPARE(answered.count(), 1);
        } else if (kind == QLatin1String("exchange")) {
            QSignalSpy answered(p.model.get(), &KtTransactions::transactionGenerated);
            p.model->generateTransaction(kDevice, KtInfo::WT_ethereum, own, QString(), KtAmount(std::uint64_t(0)), false);
            QTRY_COMPARE(answered.count(), 1);
        } else {
            // An NFT goes from the coin's wallet as a call of its collection's contract.
            if (kind == QLatin1String("nft")) {
                e->setCallFunction(KtInfo::ETHC_SafeTransferFrom);
                // Changes the end of the contract's address, so the collection is not the token
                // inserted above. The request itself is still made for the coin's type, as "nft"
                // is not in the map.
                e->setCurrencyAddress(contract.left(41) + QLatin1Char('9'));
            }
            if (kind == QLatin1String("dapp")) {
                e->setUseCurrencyDefaults(false);
                // For "dapp" the second word is empty and the nonce stays as reset() left it; for
                // "dapp 3" it becomes 3. Setting it to 0 in the first case would count as a nonce
                // the site had brought.
                if (!road.section(u' ', 1).isEmpty())
                    e->setNonce(KtAmount(std::uint64_t(road.section(u' ', 1).toULongLong())));
            }
            QSignalSpy answered(p.model.get(), &KtTransactions::unsignedTransactionGenerated);
            p.model->generateUnsignedTransaction(kDevice, types.value(kind, KtInfo::WT_ethereum), own, kind == QLatin1String("dapp"));
            QTRY_COMPARE(answered.count(), 1);
        }
        // Comparing the whole list also checks that the library was asked once and no second
        // generation took place on the way.
        QCOMPARE(script().evmNonces, QStringList{packed});
    }

    void signedTransactionLeavesARecord_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("expected"); // to amount fee feePrice type memo
        QTest::newRow("Bitcoin") << quint32(KtInfo::WT_bitCoin) << QByteArray("ab01") << "AB01" << "1Dest 7000 500 1 0 ";
        QTest::newRow("XRP with its tag") << quint32(KtInfo::WT_ripple) << QByteArray("ab02") << "AB02" << "rDest 25 12 1 0 77";
        // No fee is set in Solana's parameter object; the 5000 comes from the currency's fees set
        // at the start of the test.
        QTest::newRow("Solana keeps the id's case") << quint32(KtInfo::WT_solana) << QByteArray("5aBc") << "5aBc" << "SoDest 9 5000 1 0 ";
        QTest::newRow("EVM: lower case, no 0x") << quint32(KtInfo::WT_ethereum) << QByteArray("0xab03") << "0XAB03" << "dead 3 21000 20 13 ";
    }

    // All four parameter objects are filled in every case, with different values. A record built
    // from the wrong currency's object would therefore show another destination, amount or fee.
    void signedTransactionLeavesARecord()
    {
        QFETCH(quint32, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, id);
        QFETCH(QString, expected);
        Program p(types);
        p.setFees(KtInfo::WT_solana, 5000, 5000, 5000);
        p.parameters.bitcoin()->setDestination(QStringLiteral("1Dest"));
        p.parameters.bitcoin()->setAmount(KtAmount(std::uint64_t(7000)));
        p.parameters.bitcoin()->setFee(KtAmount(std::uint64_t(500)));
        p.parameters.bitcoin()->setInputs({chosenInputS{QStringLiteral("P1"), 3, uint256_t(9000), kOwn, 2}});
        p.parameters.ripple()->setDestination(QStringLiteral("rDest"));
        p.parameters.ripple()->setAmount(KtAmount(std::uint64_t(25)));
        p.parameters.ripple()->setFee(KtAmount(std::uint64_t(12)));
        p.parameters.ripple()->setDestinationTag(QStringLiteral("77"));
        p.parameters.solana()->setDestination(QStringLiteral("SoDest"));
        p.parameters.solana()->setAmount(KtAmount(std::uint64_t(9)));
        TPEthereum *e = p.parameters.ethereum();
        e->setDestination(QStringLiteral("0xDEAD"));
        e->setAmount(KtAmount(std::uint64_t(3)));
        e->setGasLimit(KtAmount(std::uint64_t(21000)));
        e->setGasPrice(KtAmount(std::uint64_t(20)));
        e->setCallFunction(KtInfo::ETHC_Approve);
        QSignalSpy generated(p.model.get(), &KtTransactions::transactionGenerated);
        // The signal is emitted as if the library had just signed. The count is read on the next
        // line without waiting, so the record has to be made and the signal passed on before emit
        // returns.
        emit p.lib.transactionGenerated(KtInfo::EC_NO_ERROR, kDevice, KtInfo::WalletTypeE(type), bytes, QStringLiteral("0xOwnAddress"));
        QCOMPARE(generated.count(), 1);
        bool found = false;
        const StoredTransaction r = p.model->pendingTransaction(id, &found);
        QVERIFY(found);
        QCOMPARE(r.status, KtInfo::TS_Pending);
        QCOMPARE(QStringList({r.to, QString::fromStdString(r.amount.value.str()), QString::number(r.fee), QString::number(r.feePrice),
                              QString::number(int(r.transactionType)), r.memo})
                     .join(u' '),
                 expected);
        // EVM senders are brought to lower case without 0x, the form the nonce floor compares;
        // other currencies keep the address as it came, since its case can matter there.
        QCOMPARE(r.from, type == quint32(KtInfo::WT_ethereum) ? QStringLiteral("ownaddress") : QStringLiteral("0xOwnAddress"));
        if (type == quint32(KtInfo::WT_bitCoin))
            QCOMPARE(r.inputs.size(), 1);
        // Nothing is written before the broadcast.
        QVERIFY(p.stored(id).isNull());
    }

    // What becomes of a signed EVM transaction (nonce 4) after its broadcast's answer, on the send
    // road and on WalletConnect's (which broadcasts what the device signed for a site itself): a
    // row, the record stored, status rounds asking about it, and the next send's nonce floor. A
    // signed transaction never broadcast (the form dropped it, a site that only wanted it signed)
    // and one refused in words hold nothing; one whose answer never came is listed at once and
    // holds its nonce as a sent one does. The send form hears of its own road's answers only.
    void broadcastAnswers_data()
    {
        QTest::addColumn<QString>("road"); // send, walletconnect, none (never broadcast), test (a test-only send)
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<qint64>("floor");
        // The signed transaction uses nonce 4, so a floor of 5 means it holds its nonce and -1
        // that it does not. The test-only case has the same answer as "no answer" but must leave
        // nothing behind.
        QTest::newRow("signed, never broadcast") << "none" << 0 << false << qint64(-1);
        QTest::newRow("sent") << "send" << 0x9000 << true << qint64(5);
        QTest::newRow("refused by the network") << "send" << 0x6A80 << false << qint64(-1);
        QTest::newRow("no answer") << "send" << 0x9789 << true << qint64(5);
        QTest::newRow("a test-only send") << "test" << 0x9789 << false << qint64(-1);
        QTest::newRow("WalletConnect, sent") << "walletconnect" << 0x9000 << true << qint64(5);
        QTest::newRow("WalletConnect, refused by the network") << "walletconnect" << 0x6A80 << false << qint64(-1);
        QTest::newRow("WalletConnect, no answer") << "walletconnect" << 0x9789 << true << qint64(5);
    }

    void broadcastAnswers()
    {
        QFETCH(QString, road);
        QFETCH(int, answer);
        QFETCH(bool, listed);
        QFETCH(qint64, floor);
        Program p(types);
        const QString own = QStringLiteral("0xAbC0000000000000000000000000000000000001");
        p.wallets.rows = {{KtInfo::WT_ethereum, own, QStringLiteral("eth")}};
        TPEthereum *e = p.parameters.ethereum();
        e->setDestination(QStringLiteral("0xDEAD"));
        e->setAmount(KtAmount(std::uint64_t(3)));
        e->setNonce(KtAmount(std::uint64_t(4)));
        const QByteArray bytes("0xab03");
        const QString id = QStringLiteral("0XAB03");
        // Signing comes first on all roads: it makes the record that the broadcast's answer later
        // turns into a listed row or not.
        emit p.lib.transactionGenerated(KtInfo::EC_NO_ERROR, kDevice, KtInfo::WT_ethereum, bytes, own);
        QSignalSpy told(p.model.get(), &KtTransactions::transactionSent);
        script().sendStatus = uint16_t(answer);
        if (road == QLatin1String("send") || road == QLatin1String("test")) {
            p.model->sendTransaction(KtInfo::WT_ethereum, bytes, KtAmount(std::uint64_t(0)), road == QLatin1String("test"), QString());
            QTRY_COMPARE(told.count(), 1);
            QCOMPARE(told.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(answer));
        } else if (road == QLatin1String("walletconnect")) {
            // The last argument names the sender. The model has to update the transaction's record
            // for WalletConnect's broadcasts too, but must not emit its own transactionSent for
            // them.
            emit p.lib.transactionSent(KtInfo::ErrorCodeE(answer), KtInfo::WT_ethereum, bytes, 0, false, QString(), QStringLiteral("KtWalletConnect"));
            // Delivers what may still be queued. Without it a count of 0 could just mean that the
            // signal had not arrived yet.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(told.count(), 0);
        }
        QCOMPARE(p.model->rowsWithHash(id).size(), listed ? 1 : 0);
        // The record is written to storage exactly when the row is listed, and the status rounds
        // below ask about it in the same cases. The three must agree, or a waiting send would be
        // shown without being followed up.
        QCOMPARE(!p.stored(id).isNull(), listed);
        bool asked = false;
        for (const statusCheckEntryS &due : p.model->pendingStatusChecks())
            asked = asked || due.ids.contains(id);
        QCOMPARE(asked, listed);
        if (listed) {
            const QVariantMap info = p.model->index(p.model->rowsWithHash(id).first(), 0).data(KtTransactions::ExtraInfoRole).toMap();
            // An unanswered send has the same pending status as one that was accepted; this entry
            // is what tells them apart.
            QCOMPARE(info.value(QStringLiteral("sendCourse")).toString(), answer == 0x9789 ? QStringLiteral("unanswered") : QString());
            QCOMPARE(p.model->index(p.model->rowsWithHash(id).first(), 0).data(KtTransactions::StatusRole).toUInt(), uint(KtInfo::TS_Pending));
        }
        // Clears the nonce 4 set above, so the next generation starts as a new send would. Its
        // floor then depends on the stored record alone.
        e->reset();
        QSignalSpy generated(p.model.get(), &KtTransactions::unsignedTransactionGenerated);
        p.model->generateUnsignedTransaction(kDevice, KtInfo::WT_ethereum, own, false);
        QTRY_COMPARE(generated.count(), 1);
        // Takes the second word, the floor. With no generation recorded, value(0) gives an empty
        // text and the comparison fails instead of reading past the list.
        QCOMPARE(script().evmNonces.value(0).section(u' ', 1), QString::number(floor));
    }

    // Two ways to end without a record: the signing failed, or it succeeded but no id could be
    // obtained for the bytes. Both answers are still passed on, with the device's error unchanged,
    // so the form is not left waiting.
    void refusedOrUnnamedSigningStoresNothing()
    {
        Program p(types);
        QSignalSpy generated(p.model.get(), &KtTransactions::transactionGenerated);
        emit p.lib.transactionGenerated(KtInfo::ErrorCodeE(0x6985), kDevice, KtInfo::WT_bitCoin, QByteArray(), kOwn);
        script().idStatus = 0x6A80;
        emit p.lib.transactionGenerated(KtInfo::EC_NO_ERROR, kDevice, KtInfo::WT_bitCoin, QByteArray("ab"), kOwn);
        QCOMPARE(generated.count(), 2);
        QCOMPARE(generated.at(0).at(0).value<KtInfo::ErrorCodeE>(), KtInfo::ErrorCodeE(0x6985));
        QCOMPARE(p.model->pendingTransactionCount(), 0);
    }

    void currencyDataCopied()
    {
        Program p(types);
        p.setExtraInfo(KtInfo::WT_ethereum, 0, 0, "1337");
        TPEthereum *e = p.parameters.ethereum();
        // Counting the change signal shows that the skipped generation did not touch the chain id
        // at all; comparing values alone would miss a write that was later undone.
        QSignalSpy changed(e, &TPEthereum::chainIdChanged);
        // Skipped: nothing changes.
        p.model->generateUnsignedTransaction(kDevice, KtInfo::WT_ethereum, QStringLiteral("0xabc"), true);
        QCOMPARE(changed.count(), 0);
        p.model->generateUnsignedTransaction(kDevice, KtInfo::WT_ethereum, QStringLiteral("0xabc"), false);
        QCOMPARE(e->chainId(), qlonglong(1337));
        QCOMPARE(e->currencyTicker(), QStringLiteral("ETH"));
        // Ether has 18 decimals, so one coin is 10^18 of the smallest unit; the number still fits
        // in 64 bits.
        QCOMPARE(e->multiplier(), KtAmount(uint256_t(1000000000000000000ull)));
        // No chain id known: the library takes the chain's own.
        p.setExtraInfo(KtInfo::WT_ethereum, 0, 0, "0");
        p.model->fillCurrencyParameters(KtInfo::WT_ethereum);
        QCOMPARE(e->chainId(), qlonglong(2147483647));
        // A dApp's own token fields stay.
        e->setUseCurrencyDefaults(false);
        e->setCurrencyTicker(QStringLiteral("DAPP"));
        p.model->fillCurrencyParameters(KtInfo::WT_ethereum);
        QCOMPARE(e->currencyTicker(), QStringLiteral("DAPP"));
        p.parameters.tron()->setUseCurrencyDefaults(false);
        p.model->fillCurrencyParameters(KtInfo::WT_tron);
        // Tron's object was not filled before, so its ticker is still empty. With the defaults
        // switched off, filling must leave it so and not treat an empty field as one to complete.
        QVERIFY(p.parameters.tron()->currencyTicker().isEmpty());
        p.model->fillCurrencyParameters(KtInfo::WT_solana);
        QCOMPARE(p.parameters.solana()->currencyTicker(), QStringLiteral("SOL"));
    }

    void transactionChecks_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<quint64>("fee");
        QTest::addColumn<quint64>("feePrice"); // 0: the overload without it
        QTest::addColumn<quint64>("amount");
        QTest::addColumn<int>("lookup"); // 0 exists, 1 does not, 2 fails, -1 no lookup expected
        QTest::addColumn<int>("status");
        QTest::newRow("no currency") << quint32(KtInfo::WT_polkadot) << quint64(1) << quint64(0) << quint64(1) << -1 << int(KtInfo::TE_unknownCurrency);
        QTest::newRow("fixed fee: wrong") << quint32(KtInfo::WT_stellar) << quint64(99) << quint64(0) << quint64(1) << -1 << int(KtInfo::TE_incorrectFixedFee);
        // 50 x 2 = 100 equals the fixed fee, so the product is compared and not the first number.
        // The amount of 20000000 is above the minimum balance of 10000000, so a destination that
        // does not exist yet is fine.
        QTest::newRow("fixed fee: fee times price") << quint32(KtInfo::WT_stellar) << quint64(50) << quint64(2) << quint64(20000000) << 1
                                                    << int(KtInfo::TE_noError);
        // The amount of 5 is far below the 10000000 a new account must receive. The next row sends
        // the same 5 to an existing account and passes, so the minimum applies to new destinations
        // alone.
        QTest::newRow("new destination, too little") << quint32(KtInfo::WT_stellar) << quint64(100) << quint64(0) << quint64(5) << 1
                                                     << int(KtInfo::TE_amountTooLow);
        QTest::newRow("existing destination, little") << quint32(KtInfo::WT_stellar) << quint64(100) << quint64(0) << quint64(5) << 0
                                                      << int(KtInfo::TE_noError);
        QTest::newRow("the lookup fails") << quint32(KtInfo::WT_stellar) << quint64(100) << quint64(0) << quint64(5) << 2
                                          << int(KtInfo::TE_errorFetchingData);
        QTest::newRow("no minimum balance: at once") << quint32(KtInfo::WT_bitCoin) << quint64(100) << quint64(0) << quint64(5) << -1
                                                     << int(KtInfo::TE_noError);
    }

    // The fee and the currency are judged first and answered without a lookup when they fail; the
    // destination is looked up only for a currency with a minimum balance. The existsAsked
    // comparison checks both sides of this.
    void transactionChecks()
    {
        QFETCH(quint32, type);
        QFETCH(quint64, fee);
        QFETCH(quint64, feePrice);
        QFETCH(quint64, amount);
        QFETCH(int, lookup);
        QFETCH(int, status);
        Program p(types);
        p.setFees(KtInfo::WT_stellar, 100, 100, 100);
        p.setExtraInfo(KtInfo::WT_stellar, 10000000, 0);
        const QString destination = QStringLiteral("GDEST");
        // 0x9000 with true or false answers the question; 0x6F00 is a failed lookup, where the
        // flag must not be read as "does not exist". For -1 nothing is scripted.
        if (lookup >= 0)
            script().exists.insert(destination, {lookup == 2 ? uint16_t(0x6F00) : uint16_t(0x9000), lookup == 0});
        QSignalSpy checked(p.model.get(), &KtTransactions::transactionCheckStatus);
        const auto t = KtInfo::WalletTypeE(type);
        if (feePrice == 0)
            p.model->checkTransaction(kDevice, t, kOwn, KtAmount(amount), destination, KtAmount(fee));
        else
            p.model->checkTransaction(kDevice, t, kOwn, KtAmount(amount), destination, KtAmount(fee), KtAmount(feePrice));
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(int(checked.at(0).at(0).value<KtInfo::TransactionErrorE>()), status);
        QCOMPARE(script().existsAsked.isEmpty(), lookup < 0);
        // Leaves time for a second answer to arrive, as each check has to be answered once.
        QTest::qWait(20);
        QCOMPARE(checked.count(), 1);
    }

    // Checks that overlap are answered together once every destination has been looked up; the
    // two lookups are in flight at once and answered together.
    void overlappingChecks()
    {
        Program p(types);
        p.setFees(KtInfo::WT_stellar, 100, 100, 100);
        p.setExtraInfo(KtInfo::WT_stellar, 10000000, 0);
        // Holds the scripted lookups until two are in flight. If the model waited for the first
        // before starting the second, the test would run into its timeout.
        script().existsTogether = 2;
        QSignalSpy checked(p.model.get(), &KtTransactions::transactionCheckStatus);
        // The answers come on the workers' threads: recorded on this one.
        QueuedSignalSpy asked(&p.lib, &KtLib::addressExistsFilled);
        p.model->checkTransaction(kDevice, KtInfo::WT_stellar, kOwn, KtAmount(std::uint64_t(50000000)), QStringLiteral("GONE"), KtAmount(std::uint64_t(100)));
        // Bitcoin needs no lookup and would be answered at once on its own. Made between two that
        // wait, it has to be held back and share their answer, or the count below would be more
        // than one.
        p.model->checkTransaction(kDevice, KtInfo::WT_bitCoin, kOwn, KtAmount(std::uint64_t(5)), QStringLiteral("1X"), KtAmount(std::uint64_t(1)));
        p.model->checkTransaction(kDevice, KtInfo::WT_stellar, kOwn, KtAmount(std::uint64_t(50000000)), QStringLiteral("GTWO"), KtAmount(std::uint64_t(100)));
        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 2, 60000);
        // Three checks give one signal. 50000000 covers the minimum balance whether or not the
        // destinations exist, so the common result is free of errors.
        QTRY_COMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0).at(0).value<KtInfo::TransactionErrorE>(), KtInfo::TE_noError);
    }

    void exchangeIdPassedOnByItsLow64Bits()
    {
        Program p(types);
        // The answer may be emitted on another thread, so this spy records it on the test's own.
        // The sender's name checked at the end is what separates the model's sends from
        // WalletConnect's.
        QueuedSignalSpy sent(&p.lib, &KtLib::transactionSent);
        const KtAmount id(uint256_t(0, 0, 1, 42)); // 2^64 + 42
        p.model->sendTransaction(KtInfo::WT_bitCoin, QByteArray("ab"), id, true, QString());
        QTRY_COMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(3).toULongLong(), 42ull);
        QCOMPARE(sent.at(0).at(6).toString(), QStringLiteral("KtTransactions"));
    }
};

// Runs the tests with a QCoreApplication and no window system; the event loop it provides is what
// the QTRY comparisons and queued signals need.
QTEST_GUILESS_MAIN(KtTransactionsSendTest)
#include "KtTransactionsSend_test.moc"
