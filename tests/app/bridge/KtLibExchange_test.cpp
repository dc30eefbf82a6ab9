// The exchange and token operations with the library's functions swapped: partner ids in their
// 64-bit form, the offer list grown once, the order id of any length, the registration's order-id
// text and what it answers, the exchange-record cache with its pruning on the cache's clock, the
// token conversion, and the network-status forms and warning lines of each.

#include "BridgeTesting.h"
#include "bridge/AssetIdTexts.h"
#include "bridge/KtLib.h"
#include "types/FullTypeText.h"

#include <QTest>
#include <QThread>

#include <cstring>
#include <mutex>

Q_DECLARE_METATYPE(KtInfo::ErrorCodeE)

namespace {

// ---- scripted library functions ----
std::mutex sentLock;
QStringList sent; // one line per call
QStringList threadNames;
uint16_t answer = 0x9000;

void record(const QString& line)
{
    std::lock_guard l(sentLock);
    sent.append(line);
    threadNames.append(QThread::currentThread()->objectName());
}

QStringList sentLines()
{
    std::lock_guard l(sentLock);
    return sent;
}

QString hex(uint64_t v)
{
    return QString::number(v, 16);
}

void noFinish() {}

// ExchangeDetails: the records to answer (the count needed when the room is smaller).
std::vector<pairExchangeDetailS> detailRecords;
bool detailsGrow = false; // answer 0x6700 when the room is smaller than the records

uint16_t sDetails(const char* from, const char* to, const uint256_t& amount, int32_t type, uint64_t id, uint8_t offer,
    pairExchangeDetailS* out, uint32_t* count)
{
    record(QStringLiteral("Details %1 %2 %3 %4 %5 %6 room %7")
               .arg(QString::fromLatin1(from), QString::fromLatin1(to), QString::fromStdString(amount.str(10)))
               .arg(type)
               .arg(hex(id))
               .arg(int(offer))
               .arg(*count));
    const uint32_t room = *count;
    *count = uint32_t(detailRecords.size());
    if (detailsGrow && room < detailRecords.size())
        return 0x6700;
    std::copy_n(detailRecords.begin(), std::min<size_t>(room, detailRecords.size()), out);
    return answer;
}

// CreateExchangeTransactionID: the id the device answers.
QByteArray orderId;

uint16_t sOrderId(uint8_t device, uint64_t id, const char* from, const char* to, const uint64_t amount[4],
    const char* fromAddress, const char* toAddress, const char* refundAddress, char* out, uint32_t* length)
{
    record(QStringLiteral("Order %1 %2 %3 %4 %5.%6.%7.%8 %9 %10 [%11] room %12")
               .arg(int(device))
               .arg(hex(id), QString::fromLatin1(from), QString::fromLatin1(to))
               .arg(hex(amount[0]), hex(amount[1]), hex(amount[2]), hex(amount[3]))
               .arg(QString::fromLatin1(fromAddress), QString::fromLatin1(toAddress), QString::fromLatin1(refundAddress))
               .arg(*length));
    if (answer != 0x9000)
        return answer;
    const uint32_t room = *length;
    *length = uint32_t(orderId.size());
    if (room < uint32_t(orderId.size()))
        return 0x6700;
    std::memcpy(out, orderId.constData(), size_t(orderId.size()));
    return 0x9000;
}

// CreateExchangeTransaction: what it was given and the record it answers.
exchangeTransactionS created;
QByteArray orderText; // the order-id text it found in the payload block
uint16_t decodeAnswer = 0x9000;
QByteArray decodedText;

uint16_t sCreate(uint64_t id, const char* from, const char* to, const uint256_t& amount, const char* fromAddress,
    const char* toAddress, const char* toExtra, const char* refund, const char* refundExtra, const char* offer,
    const uint256_t& multiplier, exchangeTransactionS* out)
{
    const exchangeSigInfoS& info = out->exchangeSigInfo;
    record(QStringLiteral("Create %1 %2 %3 %4 [%5|%6|%7|%8|%9|%10] %11 block %12 %13 %14")
               .arg(hex(id), QString::fromLatin1(from), QString::fromLatin1(to), QString::fromStdString(amount.str(10)))
               .arg(QString::fromLatin1(fromAddress), QString::fromLatin1(toAddress), QString::fromLatin1(toExtra),
                   QString::fromLatin1(refund), QString::fromLatin1(refundExtra), QString::fromLatin1(offer))
               .arg(QString::fromStdString(multiplier.str(10)))
               .arg(info.sigType)
               .arg(hex(info.sigDestType), QString::fromStdString(info.sigDestMultiplier.str(10))));
    orderText = QByteArray(reinterpret_cast<const char*>(info.sigData), sizeof info.sigData);
    if (answer == 0x9000)
        *out = created;
    return answer;
}

uint16_t sDecode(const exchangeSigInfoS& info, const uint256_t& multiplier, char* out, uint64_t* length)
{
    record(QStringLiteral("Decode %1 %2 room %3")
               .arg(info.sigType)
               .arg(QString::fromStdString(multiplier.str(10)))
               .arg(*length));
    if (decodeAnswer != 0x9000)
        return decodeAnswer;
    const uint64_t room = *length;
    *length = uint64_t(decodedText.size());
    if (room < uint64_t(decodedText.size()))
        return 0x6700;
    std::memcpy(out, decodedText.constData(), size_t(decodedText.size()));
    return 0x9000;
}

std::vector<tokenSearchResultS> tokenRecords;

uint16_t sTokens(const char* key, const tokenSearchFilterS* filter, std::vector<tokenSearchResultS>* out)
{
    record(QStringLiteral("Tokens %1 [%2] [%3] [%4] %5")
               .arg(QString::fromLatin1(key), QString::fromLatin1(filter->contractAddress),
                   QString::fromUtf8(filter->address), QString::fromUtf8(filter->nameContains))
               .arg(int(filter->signedBlob)));
    *out = tokenRecords;
    return answer;
}

TlApi scriptedApi()
{
    TlApi api;
    api.Finish = noFinish;
    api.ExchangeDetails = sDetails;
    api.CreateExchangeTransactionID = sOrderId;
    api.CreateExchangeTransaction = sCreate;
    api.DecodeExchangeInfo = sDecode;
    api.TokenSearch = sTokens;
    return api;
}

// The network-status signals and warning lines in arrival order.
class NetworkAndLog : public QObject {
public:
    explicit NetworkAndLog(KtLib* lib)
    {
        connect(
            lib, &KtLib::networkStatus, this,
            [this](KtInfo::NetworkStatusE status, KtInfo::ErrorCodeE err, QString, KtInfo::WalletTypeE type) {
                lines.append(QStringLiteral("network %1 %2 %3").arg(int(status)).arg(hex(quint32(err)), hex(quint32(type))));
            },
            Qt::QueuedConnection);
        connect(
            lib, &KtLib::logIt, this,
            [this](KtInfo::DebugLevelE level, QString message) {
                lines.append(QStringLiteral("log %1 %2").arg(int(level)).arg(message));
            },
            Qt::QueuedConnection);
    }
    QStringList lines;
};

const QString kOk = QStringLiteral("network 0 9000 ffffffff");

pairExchangeDetailS detail(const std::string& from, const std::string& to, uint64_t toAmount, const char* partner)
{
    pairExchangeDetailS r;
    r.fromCurrency = from;
    r.toCurrency = to;
    r.fromAmount = uint256_t(500);
    r.toAmount = uint256_t(toAmount);
    r.minAmountFrom = uint256_t(10);
    r.maxAmountFrom = uint256_t(1, 0, 0, 0);
    std::memcpy(&r.exchangeId, partner, std::min<size_t>(std::strlen(partner), 8)); // little-endian bytes
    r.nameOrOfferId = "offer-" + std::to_string(toAmount);
    r.txType = 1;
    r.signatureType = 0;
    return r;
}

// A currency as the library names it.
std::string text(const KtInfo::walletTypeWithAddressS& type)
{
    return assetIdText(type);
}

QString libraryId(const KtInfo::walletTypeWithAddressS& type)
{
    return assetIdQString(type);
}

const KtInfo::walletTypeWithAddressS kBtc(KtInfo::WT_bitCoin);
const KtInfo::walletTypeWithAddressS kEth(KtInfo::WT_ethereum);
const KtInfo::walletTypeWithAddressS kXrp(KtInfo::WT_ripple);

KtInfo::cetParametersS exchangeParams(const QString& deviceTxId)
{
    KtInfo::cetParametersS p;
    p.exchangeID = QStringLiteral("CHANGE01");
    p.fromCurrency = kBtc;
    p.toCurrency = kEth;
    p.fromAmount = uint256_t(150000);
    p.fromAddress = QStringLiteral("bc1qfrom");
    p.toAddress = QStringLiteral("0xto");
    p.toExtraId = QString();
    p.refundAddress = QStringLiteral("bc1qrefund");
    p.refundExtraId = QStringLiteral("77");
    p.offerId = QStringLiteral("of-1");
    p.deviceTxId = deviceTxId;
    p.fromMultiplier = uint256_t(100000000);
    p.toMultiplier = uint256_t(1000000000000000000ull);
    return p;
}

// A registration answer of the backend whose exchange id is id.
exchangeTransactionS registration(uint64_t id)
{
    exchangeTransactionS r;
    r.bundleHash = id;
    r.exchangeTxString = "tx-77";
    r.expectedTo = uint256_t(1250000000000000000ull);
    r.depositAddress = "bc1qdeposit";
    r.depositExtraId = "memo-5";
    r.validUntil = 1700000600;
    r.kycRequired = true;
    r.kycAddress = "https://kyc.test/x";
    r.exchangeSigInfo.sigType = EST_changeNow;
    for (size_t i = 0; i < sizeof r.exchangeSigInfo.sigData; ++i)
        r.exchangeSigInfo.sigData[i] = uint8_t(i * 7 + 1);
    r.exchangeSigInfo.sigDestType = KtInfo::WT_ethereum;
    r.exchangeSigInfo.sigDestMultiplier = uint256_t(1000000000000000000ull);
    return r;
}

QString deviceTxIdOfLength(int length)
{
    return QString(length, QLatin1Char('7'));
}

} // namespace

