// Fee levels: the currency's own levels, Polkadot's base fee and tips, and the fee of the
// transaction the Bitcoin family and Cardano would build at each level, unspent outputs taken in
// their text order until they cover amount and fee, with the sizes the (scripted) library gives;
// the Cardano token, NFT and Byron-fix rules on the level computation itself; the least fee of a
// Bitcoin-family replacement, by each network's rule and through the model.

#include "SendTesting.h"

#include "models/TransactionFees.h"

#include <QtTest>

using namespace sendtest;

namespace {

const QString kOwn = QStringLiteral("1OwnAddress");

KtLib::unspentTxS unspent(const QString &id, int index, quint64 amount, int addressType = KtInfo::AT_P2WPKH, const QString &name = QString())
{
    KtLib::unspentTxS u;
    u.txId = id;
    u.outputIndex = index;
    u.amount = uint256_t(amount);
    u.outputs = {{uint256_t(0), name}};
    u.addressType = addressType;
    return u;
}

QString amountText(const QVariant &v)
{
    const KtAmount a = v.value<KtAmount>();
    return a.isEmpty() ? QStringLiteral("empty") : QString::fromStdString(a.value.str()) + (a.isValid() ? QString() : QStringLiteral("?"));
}

QString levels(const QVariantMap &m)
{
    QStringList parts{amountText(m.value("low")), amountText(m.value("recommended")), amountText(m.value("high")), amountText(m.value("base")),
                      m.value("valid").toString()};
    if (m.contains("baseNFTFee"))
        parts.append(amountText(m.value("baseNFTFee")));
    return parts.join(u' ');
}

} // namespace

class KtTransactionsFeesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<settingstest::ConfigFolder> config;
    const QList<int> types{0, int(KtInfo::WT_ethereum), int(KtInfo::WT_solana), int(KtInfo::WT_tron), int(KtInfo::WT_polkadot), int(KtInfo::WT_cardano)};

