// The device-data document and its data parts: documents of the sections asked for (key order,
// wallet objects, identifiers as text or Base58 beside Node's bs58), cut into QR images of kind 2
// in the "mobileQr" cache (read back by zbarimg and ZXingReader, headers checked by Python's struct
// and hashlib, collected again by the mobile reader) or written as one part for a settings file,
// and the sections that bytes of either form, or plain JSON text, are read to hold.

#include "DataPartsTesting.h"
#include "application/DataParts.h"
#include "application/DeviceDataDocument.h"
#include "application/KtApplication.h"
#include "quick/KtMobileQRProcessor.h"
#include "quick/KtQRBackupProcessor.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Text that is not a JSON object gives an empty object, so a broken document shows up as a failed
// comparison of keys or values.
QJsonObject parse(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// Fills each of the five sections, with two wallets, so that a mask of 0x1F has something to write
// for every bit. The identifier is a parameter because its bytes decide whether it is stored as
// text or as Base58.
deviceDataSourcesS fullSources(const QByteArray &id)
{
    deviceDataSourcesS s;
    s.id = id;
    s.userData = "Mein Gerät";
    // The extra data is itself JSON but is passed as a string, and the quotes in it must survive
    // escaping inside the document.
    s.wallets = { { quint32(KtInfo::WT_bitCoin), "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "Spending", "{\"label\":\"a\"}", 4 },
        { quint32(KtInfo::WT_ethereum), "0x52908400098527886E0F7030069857D2E4169EE7", "Sparen", "", 3 } };
    s.customNetworks = { { "2162688.name", "Devnet" } };
    s.customTokens = { { "erc20.0xabc.ticker", "TOK" } };
    s.enabledCurrencies = { { "BTC__", true }, { "LTC__", false } };
    s.preferences = { { "AppSettings.theme", "dark" } };
    return s;
}

// Wraps the object the way a settings file holds it: compact JSON behind a 28-byte header, marked
// as device data.
QByteArray settingsFile(const QJsonObject &document)
{
    return data_parts::filePart(QJsonDocument(document).toJson(QJsonDocument::Compact), data_parts::kDeviceData);
}

} // namespace

// The test slots share one application object, and with it one cache of mobile QR images, so a set
// written by one test is still there when the next one writes its own.
class KtApplicationDeviceDataTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    // Declared after the folder, so that it is destroyed before the folder is removed even if the
    // cleanup slot has not run.
    std::unique_ptr<KtApplication> app_;

private slots:
    void initTestCase()
    {
        QVERIFY(folder_.isValid());
        // Set before the application object exists, so that a cache location looked up from then
        // on falls inside the temporary folder and not in the user's own cache.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.path() + "/cache"));
        // Apart from the QApplication the object gets null collaborators, so tests added here must
        // keep to calls that work without a library or settings.
        app_ = std::make_unique<KtApplication>(nullptr, qApp, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }

    void cleanupTestCase() { app_.reset(); }

    void sixHundredBytesMakeThreeParts()
    {
        deviceDataSourcesS sources;
        // Measures the document around an empty preferences object. The entry added next costs its
        // value plus six bytes for "p":"", hence a filler of 600 - frame - 6 characters, each one
        // byte in UTF-8.
        const qsizetype frame = device_data::buildDocument(sources, KtInfo::MDDT_PreferencesData).size();
        sources.preferences = { { "p", QString(600 - frame - 6, QLatin1Char('x')) } };
        const QByteArray document = device_data::buildDocument(sources, KtInfo::MDDT_PreferencesData);
        QCOMPARE(document.size(), 600);

        // A part carries up to 256 payload bytes, so 600 bytes split into 256 + 256 + 88.
        QCOMPARE(data_parts::writeQrParts(document, data_parts::kDeviceData, app_->mobileQrImages()), 3);
        const auto parts = ktest::readShownParts(app_->mobileQrImages(), 3, "mobile600");
        QVERIFY(parts);
        const QStringList oracle = ktest::oracleOnParts(*parts);
        QCOMPARE(oracle.value(0), QString("kind=2 count=3 numbers=1,2,3 sizes=256,256,88 magic=ok checks=ok set=ok"));
        // The oracle's second line is the joined payload in hex, which proves that the order and
        // the cuts are right independently of the application's own reader.
        QCOMPARE(QByteArray::fromHex(oracle.value(1).toLatin1()), document);
        // The four bytes at offset 20 belong to the whole set, so they are equal in its parts.
        for (const QByteArray &part : *parts)
            QCOMPARE(part.mid(20, 4), parts->at(0).mid(20, 4));

        // The mobile reader takes them; the backup reader does not.
        KtMobileQRProcessor mobile;
        KtQRBackupProcessor backup;
        // Connected before the first part is fed in, since a spy does not see signals emitted
        // earlier.
        QSignalSpy refused(&backup, &KtQRBackupProcessor::errorDetected);
        for (const QByteArray &part : *parts) {
            mobile.onCodeDetected(part);
            backup.onCodeDetected(part);
        }
        QVERIFY(mobile.complete());
        QCOMPARE(mobile.backupData(), document);
        // One refusal for each of the three parts: the backup reader turns them down singly and
        // does not wait for the set.
        QCOMPARE(refused.count(), 3);
        QCOMPARE(app_->deviceDataType(mobile.backupData()), KtInfo::MDDT_PreferencesData);
    }

    void aSettingsFileIsOnePart()
    {
        const QByteArray document = device_data::buildDocument(fullSources("dev-1"), 0x1F);
        const QByteArray file = data_parts::filePart(document, data_parts::kDeviceData);
        QCOMPARE(file.size(), document.size() + 28);
        // Offsets 12 and 16 hold the part count and part number as little-endian 32-bit values,
        // both 1 for a single part.
        QCOMPARE(file.mid(12, 4), QByteArray("\x01\0\0\0", 4));
        QCOMPARE(file.mid(16, 4), QByteArray("\x01\0\0\0", 4));
        // With one part the payload is the whole document, so the value at offset 20 that covers
        // the set equals the one at 24.
        QCOMPARE(file.mid(20, 4), file.mid(24, 4));
        const QStringList oracle = ktest::oracleOnParts({ file });
        QCOMPARE(oracle.value(0), QString("kind=2 count=1 numbers=1 sizes=%1 magic=ok checks=ok set=ok").arg(document.size()));
        QCOMPARE(app_->deviceDataType(file), KtInfo::MobileDeviceDataTypeE(0x1F));
        // An empty document gives no bytes at all, not a header without payload.
        QCOMPARE(data_parts::filePart({}, data_parts::kDeviceData), QByteArray());
    }

    void sectionsOfBytes_data()
    {
        QTest::addColumn<QByteArray>("data");
        // The expected value is a mask of the sections found. -1 means that no non-empty JSON
        // object could be read, while 0 means that one was read but holds none of the sections.
        QTest::addColumn<int>("sections");
        const QJsonObject tokensAndPreferences{ { "customTokens", QJsonObject{ { "erc20.x.ticker", "T" } } },
            { "preferences", QJsonObject{ { "AppSettings.theme", "dark" } } } };
        const QByteArray json = QJsonDocument(tokensAndPreferences).toJson(QJsonDocument::Compact);
        // Custom tokens and preferences are the bits 0x4 and 0x8, together 0xC.
        QTest::newRow("settings file, tokens and preferences") << settingsFile(tokensAndPreferences) << 0xC;
        QTest::newRow("the same as plain JSON") << json << 0xC;
        QTest::newRow("indented JSON") << QJsonDocument(tokensAndPreferences).toJson(QJsonDocument::Indented) << 0xC;
        QTest::newRow("not JSON") << QByteArray("preferences: dark") << -1;
        QTest::newRow("nothing") << QByteArray() << -1;
        QTest::newRow("an empty object") << QByteArray("{}") << -1;
        QTest::newRow("an array") << QByteArray("[{\"preferences\":{\"a\":1}}]") << -1;
        QTest::newRow("none of the sections") << QByteArray("{\"other\":1}") << 0;
        // A section counts only when it has content, and an identifier beside an empty wallet list
        // does not make up for it.
        QTest::newRow("empty wallet list") << QByteArray("{\"walletData\":[],\"id\":\"x\"}") << 0;
        // One element is enough for the wallet bit; the fields of the wallet are not looked at.
        QTest::newRow("wallets") << QByteArray("{\"walletData\":[{}]}") << 0x1;
        QTest::newRow("wallets not a list") << QByteArray("{\"walletData\":{\"a\":1}}") << 0;
        QTest::newRow("empty sections") << QByteArray("{\"customNetworks\":{},\"customTokens\":{},\"preferences\":{}}") << 0;
        QTest::newRow("networks and shown currencies")
            << QByteArray("{\"customNetworks\":{\"a\":\"1\"},\"enabledCurrencies\":{\"BTC__\":true}}") << 0x12;
        QTest::newRow("a section that is text") << QByteArray("{\"preferences\":\"dark\"}") << 0;
        // Parts that are not one kind 2 part of a document.
        QTest::newRow("a backup part") << data_parts::filePart(json, data_parts::kDeviceBackup) << -1;
        QByteArray damaged = settingsFile(tokensAndPreferences);
        // Byte 40 lies 12 bytes into the payload, behind the 28-byte header. The header therefore
        // stays intact, and it is the check over the payload that has to reject the part.
        damaged[40] = char(damaged[40] ^ 1);
        QTest::newRow("a damaged part") << damaged << -1;
        QTest::newRow("a header alone") << settingsFile(tokensAndPreferences).left(28) << -1;
        QTest::newRow("a part of text") << data_parts::filePart("not json", data_parts::kDeviceData) << -1;
        // One part of a longer set is read on its own: here its payload is a whole document.
        const QList<QByteArray> two = qrtest::writeParts(json + QByteArray(300, ' '), 2);
        // The JSON takes 82 bytes, so it fits whole into the first part, and the spaces that
        // follow it there do not disturb the parser.
        QTest::newRow("first of two parts") << two.at(0) << 0xC;
        // This part carries nothing but padding, which parses to no object.
        QTest::newRow("second of two parts") << two.at(1) << -1;
    }

    void sectionsOfBytes()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, sections);
        QCOMPARE(int(app_->deviceDataType(data)), sections);
    }

    void documentsOfSections()
    {
        const deviceDataSourcesS sources = fullSources("dev-1");
        const QByteArray all = device_data::buildDocument(sources, 0x1F);
        // Compact, members in key order.
        QVERIFY2(all.startsWith("{\"customNetworks\":{\"2162688.name\":\"Devnet\"},\"customTokens\":"), all.constData());
        const QJsonObject document = parse(all);
        // The five sections plus id and userData, which come with the wallets. There is no
        // idEncoding because "dev-1" is stored as text.
        QCOMPARE(document.keys(), QStringList({ "customNetworks", "customTokens", "enabledCurrencies", "id",
                                      "preferences", "userData", "walletData" }));
        QCOMPARE(document.value("userData").toString(), QString("Mein Gerät"));
        QCOMPARE(document.value("enabledCurrencies").toObject(), sources.enabledCurrencies);
        const QJsonArray wallets = document.value("walletData").toArray();
        QCOMPARE(wallets.size(), 2);
        const QJsonObject first = wallets.at(0).toObject();
        QCOMPARE(first.keys(), QStringList({ "addresses", "extraData", "status", "type", "userData" }));
        QCOMPARE(first.value("type").toInteger(), qint64(KtInfo::WT_bitCoin));
        QCOMPARE(first.value("addresses").toString(), sources.wallets.at(0).address);
        QCOMPARE(first.value("extraData").toString(), QString("{\"label\":\"a\"}"));
        QCOMPARE(first.value("status").toInt(), 4);
        QCOMPARE(wallets.at(1).toObject().value("userData").toString(), QString("Sparen"));

        // A document without the wallet section carries neither the identifier nor the user data.
        QCOMPARE(parse(device_data::buildDocument(sources, KtInfo::MDDT_CustomTokensData)).keys(),
            QStringList({ "customTokens" }));
        QCOMPARE(device_data::buildDocument(sources, 0), QByteArray());
        // The wallet section without an identity empties the whole document.
        deviceDataSourcesS noDevice = sources;
        noDevice.id.clear();
        QCOMPARE(device_data::buildDocument(noDevice, 0x1F), QByteArray());
        // 0x1E is 0x1F without the wallet bit 0x1: the other four sections need no identifier and
        // are written as usual.
        QCOMPARE(parse(device_data::buildDocument(noDevice, 0x1E)).size(), 4);
    }

    void identifiers_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("asText");
        std::mt19937_64 &rng = ktest::rng();
        for (const int size : { 16, 20, 32 }) {
            QByteArray bytes = qrtest::randomBytes(size, rng);
            bytes[0] = char(0xC0); // never UTF-8
            QTest::newRow(qPrintable(QString("%1 random bytes").arg(size))) << bytes << false;
        }
        // Base58 writes each leading zero byte as a "1", so a conversion that treats the bytes
        // purely as a number would lose them. The 0xff keeps the identifier from being valid
        // UTF-8.
        QTest::newRow("leading zero bytes") << QByteArray("\0\0\xff\x01", 4) << false;
        // Text need not be ASCII: the umlaut is valid UTF-8, so the identifier is stored
        // unencoded.
        QTest::newRow("a text id") << QByteArray("KT-0042-Ü") << true;
    }

    void identifiers()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, asText);
        const QJsonObject document = parse(device_data::buildDocument(fullSources(id), KtInfo::MDDT_WalletData));
        QCOMPARE(document.contains("idEncoding"), !asText);
        if (asText) {
            QCOMPARE(document.value("id").toString().toUtf8(), id);
        } else {
            QCOMPARE(document.value("idEncoding").toString(), QString("base58"));
            const auto reference = ktest::runOracle("base58.js", { "enc 0 " + QString::fromLatin1(id.toHex()) });
            QVERIFY(reference);
            QCOMPARE(document.value("id").toString(), reference->value(0));
        }
        QByteArray back;
        QVERIFY(device_data::readId(document, &back));
        QCOMPARE(back, id);

        QJsonObject bad = document;
        // These four characters are the ones left out of the Base58 alphabet because they look
        // alike, so decoding must fail.
        bad.insert("id", "0OIl");
        bad.insert("idEncoding", "base58");
        QVERIFY(!device_data::readId(bad, &back));
        bad.insert("idEncoding", "hex");
        QVERIFY(!device_data::readId(bad, &back));
    }

    void aWholeDocumentThroughTheMobileCodes()
    {
        QByteArray id = qrtest::randomBytes(16, ktest::rng());
        // 0xFE never occurs in UTF-8, so the random identifier takes the Base58 path on its way
        // through the codes.
        id[0] = char(0xFE);
        const QByteArray document = device_data::buildDocument(fullSources(id), 0x1F);
        const int count = data_parts::writeQrParts(document, data_parts::kDeviceData, app_->mobileQrImages());
        // The division rounds up, so a last part that is not full still counts: 600 bytes would
        // give 855 / 256 = 3.
        QCOMPARE(count, int((document.size() + 255) / 256));
        const auto parts = ktest::readShownParts(app_->mobileQrImages(), count, "mobile-all");
        QVERIFY(parts);
        const QStringList oracle = ktest::oracleOnParts(*parts);
        QVERIFY2(oracle.value(0).endsWith("magic=ok checks=ok set=ok"), qPrintable(oracle.value(0)));
        const QByteArray joined = QByteArray::fromHex(oracle.value(1).toLatin1());
        QCOMPARE(joined, document);
        QCOMPARE(app_->deviceDataType(joined), KtInfo::MobileDeviceDataTypeE(0x1F));
        QByteArray back;
        QVERIFY(device_data::readId(device_data::readDocument(joined), &back));
        QCOMPARE(back, id);
        // A shorter set afterwards leaves only its own images.
        QCOMPARE(data_parts::writeQrParts("{}", data_parts::kDeviceData, app_->mobileQrImages()), 1);
        // The image map is shared state guarded by this lock, which is taken after the writing
        // call has returned and held while the keys are read.
        QMutexLocker locker(&app_->mobileQrImages().lock);
        QCOMPARE(app_->mobileQrImages().images.keys(), QStringList({ "0" }));
    }
};

QTEST_MAIN(KtApplicationDeviceDataTest)
#include "KtApplicationDeviceData_oracle_test.moc"