class KtLibExchangeTest : public QObject {
    Q_OBJECT

    KtLib* lib = nullptr;
    QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(10, 0), Qt::UTC);

    // One registration answered with the record of id, at the cache clock's current time.
    KtInfo::ErrorCodeE registerOnce(const KtInfo::cetParametersS& params, KtInfo::fullExchangeTransactionS* answerOut)
    {
        QueuedSignalSpy spy(lib, &KtLib::exchangeTransactionFilled);
        lib->CreateExchangeTransaction(params);
        if (!QTest::qWaitFor([&] { return spy.count() == 1 && lib->runningWorkerCount() == 0; }, 10000))
            return KtInfo::ErrorCodeE(0); // no status the library gives
        if (answerOut)
            *answerOut = spy[0][1].value<KtInfo::fullExchangeTransactionS>();
        return spy[0][0].value<KtInfo::ErrorCodeE>();
    }

private slots:
    void initTestCase()
    {
        lib = new KtLib(scriptedApi());
        lib->exchangeRecords().setClock([this] { return now; });
    }

    void cleanupTestCase()
    {
        QCOMPARE(lib->shutdown(), 0);
        delete lib;
    }

    void init()
    {
        // Every signal of the test before has been emitted before this one's receivers connect.
        QTRY_COMPARE(lib->runningWorkerCount(), 0);
        std::lock_guard l(sentLock);
        sent.clear();
        threadNames.clear();
        answer = 0x9000;
        decodeAnswer = 0x9000;
        decodedText.clear();
        detailRecords.clear();
        detailsGrow = false;
        tokenRecords.clear();
    }

    void partnerIds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sent");
        QTest::newRow("eight") << "CHANGE01" << hex(0x313045474e414843ull);
        QTest::newRow("seven") << "CHANGE0" << "0";
        QTest::newRow("ten") << "CHANGE01XY" << hex(0x313045474e414843ull);
        QTest::newRow("empty") << "" << "0";
    }

    // Ids cross as the little-endian bytes of their first eight characters; an id from the
    // library reads up to its first zero byte.
    void partnerIds()
    {
        QFETCH(QString, id);
        QFETCH(QString, sent);
        pairExchangeDetailS shortId = detail(text(kBtc), text(kEth), 5, "AB");
        shortId.exchangeId |= uint64_t('Z') << 40; // after the zero byte
        detailRecords = { shortId };
        QueuedSignalSpy spy(lib, &KtLib::exchangeDetailsFilled);
        lib->ExchangeDetails({ kBtc }, { kEth }, KtAmount(500), KtInfo::ExchangeOfferTypeE(1), id, true);
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY2(sentLines().value(0).contains(QStringLiteral(" %1 1 room").arg(sent)), qPrintable(sentLines().value(0)));
        const auto details = spy[0][6].value<QList<KtInfo::fullExchangeDetailsS>>();
        QCOMPARE(details.size(), 1);
        QCOMPARE(details[0].exchangeID, QStringLiteral("AB"));
    }

    // 200 records with 0x6700 first: one more call with room for 200; a record whose type text
    // does not parse is left out, the others arrive in the library's order.
    void detailsGrowOnce()
    {
        for (uint64_t i = 0; i < 200; ++i)
            detailRecords.push_back(detail(text(kBtc), i == 57 ? "NotAType" : text(kEth), 1000 + i, "CHANGE01"));
        detailsGrow = true;
        QueuedSignalSpy spy(lib, &KtLib::exchangeDetailsFilled);
        NetworkAndLog network(lib);
        lib->ExchangeDetails({ kBtc }, { kEth, kXrp }, KtAmount(500), KtInfo::ExchangeOfferTypeE(0), "CHANGE01", false);
        QTRY_COMPARE(spy.count(), 1);
        const QString call = QStringLiteral("Details %1 %2,%3 500 0 %4 0 room ")
                                 .arg(libraryId(kBtc), libraryId(kEth), libraryId(kXrp), hex(0x313045474e414843ull));
        QCOMPARE(sentLines(), QStringList({ call + "128", call + "200" }));
        QCOMPARE(threadNames, QStringList({ "ExchangeDetails", "ExchangeDetails" }));
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(spy[0][1].value<QList<KtInfo::walletTypeWithAddressS>>(), QList<KtInfo::walletTypeWithAddressS>({ kBtc }));
        QCOMPARE(spy[0][2].value<QList<KtInfo::walletTypeWithAddressS>>().size(), 2);
        QCOMPARE(spy[0][3].value<KtAmount>(), KtAmount(500));
        QCOMPARE(spy[0][4].toString(), QStringLiteral("CHANGE01"));
        QCOMPARE(spy[0][5].toBool(), false);
        const auto details = spy[0][6].value<QList<KtInfo::fullExchangeDetailsS>>();
        QCOMPARE(details.size(), 199);
        QCOMPARE(details[0].toAmount, uint256_t(1000));
        QCOMPARE(details[57].toAmount, uint256_t(1058));
        QCOMPARE(details[198].toAmount, uint256_t(1199));
        const KtInfo::fullExchangeDetailsS& first = details[0];
        QCOMPARE(first.from, kBtc);
        QCOMPARE(first.to, kEth);
        QCOMPARE(first.fromAmount, uint256_t(500));
        QCOMPARE(first.minAmount, uint256_t(10));
        QCOMPARE(first.maxAmount, uint256_t(1, 0, 0, 0));
        QCOMPARE(first.exchangeID, QStringLiteral("CHANGE01"));
        QCOMPARE(first.offerId, QStringLiteral("offer-1000"));
        QCOMPARE(first.offerType, 1);
        QCOMPARE(first.sigType, 0);
        // The good answer names the network of the currency offered.
        QTRY_COMPARE(network.lines, QStringList({ "network 0 9000 " + hex(KtInfo::WT_bitCoin) }));
    }

    // The library writes a pair's currencies upper-cased: a currency asked about comes back as the
    // caller's record (its contract's case kept), another one is read as an identifier, and a
    // program type text is no currency of the library's.
    void detailsNameTheCallersCurrencies()
    {
        const KtInfo::walletTypeWithAddressS token(KtInfo::WalletTypeE(0x23000000), "0xAbCd");
        const KtInfo::walletTypeWithAddressS custom(KtInfo::WalletTypeE(0x1023000), QString(), "42");
        detailRecords = { detail("BTC", "ETH~ERC20~0XABCD", 1, "CHANGE01"), detail("BTC", "ETHCUSTOM_42", 2, "CHANGE01"),
            detail("btc", "XRP", 3, "CHANGE01"), detail("BTC", "ETH~ERC20~0xEf", 4, "CHANGE01"),
            detail("BTC", fullTypeString(kEth).toStdString(), 5, "CHANGE01"), detail("FIAT~EUR", "BTC", 6, "CHANGE01") };
        QueuedSignalSpy spy(lib, &KtLib::exchangeDetailsFilled);
        lib->ExchangeDetails({ kBtc }, { token, custom }, KtAmount(500), KtInfo::ExchangeOfferTypeE(0), QString(), false);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(sentLines(), QStringList({ "Details BTC ETH~ERC20~0xAbCd,ETHCUSTOM_42 500 0 0 0 room 128" }));
        const auto details = spy[0][6].value<QList<KtInfo::fullExchangeDetailsS>>();
        QCOMPARE(details.size(), 5);
        QCOMPARE(details[0].from, kBtc);
        QCOMPARE(details[0].to, token);
        QCOMPARE(details[1].to, custom);
        QCOMPARE(details[2].from, kBtc);
        QCOMPARE(details[2].to, kXrp);
        QCOMPARE(details[3].to, KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(0x23000000), "0xEf"));
        QCOMPARE(details[4].from, KtInfo::walletTypeWithAddressS(KtInfo::WalletTypeE(int(quint32(KtInfo::BT_fiat) | quint32(KtInfo::FT_Euro)))));
        QCOMPARE(details[4].toAmount, uint256_t(6));
    }

    void detailsStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("noFrom");
        QTest::addColumn<int>("delivered");
        QTest::addColumn<QStringList>("ending");
        const QString btc = fullTypeString(kBtc), eth = fullTypeString(kEth);
        QTest::newRow("rate limited") << 0x91CA << false << 2 << QStringList({ "network 0 9000 " + hex(KtInfo::WT_bitCoin) });
        QTest::newRow("bad reply") << 0x6602 << false << 0
                                   << QStringList({ "network 2 6602 " + hex(KtInfo::WT_bitCoin),
                                          "log 2 Exchange details failed with error 6602 for " + btc + " to " + eth });
        QTest::newRow("no from") << 0x6AF0 << true << 0
                                 << QStringList({ "network 2 6af0 ffffffff",
                                        "log 2 Exchange details failed with error 6af0 for  to " + eth });
    }

    void detailsStatuses()
    {
        QFETCH(int, status);
        QFETCH(bool, noFrom);
        QFETCH(int, delivered);
        QFETCH(QStringList, ending);
        detailRecords = { detail(text(kBtc), text(kEth), 1, "CHANGE01"), detail(text(kBtc), text(kEth), 2, "CHGNOW01") };
        answer = uint16_t(status);
        QueuedSignalSpy spy(lib, &KtLib::exchangeDetailsFilled);
        NetworkAndLog network(lib);
        lib->ExchangeDetails(noFrom ? QList<KtInfo::walletTypeWithAddressS>() : QList<KtInfo::walletTypeWithAddressS>{ kBtc },
            { kEth }, KtAmount(1), KtInfo::ExchangeOfferTypeE(0), QString(), false);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(int(spy[0][0].value<KtInfo::ErrorCodeE>()), status);
        QCOMPARE(spy[0][6].value<QList<KtInfo::fullExchangeDetailsS>>().size(), delivered);
        QTRY_COMPARE(network.lines, ending);
    }

    // An id longer than the first room comes whole after the second call; the amount crosses as
    // four words, least significant first. A worker thread's call writes nothing; nothing is
    // emitted for a failure either, which only the empty id tells.
    void orderIdOfAnyLength()
    {
        orderId = QByteArray(300, 'f') + "01";
        NetworkAndLog network(lib);
        QString id;
        QThread* worker = QThread::create([&] {
            id = lib->CreateExchangeTransactionID(7, "CHGNOW01XY", kBtc, kEth,
                KtAmount(uint256_t(0x4, 0x3, 0x2, 0x1)), "bc1qfrom", "0xto");
        });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(id, QString::fromLatin1(orderId));
        const QString call = QStringLiteral("Order 7 %1 %2 %3 1.2.3.4 bc1qfrom 0xto [] room ")
                                 .arg(hex(0x3130574f4e474843ull), libraryId(kBtc), libraryId(kEth));
        QCOMPARE(sentLines(), QStringList({ call + "256", call + "302" }));

        answer = 0x6985;
        worker = QThread::create([&] { id = lib->CreateExchangeTransactionID(7, "CHGNOW01", kBtc, kEth, KtAmount(1), "a", "b", "c"); });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(id.isEmpty());
        QTest::qWait(50);
        QVERIFY(network.lines.isEmpty());
    }

    // The call waits for the user on the device: on the GUI thread it still answers, and warns.
    void orderIdOnTheGuiThreadWarns()
    {
        orderId = "a1b2";
        NetworkAndLog network(lib);
        QCOMPARE(lib->CreateExchangeTransactionID(1, "CHANGE01", kBtc, kEth, KtAmount(5), "f", "t"), QStringLiteral("a1b2"));
        QTRY_COMPARE(network.lines.size(), 1);
        QVERIFY2(network.lines[0].startsWith("log 2 CreateExchangeTransactionID called on the GUI thread"),
            qPrintable(network.lines[0]));
    }

    // The registration hands the device's order id as one JSON member (quote and backslash
    // escaped), fills the answer, decodes the payload with the sent currency's multiplier and
    // keeps the payload block under the new exchange transaction id.
    void registrationAndCacheEntry()
    {
        created = registration(0x1122334455667788ull);
        QStringList parts;
        for (int i = 0; i < 13; ++i)
            parts.append(QStringLiteral("part%1").arg(i));
        parts[6] = "btc";
        parts[7] = "eth";
        parts[9] = QString(); // empty parts are kept
        decodedText = parts.join(";;").toLatin1();
        NetworkAndLog network(lib);
        const KtInfo::cetParametersS params = exchangeParams(QStringLiteral("d\"x\\1"));
        KtInfo::fullExchangeTransactionS reply;
        QCOMPARE(registerOnce(params, &reply), KtInfo::EC_NO_ERROR);

        QCOMPARE(sentLines().size(), 2);
        QCOMPARE(sentLines()[0],
            QStringLiteral("Create %1 %2 %3 150000 [bc1qfrom|0xto||bc1qrefund|77|of-1] 1000000000000000000 block 4 "
                           "ffffffff 1")
                .arg(hex(0x313045474e414843ull), libraryId(kBtc), libraryId(kEth)));
        QCOMPARE(sentLines()[1], QStringLiteral("Decode 1 100000000 room 1024"));
        QCOMPARE(threadNames, QStringList({ "CreateExchangeTransaction", "CreateExchangeTransaction" }));
        const QByteArray expectedOrder = "{ \"deviceTxId\": \"d\\\"x\\\\1\" }";
        QCOMPARE(orderText.left(expectedOrder.size()), expectedOrder);
        QCOMPARE(orderText.mid(expectedOrder.size()), QByteArray(512 - expectedOrder.size(), '\0'));

        QCOMPARE(reply.exchangeID, params.exchangeID);
        QCOMPARE(reply.deviceTxId, params.deviceTxId);
        QCOMPARE(reply.refundExtraId, params.refundExtraId);
        QCOMPARE(reply.toMultiplier, params.toMultiplier);
        QCOMPARE(reply.exchangeTransactionID, quint64(0x1122334455667788ull));
        QCOMPARE(reply.exchangeTxString, QStringLiteral("tx-77"));
        QCOMPARE(reply.expectedTo, uint256_t(1250000000000000000ull));
        QCOMPARE(reply.destinationAddress, QStringLiteral("bc1qdeposit"));
        QCOMPARE(reply.destinationExtraId, QStringLiteral("memo-5"));
        QCOMPARE(reply.validUntil, QDateTime::fromSecsSinceEpoch(1700000600, Qt::UTC));
        QCOMPARE(reply.kycRequired, true);
        QCOMPARE(reply.kycAddress, QStringLiteral("https://kyc.test/x"));
        QCOMPARE(reply.fromTypeExchange, QStringLiteral("btc"));
        QCOMPARE(reply.toTypeExchange, QStringLiteral("eth"));

        exchangeRecordS entry;
        QVERIFY(lib->exchangeRecords().find(0x1122334455667788ull, &entry));
        QCOMPARE(entry.created, now);
        QCOMPARE(entry.sigType, int(EST_changeNow));
        QCOMPARE(entry.payload,
            QByteArray(reinterpret_cast<const char*>(created.exchangeSigInfo.sigData), 512));
        QCOMPARE(entry.destType, int(KtInfo::WT_ethereum));
        QCOMPARE(entry.destMultiplier, uint256_t(1000000000000000000ull));
        QCOMPARE(entry.decoded, parts);
        // The good answer names the network of the currency paid in.
        QTRY_COMPARE(network.lines, QStringList({ "network 0 9000 " + hex(KtInfo::WT_bitCoin) }));
        lib->exchangeRecords().remove(0x1122334455667788ull);
    }

    // A decoded text longer than the first room is read after a second call.
    void longDecodedText()
    {
        created = registration(0x42);
        decodedText = QByteArray(1500, 'x') + ";;b";
        QCOMPARE(registerOnce(exchangeParams("id"), nullptr), KtInfo::EC_NO_ERROR);
        QCOMPARE(sentLines().mid(1), QStringList({ "Decode 1 100000000 room 1024", "Decode 1 100000000 room 1503" }));
        exchangeRecordS entry;
        QVERIFY(lib->exchangeRecords().find(0x42, &entry));
        QCOMPARE(entry.decoded, QStringList({ QString(1500, QLatin1Char('x')), "b" }));
        lib->exchangeRecords().remove(0x42);
    }

    void orderIdLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        // The text around the id takes 20 bytes; the block holds 512 with the terminating zero.
        QTest::newRow("longest") << 491 << true;
        QTest::newRow("one more") << 492 << false;
        QTest::newRow("far over") << 5000 << false;
    }

    // An order-id text that would not fit the block is refused whole, never cut into broken JSON:
    // no library call, 0x6AF0 through the usual ending, no cache entry.
    void orderIdLength()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        created = registration(0x77);
        NetworkAndLog network(lib);
        KtInfo::fullExchangeTransactionS reply;
        const KtInfo::ErrorCodeE err = registerOnce(exchangeParams(deviceTxIdOfLength(length)), &reply);
        exchangeRecordS entry;
        QCOMPARE(lib->exchangeRecords().find(0x77, &entry), accepted);
        if (accepted) {
            QCOMPARE(err, KtInfo::EC_NO_ERROR);
            QCOMPARE(orderText.indexOf('\0'), 511);
            lib->exchangeRecords().remove(0x77);
            return;
        }
        QCOMPARE(err, KtInfo::EC_WRONG_PARAMETER_VALUE);
        QVERIFY(sentLines().isEmpty());
        QCOMPARE(reply.deviceTxId.size(), length);
        QCOMPARE(reply.exchangeTransactionID, quint64(0));
        QTRY_COMPARE(network.lines,
            QStringList({ "network 2 6af0 " + hex(KtInfo::WT_bitCoin),
                "log 2 Create exchange transaction failed for " + fullTypeString(kBtc) + " " + fullTypeString(kEth) }));
    }

    // A refused registration echoes the parameters with the created fields empty and keeps
    // nothing; a payload that does not decode still leaves its entry, without parts.
    void failedRegistrationAndUndecodedPayload()
    {
        created = registration(0x99);
        answer = 0x9D1A;
        KtInfo::fullExchangeTransactionS reply;
        QCOMPARE(int(registerOnce(exchangeParams("abc"), &reply)), 0x9D1A);
        QCOMPARE(sentLines().size(), 1); // no decoding
        QCOMPARE(reply.offerId, QStringLiteral("of-1"));
        QCOMPARE(reply.exchangeTransactionID, quint64(0));
        QVERIFY(reply.exchangeTxString.isEmpty());
        QCOMPARE(reply.expectedTo, uint256_t(0));
        QVERIFY(!reply.validUntil.isValid());
        QCOMPARE(reply.kycRequired, false);
        QCOMPARE(lib->exchangeRecords().size(), 0);

        answer = 0x9000;
        decodeAnswer = 0x9D1A;
        QCOMPARE(registerOnce(exchangeParams("abc"), &reply), KtInfo::EC_NO_ERROR);
        QCOMPARE(reply.exchangeTransactionID, quint64(0x99));
        QVERIFY(reply.fromTypeExchange.isEmpty());
        QVERIFY(reply.toTypeExchange.isEmpty());
        exchangeRecordS entry;
        QVERIFY(lib->exchangeRecords().find(0x99, &entry));
        QVERIFY(entry.decoded.isEmpty());
        QCOMPARE(entry.payload.size(), 512);
        lib->exchangeRecords().remove(0x99);
    }

    // A registration prunes the entries created more than 300 s before it (on the cache's clock)
    // before it stores its own; a link partner's answer without an id stores nothing.
    void pruningAndIdZero()
    {
        const QDateTime start = now;
        decodedText = "a;;b";
        created = registration(1);
        QCOMPARE(registerOnce(exchangeParams("one"), nullptr), KtInfo::EC_NO_ERROR);
        now = start.addSecs(100);
        created = registration(2);
        QCOMPARE(registerOnce(exchangeParams("two"), nullptr), KtInfo::EC_NO_ERROR);
        QCOMPARE(lib->exchangeRecords().size(), 2);

        now = start.addSecs(400); // the first is 400 s old, the second exactly 300 s
        created = registration(3);
        QCOMPARE(registerOnce(exchangeParams("three"), nullptr), KtInfo::EC_NO_ERROR);
        exchangeRecordS entry;
        QVERIFY(!lib->exchangeRecords().find(1, &entry));
        QVERIFY(lib->exchangeRecords().find(2, &entry));
        QVERIFY(lib->exchangeRecords().find(3, &entry));
        QCOMPARE(entry.created, now);

        now = start.addSecs(400 + 360); // six minutes later
        created = registration(0);
        QCOMPARE(registerOnce(exchangeParams("link"), nullptr), KtInfo::EC_NO_ERROR);
        QCOMPARE(lib->exchangeRecords().size(), 0);
        now = start;
    }

    // Tokens: the kind's identifier, the query texts, the conversion (a Solana-family token of type
    // 3 is not supported, every other is). A contract comes bare (the searched kind's) or as a
    // whole identifier; records whose text names no token (a program type text, an unknown
    // identifier, none) are left out.
    void tokenSearch()
    {
        const KtInfo::walletTypeWithAddressS solToken(KtInfo::WalletTypeE(int(quint32(KtInfo::CCT_Spl) | quint32(KtInfo::WT_solana))), "MintA");
        const KtInfo::walletTypeWithAddressS ethToken(KtInfo::WalletTypeE(int(quint32(KtInfo::CCT_Erc20) | quint32(KtInfo::WT_ethereum))), "0xC0");
        auto token = [](const KtInfo::walletTypeWithAddressS& type, uint32_t kind, const char* transfer) {
            tokenSearchResultS r;
            r.contractAddress = text(type);
            r.name = "\xc5\xbd" "eton";
            r.shortName = "ZT";
            r.decimals = 9;
            r.isDeprecated = kind == 1;
            r.type = kind;
            r.canTransferTo = transfer;
            return r;
        };
        tokenSearchResultS unknown = token(solToken, 3, "");
        unknown.contractAddress = "NoSuchType~SPL~x";
        tokenSearchResultS programText = token(solToken, 3, "");
        programText.contractAddress = fullTypeString(solToken).toStdString();
        tokenSearchResultS bare = token(solToken, 3, "a,,b,");
        bare.contractAddress = "MintA"; // the chain's own answer names the mint alone
        tokenSearchResultS testnet = token(solToken, 3, "");
        testnet.contractAddress = "SOL-T~SPL~MintT"; // an identifier, but of no token the program has
        tokenRecords = { bare, token(solToken, 1, ""), unknown, token(ethToken, 3, "c"), programText, testnet,
            tokenSearchResultS() };
        const KtInfo::fullCustomTypeS type{ KtInfo::WT_solana, KtInfo::CCT_Spl, QString() };
        QueuedSignalSpy spy(lib, &KtLib::tokenSearchFilled);
        NetworkAndLog network(lib);
        lib->TokenSearch(type, { "MintA", "MintB" }, { "holder\xc3\xa9" }, QStringLiteral("\u017Ee"), true);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(sentLines(), QStringList({ "Tokens SOL~SPL [MintA,MintB] [holder\u00e9] [\u017Ee] 0" }));
        QCOMPARE(threadNames, QStringList({ "TokenSearch" }));
        QCOMPARE(spy[0][0].value<KtInfo::ErrorCodeE>(), KtInfo::EC_NO_ERROR);
        QCOMPARE(spy[0][1].value<KtInfo::fullCustomTypeS>(), type);
        QCOMPARE(spy[0][3].toBool(), true);
        const QVariantList tokens = spy[0][2].toList();
        QCOMPARE(tokens.size(), 3);
        const QVariantMap first = tokens[0].toMap();
        QCOMPARE(first.keys(),
            QStringList({ "canTransferTo", "contractAddress", "decimals", "isDeprecated", "name", "shortName",
                "supported", "type" }));
        QCOMPARE(first["contractAddress"].toString(), QStringLiteral("MintA"));
        QCOMPARE(first["name"].toString(), QStringLiteral("\u017Deton"));
        QCOMPARE(first["shortName"].toString(), QStringLiteral("ZT"));
        QCOMPARE(first["decimals"].toUInt(), 9u);
        QCOMPARE(first["isDeprecated"].toBool(), false);
        QCOMPARE(first["type"].toInt(), 3);
        QCOMPARE(first["supported"].toBool(), false);
        QCOMPARE(first["canTransferTo"].toStringList(), QStringList({ "a", "b" }));
        QCOMPARE(tokens[1].toMap()["supported"].toBool(), true);
        QCOMPARE(tokens[1].toMap()["isDeprecated"].toBool(), true);
        QCOMPARE(tokens[1].toMap()["canTransferTo"].toStringList(), QStringList());
        QCOMPARE(tokens[2].toMap()["contractAddress"].toString(), QStringLiteral("0xC0"));
        QCOMPARE(tokens[2].toMap()["supported"].toBool(), true);
        QTRY_COMPARE(network.lines, QStringList({ kOk }));
    }

    void tokenSearchStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("networkFailure");
        QTest::newRow("no service") << 0x9789 << true;
        QTest::newRow("bad reply") << 0x6602 << true;
        QTest::newRow("bad argument") << 0x6AF0 << false;
    }

    // Only an unreachable service or an unusable reply is a network failure; any other error
    // leaves the list empty and the status tells the caller.
    void tokenSearchStatuses()
    {
        QFETCH(int, status);
        QFETCH(bool, networkFailure);
        tokenRecords = { tokenSearchResultS() };
        answer = uint16_t(status);
        const KtInfo::fullCustomTypeS type{ KtInfo::WT_ethereum, KtInfo::CCT_Erc20, QString() };
        QueuedSignalSpy spy(lib, &KtLib::tokenSearchFilled);
        NetworkAndLog network(lib);
        lib->TokenSearch(type, { "0xA", "0xB" }, { "0xH" }, "usd", false);
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(int(spy[0][0].value<KtInfo::ErrorCodeE>()), status);
        QVERIFY(spy[0][2].toList().isEmpty());
        const QString key = QString::fromStdString(typeKeyString(quint32(KtInfo::WT_ethereum) | quint32(KtInfo::CCT_Erc20), ""));
        QTRY_COMPARE(network.lines,
            networkFailure ? QStringList({ "network 2 " + hex(quint32(status)) + " ffffffff",
                                 "log 2 Token search failed for " + key + " : 0xA,0xB - 0xH : usd" })
                           : QStringList({ kOk }));
    }

    // Once the bridge is finishing, the launches do nothing.
    void nothingOnceFinishing()
    {
        auto* other = new KtLib(scriptedApi());
        QCOMPARE(other->shutdown(), 0);
        QueuedSignalSpy details(other, &KtLib::exchangeDetailsFilled);
        QueuedSignalSpy registered(other, &KtLib::exchangeTransactionFilled);
        QueuedSignalSpy tokens(other, &KtLib::tokenSearchFilled);
        other->ExchangeDetails({ kBtc }, { kEth }, KtAmount(1), KtInfo::ExchangeOfferTypeE(0), QString(), false);
        other->CreateExchangeTransaction(exchangeParams("x"));
        other->TokenSearch({ KtInfo::WT_ethereum, KtInfo::CCT_Erc20, QString() }, {}, {}, QString(), false);
        QTest::qWait(100);
        QCOMPARE(details.count() + registered.count() + tokens.count(), 0);
        QVERIFY(sentLines().isEmpty());
        delete other;
    }
};

QTEST_GUILESS_MAIN(KtLibExchangeTest)
#include "KtLibExchange_test.moc"
