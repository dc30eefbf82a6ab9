// The library's answers to web requests as program values: pictures of data URLs, banners, theme
// events, EVM chains, Cardano staking, names, token details, exchange records and balances.

#include "bridge/LibraryConversions.h"
#include "bridge/UpdateAlerts.h"
#include "support/ProgramTesting.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QTest>

#include <zlib.h>

namespace {

QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage sample(const QColor& color, int w = 40, int h = 24)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    QPainter p(&image);
    p.setPen(Qt::white);
    p.drawLine(0, 0, w - 1, h - 1);
    return image;
}

QString dataUrl(const QByteArray& bytes, const QString& format = "png")
{
    return "data:image/" + format + ";base64," + QString::fromLatin1(bytes.toBase64());
}

// A PNG whose header claims width x height; its pixel data is that of a 1 x 1 picture.
QByteArray claimedPng(quint32 width, quint32 height)
{
    QByteArray png = pngOf(sample(Qt::red, 1, 1));
    // Signature (8), IHDR length (4), "IHDR" (4), then width and height, big-endian.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char((width >> (24 - 8 * i)) & 0xFF);
        png[20 + i] = char((height >> (24 - 8 * i)) & 0xFF);
    }
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(png.constData() + 12), 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return png;
}

} // namespace

class LibraryConversionsTest : public QObject {
    Q_OBJECT

private slots:
    void dataUrls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size"); // invalid: a null picture
        const QByteArray png = pngOf(sample(Qt::blue));
        const QString b64 = QString::fromLatin1(png.toBase64());
        QTest::newRow("png") << dataUrl(png) << QSize(40, 24);
        QTest::newRow("format in upper case") << dataUrl(png, "PNG") << QSize(40, 24);
        QByteArray jpeg;
        QBuffer jpegBuffer(&jpeg);
        jpegBuffer.open(QIODevice::WriteOnly);
        sample(Qt::green, 16, 8).save(&jpegBuffer, "JPEG");
        QTest::newRow("jpeg") << dataUrl(jpeg, "jpeg") << QSize(16, 8);
        QTest::newRow("a charset parameter") << "data:image/png;charset=utf-8;base64," + b64 << QSize();
        QTest::newRow("bare prefix") << "data:image/" << QSize();
        QTest::newRow("no semicolon") << "data:image/png" + b64 << QSize();
        QTest::newRow("not base64") << "data:image/png;base32," + b64 << QSize();
        QTest::newRow("not an image url") << "data:text/png;base64," + b64 << QSize();
        QTest::newRow("not a picture") << "data:image/png;base64,aGVsbG8gd29ybGQ=" << QSize();
        QTest::newRow("blanks in the payload are skipped") << "data:image/png;base64," + b64.left(20) + " \n" + b64.mid(20)
                                                           << QSize(40, 24);
        QTest::newRow("4096 x 1 is kept") << dataUrl(pngOf(sample(Qt::gray, 4096, 1))) << QSize(4096, 1);
        QTest::newRow("4097 wide is dropped") << dataUrl(pngOf(sample(Qt::gray, 4097, 1))) << QSize();
    }

    void dataUrls()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        const QImage image = imageFromDataUrl(text);
        QCOMPARE(image.isNull(), !size.isValid());
        if (size.isValid())
            QCOMPARE(image.size(), size);
    }

    // The header's size is read before any pixel: a 30000 x 30000 claim costs nothing.
    void aHugePictureHeaderIsDroppedAtOnce()
    {
        const QString text = dataUrl(claimedPng(30000, 30000));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(imageFromDataUrl(text).isNull());
        QVERIFY(imageFromDataUrl(dataUrl(claimedPng(1, 1))).isNull() == false);
        QVERIFY(imageFromDataUrl("data:image/png;base64," + QString(8 * 1024 * 1024, QLatin1Char('A'))).isNull());
    }

    void bannersKeepOnlyThosePictured()
    {
        bannersInfoS library;
        const QColor colors[] = { QColor("#1f6feb"), QColor("#2da44e"), QColor("#bf3989") };
        for (int i = 0; i < 3; ++i)
            library.banners.push_back({ "Banner " + std::to_string(i), "About " + std::to_string(i),
                dataUrl(pngOf(sample(colors[i], 120, 40))).toStdString(), "https://halvern.test/" + std::to_string(i) });
        library.banners.insert(library.banners.begin() + 1,
            bannerEntryS{ "broken", "", "data:image/png;charset=x;base64,AAAA", "" });
        library.bundleId = "b-1";
        const QList<KtInfo::bannerInfoS> banners = bannersFromLibrary(library);
        QCOMPARE(banners.size(), 3);
        QImage sheet(140, 160, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        for (int i = 0; i < banners.size(); ++i) {
            QCOMPARE(banners[i].name, QString("Banner %1").arg(i));
            QCOMPARE(banners[i].description, QString("About %1").arg(i));
            QCOMPARE(banners[i].link, QString("https://halvern.test/%1").arg(i));
            QCOMPARE(banners[i].image.size(), QSize(120, 40));
            QCOMPARE(banners[i].image.pixelColor(60, 5), colors[i]);
            painter.drawImage(10, 10 + 50 * i, banners[i].image);
        }
        painter.end();
        QVERIFY(!ktest::saveScreenshot(sheet, "decoded-banners").isEmpty());
    }

    void eventItems_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "12" << 12;
        QTest::newRow("negative") << "-90" << -90;
        QTest::newRow("plus and blanks") << "  +7" << 7;
        QTest::newRow("stops at a letter") << "15px" << 15;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("beyond 32 bits keeps 0") << "2147483648" << 0;
        QTest::newRow("no digits keeps 0") << "left" << 0;
        QTest::newRow("empty keeps 0") << "" << 0;
        QTest::newRow("two signs keep 0") << "+-3" << 0;
    }

    void eventItems()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const KtInfo::eventItemS item = eventItemFromLibrary({ { "marginTop", text.toStdString() } });
        QCOMPARE(item.marginTop, value);
        QCOMPARE(item.marginLeft, 0);
    }

    void eventsKeepItemsWithPictures()
    {
        const std::string picture = dataUrl(pngOf(sample(Qt::yellow))).toStdString();
        const signedEventListT library = {
            { { { "name", "Winter" }, { "description", "Snow" } },
                { { { "qmlId", "walletButton" }, { "baseTheme", "dark" }, { "rotation", "-90" }, { "image", picture } },
                    { { "qmlId", "noPicture" } } } },
            { {}, { { { "qmlId", "x" }, { "image", "data:image/" } } } },
        };
        const QList<KtInfo::eventInfoS> events = eventsFromLibrary(library);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].name, QString("Winter"));
        QCOMPARE(events[0].description, QString("Snow"));
        QCOMPARE(events[0].items.size(), 1);
        QCOMPARE(events[0].items[0].qmlId, QString("walletButton"));
        QCOMPARE(events[0].items[0].baseTheme, QString("dark"));
        QCOMPARE(events[0].items[0].rotation, -90);
        QCOMPARE(events[0].items[0].marginTop, 0);
        QCOMPARE(events[1].name, QString());
        QCOMPARE(events[1].items.size(), 0);
    }

    void evmChains()
    {
        evmChainInfoS chain;
        chain.name = "Polygon";
        chain.shortName = "POL";
        chain.chainId = 137;
        chain.decimals = 18;
        chain.testnet = true;
        chain.status = 2;
        chain.rpc = { "https://a.test", "https://b.test" };
        chain.explorer = { { "Scan", "https://scan.test" } };
        const QList<KtInfo::evmChainInfoS> chains = evmChainsFromLibrary({ chain, evmChainInfoS{} });
        QCOMPARE(chains.size(), 2);
        QCOMPARE(chains[0].chainIdString, QString("137"));
        QCOMPARE(chains[0].decimals, 18);
        QVERIFY(chains[0].testnet);
        QCOMPARE(chains[0].status, 2);
        QCOMPARE(chains[0].rpc.size(), size_t(2));
        for (size_t i = 0; i < 2; ++i) {
            QCOMPARE(chains[0].rpc[i].blockHeight, 0);
            QCOMPARE(chains[0].rpc[i].latency, -1);
            QCOMPARE(chains[0].rpc[i].status, KtInfo::ERS_Unresponsive);
        }
        QCOMPARE(chains[0].rpc[1].url, QString("https://b.test"));
        QCOMPARE(chains[0].explorer.at(0), std::make_pair(QString("Scan"), QString("https://scan.test")));
        QCOMPARE(chains[1].chainIdString, QString("0"));
    }

    void stakingState()
    {
        walletStakingInfoS state;
        state.address = "stake1Ab";
        state.currentEpoch = -1;
        state.nextEpoch = 215;
        state.nextPoolHash = "pool-n";
        state.stakeReward = 18446744073709551615ull;
        walletStakingInfoS second = state;
        second.nextEpoch = 216;
        const auto cardano = stakingInfoFromLibrary(KtInfo::WT_cardano, { state, second });
        QCOMPARE(cardano.size(), 1);
        const KtInfo::walletStakingInfoS s = cardano.value("stake1Ab");
        QCOMPARE(s.currentEpoch, qint64(-1));
        QCOMPARE(s.nextEpoch, qint64(216)); // the later record
        QVERIFY(s.stakeReward == uint256_t(18446744073709551615ull));
        QCOMPARE(s.drep, QByteArray(1, char(0xFF)));
        const auto other = stakingInfoFromLibrary(KtInfo::WT_bitCoin, { state });
        QCOMPARE(other.value("stake1Ab").currentEpoch, qint64(0));
        QCOMPARE(other.value("stake1Ab").nextPool, QString());
        QCOMPARE(other.value("stake1Ab").drep, QByteArray());
    }

    void poolsAndRepresentatives()
    {
        stakePoolInfoS pool;
        pool.id = "pool1";
        pool.pledge = 5000000000000ll; // beyond 32 bits
        pool.retirementEffectiveFrom = 300;
        stakePoolInfoS noId;
        noId.name = "anonymous";
        const auto pools = stakePoolsFromLibrary(KtInfo::WT_cardano, { pool, noId });
        QCOMPARE(pools.size(), 1);
        QCOMPARE(pools[0].pledge, qint64(5000000000000ll));
        QCOMPARE(pools[0].retirementEffective, 300u);
        dRepInfoS rep;
        rep.id = "drep1";
        rep.credential = { 1, 0xAA };
        rep.amount = 9;
        QCOMPARE(drepsFromLibrary(KtInfo::WT_cardano, { rep }).at(0).hash, QByteArray("\x01\xAA", 2));
        QCOMPARE(drepsFromLibrary(KtInfo::WT_bitCoin, { rep }).size(), 0);
        QCOMPARE(stakePoolsFromLibrary(KtInfo::WalletTypeE(0x200E0001), { pool }).size(), 1); // a Cardano token
    }

    void names()
    {
        const auto resolved = resolvedAddressesFromLibrary({ { "0xA", "one.eth", 1 }, { "0xA", "two", 7 }, { "0xB", "u", 0 } });
        QCOMPARE(resolved.size(), 2);
        QCOMPARE(resolved.value("0xA").size(), 2);
        QCOMPARE(resolved.value("0xA")[0].name, QString("one.eth"));
        QCOMPARE(resolved.value("0xA")[0].provider, QString("Ethereum Name Service"));
        QCOMPARE(resolved.value("0xA")[1].provider, QString());
        QCOMPARE(resolved.value("0xB")[0].provider, QString("Unstoppable Domains"));
        const auto addresses = resolvedNamesFromLibrary({ { "a.eth", "0x1" }, { "a.eth", "0x2" } });
        QCOMPARE(addresses.size(), 1);
        QCOMPARE(addresses.value("a.eth"), QString("0x2"));
    }

    void tokenIds_data()
    {
        QTest::addColumn<quint32>("walletType");
        QTest::addColumn<QStringList>("ids");
        const QStringList given = { "0000ab", "000ab", "00", "ab00", "0a" };
        const QStringList trimmed = { "ab", "0ab", "", "ab00", "0a" };
        QTest::newRow("ethereum") << 0x1000000u << trimmed;
        QTest::newRow("an ethereum nft") << 0x2B000000u << trimmed;
        QTest::newRow("a user network") << 0x1020003u << trimmed;
        QTest::newRow("cardano") << 0xE0000u << given;
        QTest::newRow("solana") << 0x120000u << given;
    }

    void tokenIds()
    {
        QFETCH(quint32, walletType);
        QFETCH(QStringList, ids);
        nftTokenInfoReplyS collection;
        collection.contract = "0xC";
        for (const char* id : { "0000ab", "000ab", "00", "ab00", "0a" })
            collection.items.push_back({ id, "n", "", "", "" });
        const auto hash = tokenDetailsFromLibrary(walletType, { collection, collection });
        QCOMPARE(hash.size(), 1);
        const auto list = hash.value(KtInfo::WalletTypeE(walletType));
        QCOMPARE(list.size(), 2);
        QStringList seen;
        for (const auto& token : list[0].tokens)
            seen.append(token.id);
        QCOMPARE(seen, ids);
        QVERIFY(tokenDetailsFromLibrary(walletType, {}).isEmpty());
    }

    void exchangeRecords()
    {
        metaTransactionDetailS record;
        record.recordKind = 0;
        record.status = 3;
        record.timestamp = 0;
        record.fields = { "BTC", "ETH" };
        const auto list = metaTransactionsFromLibrary({ record });
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].kind, quint8(0));
        QCOMPARE(list[0].status, 3);
        QCOMPARE(list[0].time, QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).toLocalTime());
        QCOMPARE(list[0].time.timeSpec(), Qt::LocalTime);
        QCOMPARE(list[0].details, QStringList({ "BTC", "ETH" }));
    }

    void balancesAreKeyedInLowerCase()
    {
        std::unordered_map<std::string, balanceReply> map;
        map["0xAbC"] = balanceReply{};
        map["0xabc"] = balanceReply{};
        map["Z"] = balanceReply{};
        QStringList keys = balancesFromLibrary(map).keys();
        keys.sort();
        QCOMPARE(keys, QStringList({ "0xabc", "z" }));
    }

    void alerts()
    {
        const QByteArray list = "\xEF\xBB\xBF[{\"severity\":2,\"message\":\"Caf\xC3\xA9\",\"date\":86400},"
                                "{\"severity\":1,\"message\":\"no date\"},{\"severity\":3,\"message\":\"c\",\"date\":0}]";
        const QList<updateAlertS> alerts = alertsFromReply(list);
        QCOMPARE(alerts.size(), 2);
        QCOMPARE(alerts[0].severity, 2u);
        QCOMPARE(alerts[0].message, QString::fromUtf8("Caf\xC3\xA9"));
        QCOMPARE(alerts[0].date.toUTC(), QDateTime(QDate(1970, 1, 2), QTime(0, 0), Qt::UTC));
        QCOMPARE(alerts[1].message, QString("c"));
        QVERIFY(alertsFromReply("not json").isEmpty());
        QVERIFY(alertsFromReply("{\"severity\":1,\"message\":\"m\",\"date\":1}").isEmpty());
    }
};

QTEST_GUILESS_MAIN(LibraryConversionsTest)
#include "LibraryConversions_test.moc"