private slots:
    void init() { config = std::make_unique<settingstest::ConfigFolder>(); }

    void levelsOfTheCurrency_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("EVM") << quint32(KtInfo::WT_ethereum) << "10 20 30 empty 1";
        QTest::newRow("Solana") << quint32(KtInfo::WT_solana) << "10 20 30 empty 1";
        QTest::newRow("Tron") << quint32(KtInfo::WT_tron) << "10 20 30 empty 1";
        QTest::newRow("not in the list") << quint32(KtInfo::WT_ripple) << "empty empty empty empty 0";
        QTest::newRow("Polkadot: tips, base from the signed size") << quint32(KtInfo::WT_polkadot) << "0 0 5000000000 1407 1";
    }

    void levelsOfTheCurrency()
    {
        QFETCH(quint32, type);
        QFETCH(QString, expected);
        Program p(types);
        QVERIFY(p.filled);
        const auto t = KtInfo::WalletTypeE(type);
        p.setFees(t, 10, 20, 30);
        p.setExtraInfo(t, 0, 7);
        QCOMPARE(levels(p.model->feeForAmount(kDevice, t, kOwn, KtAmount(std::uint64_t(1000)), KtInfo::DT_None)), expected);
    }

    // The networks whose fee is a price the user pays, which no fee chosen by anyone makes zero.
    void userPrice_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<bool>("priced");
        QTest::newRow("Bitcoin") << quint32(KtInfo::WT_bitCoin) << true;
        QTest::newRow("Litecoin") << quint32(KtInfo::WT_liteCoin) << true;
        QTest::newRow("Dogecoin") << quint32(KtInfo::WT_dogeCoin) << true;
        QTest::newRow("Ethereum") << quint32(KtInfo::WT_ethereum) << true;
        QTest::newRow("an Ethereum token") << quint32(KtInfo::WT_ethErc20Custom) << true;
        QTest::newRow("Polygon") << quint32(KtInfo::WT_polygon) << true;
        QTest::newRow("Velas EVM") << quint32(KtInfo::WT_velas) << true;
        QTest::newRow("a user-added network") << (quint32(KtInfo::WT_ethCustom) | 0x3000u) << true;
        QTest::newRow("XRP") << quint32(KtInfo::WT_ripple) << false;
        QTest::newRow("Stellar") << quint32(KtInfo::WT_stellar) << false;
        QTest::newRow("Cardano") << quint32(KtInfo::WT_cardano) << false;
        QTest::newRow("Solana") << quint32(KtInfo::WT_solana) << false;
        QTest::newRow("Polkadot") << quint32(KtInfo::WT_polkadot) << false;
        QTest::newRow("Tron") << quint32(KtInfo::WT_tron) << false;
    }

    void userPrice()
    {
        QFETCH(quint32, type);
        QFETCH(bool, priced);
        QCOMPARE(fees::isUserPrice(KtInfo::WalletTypeE(type)), priced);
    }

    void levelsFromUnspentOutputs_data()
    {
        QTest::addColumn<int>("size"); // 0: 10 + 148 per input + 34 per output
        QTest::addColumn<quint64>("rate");
        QTest::addColumn<quint64>("baseFee");
        QTest::addColumn<quint64>("amount");
        QTest::addColumn<QString>("expected"); // low, and the size calls of the low level
        QTest::newRow("1000 per 1024 bytes of 225: 219") << 225 << quint64(1000) << quint64(0) << quint64(1000) << "219 0:2:|1:2:4";
        QTest::newRow("2048 per 1024 bytes of 226: 452") << 226 << quint64(2048) << quint64(0) << quint64(1000) << "452 0:2:|1:2:4";
        QTest::newRow("the base fee once per level") << 225 << quint64(1000) << quint64(7) << quint64(1000) << "226 0:2:|1:2:4";
        // Key order is text: "T10" before "T2"; the first covers the amount.
        QTest::newRow("index 10 before index 2") << 0 << quint64(1024) << quint64(0) << quint64(50000) << "226 0:2:|1:2:4";
        QTest::newRow("more inputs until covered") << 0 << quint64(1024) << quint64(0) << quint64(150000) << "374 0:2:|1:2:4|2:2:4,3";
        QTest::newRow("not covered: every output") << 0 << quint64(1024) << quint64(0) << quint64(900000) << "522 0:2:|1:2:4|2:2:4,3|3:2:4,3,2";
    }

    void levelsFromUnspentOutputs()
    {
        QFETCH(int, size);
        QFETCH(quint64, rate);
        QFETCH(quint64, baseFee);
        QFETCH(quint64, amount);
        QFETCH(QString, expected);
        Program p(types);
        p.setFees(KtInfo::WT_bitCoin, rate, rate, rate);
        p.setExtraInfo(KtInfo::WT_bitCoin, 0, baseFee);
        emit p.lib.unspentTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, kOwn,
                                             {unspent("T2", 2, 100000, KtInfo::AT_PSH), unspent("U", 0, 100000, 2), unspent("T10", 10, 100000, 4)}, QString());
        script().bitcoinSize = size;
        const QVariantMap m = p.model->feeForAmount(kDevice, KtInfo::WT_bitCoin, kOwn, KtAmount(amount), KtInfo::DT_None);
        const QStringList calls = script().sizesAsked;
        QCOMPARE(amountText(m.value("low")) + " " + calls.mid(0, calls.size() / 3).join(u'|'), expected);
        QCOMPARE(m.value("valid").toInt(), 1);
        QCOMPARE(amountText(m.value("base")), QStringLiteral("0"));
        QCOMPARE(amountText(m.value("baseNFTFee")), QStringLiteral("0"));
    }

    void withoutOutputs()
    {
        Program p(types);
        p.setFees(KtInfo::WT_bitCoin, 1024, 1024, 1024);
        const QVariantMap m = p.model->feeForAmount(kDevice, KtInfo::WT_bitCoin, QStringLiteral("1Unknown"), KtAmount(std::uint64_t(1)), KtInfo::DT_None);
        // A transaction without inputs and two outputs: 10 + 68 bytes.
        QCOMPARE(levels(m), QStringLiteral("78 78 78 0 0 0"));
    }

    void aFailedSizeEmptiesOneLevel()
    {
        Program p(types);
        p.setFees(KtInfo::WT_bitCoin, 1024, 1024, 1024);
        emit p.lib.unspentTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_bitCoin, kOwn, {unspent("A", 0, 100000)}, QString());
        script().sizeFailAfter = 4; // low and recommended take two calls each
        QCOMPARE(levels(p.model->feeForAmount(kDevice, KtInfo::WT_bitCoin, kOwn, KtAmount(std::uint64_t(1)), KtInfo::DT_None)),
                 QStringLiteral("226 226 empty 0 1 0"));
    }

    // The level computation itself for Cardano: a token output and its ADA, an NFT's extra output,
    // token change, and the Byron-address fix that spends everything.
    void cardanoLevels_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<quint64>("amount");
        QTest::addColumn<int>("delegation");
        QTest::addColumn<QString>("expected"); // fee extra, then the size calls
        // Sizes: 160 + 50 per input + 70 per output; rate 1024, base fee 155381.
        QTest::newRow("coin: the plain outputs first") << "" << quint64(1000000) << 0 << "155781 0 0:1,1|1:1,1|2:1,1";
        QTest::newRow("token: 1.6 ADA more, token change") << "asset1" << quint64(5) << 0 << "155901 1600000 1:1,19,19|2:1,19,19|3:1,19,19";
        QTest::newRow("Byron fix spends every output") << "" << quint64(1) << int(KtInfo::DT_FixByron) << "155901 1600000 0:1,1|1:1,1|2:1,1|3:1,1,19";
    }

    void cardanoLevels()
    {
        QFETCH(QString, token);
        QFETCH(quint64, amount);
        QFETCH(int, delegation);
        QFETCH(QString, expected);
        const QList<fees::Candidate> candidates = fees::sortedCandidates(
            {unspent("B", 0, 3000000, 1), unspent("C", 1, 2000000, 19, "asset1"), unspent("C", 1, 1500000, 1), unspent("A", 0, 900000, 1)}, true);
        QStringList order;
        for (const fees::Candidate &c : candidates)
            order.append(c.txId + QString::number(c.tokens.size()));
        QCOMPARE(order.join(u' '), QStringLiteral("A0 B0 C1"));
        fees::LevelInput in;
        in.walletType = KtInfo::WT_cardano;
        in.amount = KtAmount(amount);
        in.baseFee = KtAmount(std::uint64_t(155381));
        in.rate = KtAmount(std::uint64_t(1024));
        in.token = token;
        in.delegation = KtInfo::DelegationTaskE(delegation);
        in.cardano = true;
        QStringList calls;
        const fees::LevelResult r = fees::feeForLevel(in, candidates, [&](const QList<KtInfo::AddressTypeE> &ins, const QList<KtInfo::AddressTypeE> &outs,
                                                                           const KtAmount &, uint *feeSize) {
            QStringList o;
            for (KtInfo::AddressTypeE t : outs)
                o.append(QString::number(int(t)));
            calls.append(QStringLiteral("%1:%2").arg(ins.size()).arg(o.join(u',')));
            *feeSize = uint(160 + 50 * ins.size() + 70 * outs.size());
            return true;
        });
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(QString::fromStdString(r.fee.value.str()), QString::fromStdString(r.extra.value.str()), calls.join(u'|')),
                 expected);
        QVERIFY(r.fee.isValid());
    }

    // What the nodes of each network take as a replacement: the replaced fee plus their incremental
    // rate (per 1000 vbytes) for the replacement's size, at a rate above the replaced one's;
    // nothing where transactions are not replaceable.
    void leastReplacement_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<quint64>("fee");
        QTest::addColumn<quint64>("size"); // the replaced transaction's
        QTest::addColumn<quint64>("replacement"); // the replacement's size
        QTest::addColumn<QString>("least");
        QTest::newRow("Bitcoin, 225 vB at 1 a vbyte: 225 more") << quint32(KtInfo::WT_bitCoin) << quint64(225) << quint64(225) << quint64(225) << "450";
        QTest::newRow("Bitcoin's test network") << (quint32(KtInfo::WT_bitCoin) | 0x40000000u) << quint64(225) << quint64(225) << quint64(225) << "450";
        QTest::newRow("Litecoin, 226 vB at 40 a vbyte: 226 more") << quint32(KtInfo::WT_liteCoin) << quint64(9040) << quint64(226) << quint64(226)
                                                                  << "9266";
        QTest::newRow("Groestlcoin, 141 vB at 1 a vbyte") << quint32(KtInfo::WT_groestlCoin) << quint64(141) << quint64(141) << quint64(141) << "282";
        QTest::newRow("a larger replacement at 100 a vbyte: above the rate") << quint32(KtInfo::WT_bitCoin) << quint64(22500) << quint64(225)
                                                                             << quint64(374) << "37401";
        QTest::newRow("no size of the replaced one: the incremental rate") << quint32(KtInfo::WT_bitCoin) << quint64(22500) << quint64(0)
                                                                           << quint64(374) << "22874";
        QTest::newRow("Dogecoin, 226 bytes count a kilobyte") << quint32(KtInfo::WT_dogeCoin) << quint64(100000000) << quint64(226) << quint64(226)
                                                              << "100010000";
        QTest::newRow("Dogecoin, 1001 bytes count two") << quint32(KtInfo::WT_dogeCoin) << quint64(100000000) << quint64(1001) << quint64(1001)
                                                        << "100020000";
        QTest::newRow("Bitcoin Cash: not replaceable") << quint32(KtInfo::WT_bitCoinCash) << quint64(225) << quint64(225) << quint64(225) << "none";
        QTest::newRow("Dash: not replaceable") << quint32(KtInfo::WT_dash) << quint64(225) << quint64(225) << quint64(225) << "none";
        QTest::newRow("Ethereum: a rule of its own") << quint32(KtInfo::WT_ethereum) << quint64(225) << quint64(225) << quint64(225) << "none";
    }

    void leastReplacement()
    {
        QFETCH(quint32, type);
        QFETCH(quint64, fee);
        QFETCH(quint64, size);
        QFETCH(quint64, replacement);
        QFETCH(QString, least);
        const std::optional<fees::ReplacementRule> rule = fees::replacementRule(KtInfo::WalletTypeE(type));
        QCOMPARE(rule ? QString::fromStdString(fees::leastReplacementFee(*rule, uint256_t(fee), size, replacement).str()) : QStringLiteral("none"),
                 least);
    }

    // The least replacement of a pending send through the model: the sizes of the replaced send
    // (its change counted where the wallet's outputs show it or the program's record of it tells
    // it) and of the replacement, which spends the replaced one's input and, where that is short
    // of the amount and the fee, the wallet's next output as the speed-up picks it (not the
    // replaced one's change or input, nor an output of another waiting send). Sizes: 10 + 148 per input + 34
    // per output; the payment to a P2WSH address (type 5), the change to the wallet's P2WPKH (4).
    void leastReplacementOfAPendingSend_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<bool>("change"); // the replaced send's change among the wallet's outputs
        QTest::addColumn<quint64>("fee");
        QTest::addColumn<quint64>("amount");
        QTest::addColumn<bool>("typed"); // the library knows the destination's type
        QTest::addColumn<QString>("recorded"); // the program's records of waiting sends: "P1" the replaced
                                               // one (its change), "B" another
        QTest::addColumn<QString>("expected"); // least; sizes asked; their output types
        QTest::newRow("change shown: the same size, 1 a vbyte more")
            << quint32(KtInfo::WT_bitCoin) << "P1" << true << quint64(226) << quint64(50000) << true << ""
            << "452; 1:2:4|1:2:4; 5,4|5,4";
        QTest::newRow("no change shown: above the smaller send's rate")
            << quint32(KtInfo::WT_bitCoin) << "P1" << false << quint64(19200) << quint64(50000) << true << ""
            << "22601; 1:1:4|1:2:4; 5|5,4";
        QTest::newRow("short of amount and fee: the next output joins")
            << quint32(KtInfo::WT_bitCoin) << "P1" << false << quint64(500) << quint64(99500) << true << ""
            << "975; 1:1:4|1:2:4|2:2:4,2; 5|5,4|5,4";
        QTest::newRow("the hash in another case")
            << quint32(KtInfo::WT_bitCoin) << "p1" << true << quint64(226) << quint64(50000) << true << ""
            << "452; 1:2:4|1:2:4; 5,4|5,4";
        QTest::newRow("no such pending send")
            << quint32(KtInfo::WT_bitCoin) << "P2" << true << quint64(226) << quint64(50000) << true << ""
            << "0; ; ";
        QTest::newRow("a destination of no known type")
            << quint32(KtInfo::WT_bitCoin) << "P1" << true << quint64(226) << quint64(50000) << false << ""
            << "0; ; ";
        QTest::newRow("the next output another waiting send's: not joined")
            << quint32(KtInfo::WT_bitCoin) << "P1" << false << quint64(500) << quint64(99500) << true << "B"
            << "726; 1:1:4|1:2:4; 5|5,4";
        QTest::newRow("no change shown, the send's record tells it")
            << quint32(KtInfo::WT_bitCoin) << "P1" << false << quint64(226) << quint64(50000) << true << "P1"
            << "452; 1:2:4|1:2:4; 5,4|5,4";
        QTest::newRow("Bitcoin Cash")
            << quint32(KtInfo::WT_bitCoinCash) << "P1" << true << quint64(226) << quint64(50000) << true << ""
            << "0; ; ";
    }

    void leastReplacementOfAPendingSend()
    {
        QFETCH(quint32, type);
        QFETCH(QString, hash);
        QFETCH(bool, change);
        QFETCH(quint64, fee);
        QFETCH(quint64, amount);
        QFETCH(bool, typed);
        QFETCH(QString, recorded);
        QFETCH(QString, expected);
        const auto t = KtInfo::WalletTypeE(type);
        const QString destination = QStringLiteral("bc1qdestination");
        Program p(types);
        p.wallets.rows = {{t, kOwn, QStringLiteral("own")}};
        script().addressTypes.insert(kOwn, KtInfo::AT_P2WPKH);
        if (typed)
            script().addressTypes.insert(destination, 5);
        // The wallet's outputs as a speed-up asks for them, those of its waiting sends among them.
        QList<KtLib::unspentTxS> outputs{unspent("A", 0, 100000, KtInfo::AT_P2WPKH), unspent("B", 0, 100000, KtInfo::AT_PKH)};
        if (change)
            outputs.prepend(unspent("P1", 1, 49000, KtInfo::AT_P2WPKH));
        emit p.lib.unspentTransactionsFilled(KtInfo::EC_NO_ERROR, t, kOwn, outputs, QString());
        transactionRowS row;
        row.walletType = t;
        row.transactionDirection = KtInfo::TD_Sent;
        row.transactionType = KtInfo::TT_Transfer;
        row.from = kOwn;
        row.to = destination;
        row.hash = QStringLiteral("P1");
        row.allHashes = {row.hash};
        row.fee = fee;
        row.feePrice = 1;
        row.status = KtInfo::TS_Pending;
        txInputS input;
        input.txid = QStringLiteral("A");
        input.amount = uint256_t(100000);
        input.kind = KtInfo::AT_P2WPKH;
        row.inputs = {input};
        p.model->appendRowsForTest({row});
        if (!recorded.isEmpty()) {
            // The program's send: 100000 in, the amount and the fee out, the rest its change.
            StoredTransaction r;
            r.fullType = QStringLiteral("BitCoin1");
            r.from = kOwn;
            r.to = destination;
            r.amount = KtAmount(std::uint64_t(amount));
            r.fee = fee;
            r.status = KtInfo::TS_Pending;
            r.inputs = row.inputs;
            p.model->setPendingTransactionForTest(recorded, r);
        }
        const KtAmount least = p.model->speedupLeastFee(kDevice, t, hash, KtAmount(amount));
        QCOMPARE(QStringLiteral("%1; %2; %3").arg(amountText(QVariant::fromValue(least)), script().sizesAsked.join(u'|'), script().outputsAsked.join(u'|')),
                 expected);
    }

    void cardanoThroughTheModel()
    {
        Program p(types);
        p.setFees(KtInfo::WT_cardano, 44, 44, 44);
        p.setExtraInfo(KtInfo::WT_cardano, 0, 155381);
        emit p.lib.unspentTransactionsFilled(KtInfo::EC_NO_ERROR, KtInfo::WT_cardano, QStringLiteral("addr1own"), {unspent("A", 0, 9000000, 1)}, QString());
        const QVariantMap m = p.model->feeForAmount(kDevice, KtInfo::WT_cardano, QStringLiteral("addr1own"), KtAmount(std::uint64_t(1000000)), KtInfo::DT_None);
        // 44 per 1024 bytes of 160 + 50 + 140 = 350: 15, on the base fee.
        QCOMPARE(levels(m), QStringLiteral("155396 155396 155396 0 1 1600000"));
    }
};

QTEST_GUILESS_MAIN(KtTransactionsFeesTest)
#include "KtTransactionsFees_test.moc"
