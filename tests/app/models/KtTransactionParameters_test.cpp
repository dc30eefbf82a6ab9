// The per-chain transaction-parameter objects: setters that signal only a change, reset, the Solana
// switch to a token transfer, the values a generation chose taken back field by field, and, through
// the bridge with the library's generation swapped, the write-back arriving on the object's thread
// before the answer.

#include "bridge/KtLib.h"
#include "models/KtTransactionParameters.h"

#include <QSignalSpy>
#include <QTest>

#include <cstring>

Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

constexpr quint32 kEthereum = 0x1000000;
constexpr quint32 kSolana = 0x120000;
constexpr quint32 kTron = 0xA0000;
const QString kMint = QStringLiteral("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v");

void noFinish() { }

uint16_t sGenerate(uint8_t, uint32_t, std::vector<uint8_t>* out, const char*, const uint8_t*, uint16_t,
    generateTransactionParameters* p, const exchangeSigInfoS*)
{
    p->evm.nonce = 12;
    p->evm.gasLimit = 99999; // not taken back
    *out = { 0xEE };
    return 0x9000;
}

} // namespace

class KtTransactionParametersTest : public QObject {
    Q_OBJECT

private slots:
    void settersSignalOnlyAChange()
    {
        TPEthereum e;
        QSignalSpy nonce(&e, &TPEthereum::nonceChanged);
        QSignalSpy ticker(&e, &TPEthereum::currencyTickerChanged);
        QSignalSpy call(&e, &TPEthereum::callFunctionChanged);
        e.setNonce(KtAmount(uint64_t(3)));
        e.setNonce(KtAmount(uint64_t(3)));
        QCOMPARE(nonce.count(), 1);
        // Another state is another value, and so are the upper bits.
        KtAmount partial(uint64_t(3));
        partial.state = KtAmount::Partial;
        e.setNonce(partial);
        e.setNonce(KtAmount(uint256_t(1, 0, 0, 3)));
        QCOMPARE(nonce.count(), 3);
        e.setCurrencyTicker("USDT");
        e.setCurrencyTicker("USDT");
        e.setCallFunction(KtInfo::ETHC_Transfer);
        e.setCallFunction(KtInfo::ETHC_Transfer);
        QCOMPARE(ticker.count(), 1);
        QCOMPARE(call.count(), 1);
        // QML writes through the properties.
        QVERIFY(e.setProperty("chainId", 1337));
        QCOMPARE(e.chainId(), 1337);
    }

    void resetEmptiesEverything()
    {
        TPBitcoin b;
        b.setDestination("bc1qdest");
        b.setChangeAddress("bc1qchange");
        b.setAmount(KtAmount(uint64_t(5)));
        b.setFee(KtAmount(uint64_t(6)));
        b.setInputs({ chosenInputS{ "ab", 1, uint256_t(7), "addr", 4 } });
        QSignalSpy fee(&b, &TPBitcoin::feeChanged);
        QSignalSpy destination(&b, &TPBitcoin::destinationChanged);
        b.reset();
        QCOMPARE(b.destination(), QString());
        QCOMPARE(b.changeAddress(), QString());
        QVERIFY(b.amount().isEmpty());
        QVERIFY(b.fee().isEmpty());
        QVERIFY(b.inputs().isEmpty());
        QCOMPARE(fee.count(), 1);
        QCOMPARE(destination.count(), 1);
        b.reset();
        QCOMPARE(fee.count(), 1);

        TPTron t;
        t.setCallFunction(KtInfo::ETHC_Transfer);
        t.reset();
        QCOMPARE(t.callFunction(), KtInfo::ETHC_None);
        QCOMPARE(t.feeLimit(), -1);
        QCOMPARE(t.values().feeLimit, -1);
    }

    void solanaMintSwitchesToATokenTransfer()
    {
        KtTransactionParameters parameters(nullptr);
        TPSolana* s = parameters.solana();
        QSignalSpy type(s, &TPSolana::typeChanged);
        s->setCurrencyAddress(kMint);
        // Only a generation of the family switches.
        parameters.transactionParameters(kEthereum);
        QCOMPARE(type.count(), 0);
        const transactionParametersS p = parameters.transactionParameters(kSolana);
        QCOMPARE(type.count(), 1);
        QCOMPARE(s->type(), KtInfo::SF_TransferToken);
        QCOMPARE(p.solana.type, KtInfo::SF_TransferToken);
        parameters.transactionParameters(kSolana);
        QCOMPARE(type.count(), 1);
        // A zero mint, or none, sends the coin.
        s->setType(KtInfo::SF_Transfer);
        s->setCurrencyAddress(QString(32, QLatin1Char('1')));
        parameters.transactionParameters(kSolana);
        QCOMPARE(s->type(), KtInfo::SF_Transfer);
    }

    void generatedValuesAreTakenFieldByField()
    {
        KtTransactionParameters parameters(nullptr);
        parameters.tron()->setCurrencyTicker("keep");
        parameters.tron()->setRefBlockBytes(5);
        transactionParametersS g = parameters.transactionParameters(kTron);
        g.tron.currencyTicker = "changed";
        g.tron.expiration = KtAmount(uint64_t(600));
        g.tron.refBlockBytes = 5;
        QSignalSpy expiration(parameters.tron(), &TPTron::expirationChanged);
        QSignalSpy bytes(parameters.tron(), &TPTron::refBlockBytesChanged);
        parameters.acceptGeneratedParameters(kTron, g);
        QCOMPARE(parameters.tron()->expiration().low64(), 600u);
        QCOMPARE(parameters.tron()->currencyTicker(), QStringLiteral("keep"));
        QCOMPARE(expiration.count(), 1);
        QCOMPARE(bytes.count(), 0); // equal: no signal
        // Another family's values do not touch the object.
        parameters.acceptGeneratedParameters(kEthereum, g);
        QCOMPARE(expiration.count(), 1);
    }

    void bridgeWritesBackBeforeItAnswers()
    {
        TlApi api;
        api.Finish = noFinish;
        api.GenerateTransaction = sGenerate;
        KtLib lib(api);
        KtTransactionParameters parameters(nullptr);
        parameters.ethereum()->setDestination("0x8ba1f109551bD432803012645Ac136ddd64DBA72");
        parameters.ethereum()->setGasLimit(KtAmount(uint64_t(21000)));
        QStringList order;
        connect(parameters.ethereum(), &TPEthereum::nonceChanged, this, [&] {
            QCOMPARE(QThread::currentThread(), thread());
            order.append("nonce " + QString::number(parameters.ethereum()->nonce().low64()));
        });
        connect(
            &lib, &KtLib::transactionGenerated, this,
            [&](KtInfo::ErrorCodeE err, uchar, KtInfo::WalletTypeE, QByteArray data, QString) {
                order.append(QStringLiteral("answer %1 %2")
                                 .arg(int(err), 0, 16)
                                 .arg(QString::fromLatin1(data.toHex())));
            },
            Qt::QueuedConnection);
        lib.GenerateTransaction(1, KtInfo::WT_ethereum, "0xsender", "", &parameters);
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, QStringList({ "nonce 12", "answer 9000 ee" }));
        QCOMPARE(parameters.ethereum()->gasLimit().low64(), 21000u);
    }
};

QTEST_GUILESS_MAIN(KtTransactionParametersTest)
#include "KtTransactionParameters_test.moc"
