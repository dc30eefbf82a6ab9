// The device-data transfer of the application object against the real libtamberlib.so and a device
// emulator with Bitcoin and Ethereum wallets, a device name, wallet user data, extra fields and
// status bits; beside it a custom network with a token (on the test currency model), shown-currency
// choices and preferences. The mobile QR codes served as image://mobileQr/ are read back by zbarimg
// and ZXingReader, their headers checked by Python's struct and hashlib, collected by the mobile
// reader and imported into a view-only device whose identifier and wallets are the emulator's, for
// identifiers of 16, 20 and 32 bytes and a text one. A settings file carries the other sections
// alone; imports that fail leave networks, tokens, shown currencies and preferences as they were.

#include "DataPartsTesting.h"
#include "application/KtApplication.h"
#include "bridge/BridgeTesting.h"
#include "bridge/KtLib.h"
#include "models/DeviceListTesting.h"
#include "models/KtCustomNetworks.h"
#include "models/KtDevices.h"
#include "models/KtWallets.h"
#include "models/TestCurrencies.h"
#include "quick/KtMobileQRProcessor.h"
#include "services/KtSettings.h"
#include "support/EmulatorProcess.h"
#include "types/WalletTypeTable.h"

#include <tamberlib/TamberLib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Built during static initialisation, before main and the QApplication exist. initTestCase refuses
// to go on unless KETTARA_BRIDGE_PRELOADED is set in the environment.
const ktest::PreloadedStandIns preloaded;

using ErrorCode = KtInfo::ErrorCodeE;

const char *const kPath = "/dev/hidraw90";
constexpr qint64 kChainId = 4242;
const QString kPreference = QStringLiteral("AppSettings.theme");
const QString kSourceName = QStringLiteral("Quelle Süd");
// Each section is one bit of the mask. 0x1F sets the five lowest bits and 0x1E is the same without
// bit 0, the wallet section: 0x1F - 0x01 = 0x1E.
constexpr auto kAllSections = KtInfo::MobileDeviceDataTypeE(0x1F);
constexpr auto kAllButWallets = KtInfo::MobileDeviceDataTypeE(0x1E);

KtInfo::ErrorCodeE errorOf(const QVariant &value)
{
    return value.value<ErrorCode>();
}

// Random identifier bytes that are never UTF-8.
QByteArray binaryId(int size)
{
    QByteArray id = qrtest::randomBytes(size, ktest::rng());
    // The byte 0xC0 occurs in no valid UTF-8 text, so whatever the random bytes are, the
    // identifier cannot pass as text and the document has to carry it encoded.
    id[0] = char(0xC0);
    return id;
}

} // namespace

// The test functions share one emulator, one library instance and one set of models, built in
// initTestCase and torn down in cleanupTestCase. What a function changes stays changed for the
// next: init() restores the networks, tokens, shown currencies and preference, while a function
// that adds a device or deselects the current one has to undo that itself.
class KtApplicationDeviceDataE2eTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder_;
    std::unique_ptr<ktest::EmulatorProcess> emulator_;
    // The library's number for the emulator's device, 0xFF meaning none. It is taken again after
    // each replug, as the library may hand out another number.
    uchar sourceId_ = 0xFF;
    // Plain pointers without QObject parents, because the order of destruction matters;
    // cleanupTestCase deletes them one by one.
    KtLib *lib_ = nullptr;
    KtSettings *settings_ = nullptr;
    TestCurrencies *currencies_ = nullptr;
    KtCustomNetworks *networks_ = nullptr;
    KtWallets *wallets_ = nullptr;
    KtDevices *devices_ = nullptr;
    QQmlEngine *engine_ = nullptr;
    KtApplication *app_ = nullptr;

    // The network wallets of a device: type, address, user data, extra fields and status.
    QStringList networkWallets(uchar device) const
    {
        QStringList lines;
        for (const KtLib::libWalletDetailsS &w : lib_->WalletsOfTypes(device, { KtInfo::WT_any_walletType }).wallets) {
            // Entries whose parent type is another type, such as tokens below a network, are left
            // out; a network wallet is its own parent.
            if (parentType(quint32(w.walletType)) != w.walletType)
                continue;
            lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(quint32(w.walletType), 0, 16)
                             .arg(w.address, QString::fromUtf8(w.userData),
                                 QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(w.extraFields)).toJson(QJsonDocument::Compact)))
                             .arg(w.status));
        }
        // Sorted so that two devices listing the same wallets in a different order still compare
        // equal.
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // What the sections hold on this installation: the custom networks with their tokens, the
    // shown currencies and the preference.
    QStringList sections() const
    {
        QStringList state;
        for (int r = 0; r < networks_->rowCount(); ++r) {
            if (networks_->dataFromRow(r, "isInternal").toBool())
                continue;
            // The type only serves to look up the tokens and stays out of the line, so a network
            // that is imported again under another type number still compares equal. The chain id
            // identifies it instead.
            const quint32 type = networks_->dataFromRow(r, "type").toUInt();
            state.append(QStringLiteral("network %1 %2 %3 tokens %4")
                             .arg(networks_->dataFromRow(r, "chainId").toLongLong())
                             .arg(networks_->dataFromRow(r, "name").toString(), networks_->dataFromRow(r, "ticker").toString(),
                                 currencies_->tokenNames(type).join(u',')));
        }
        // QJsonObject keeps its keys sorted, so equal choices always give the same compact text.
        state.append("shown " + QString::fromUtf8(QJsonDocument(currencies_->shownCurrencies).toJson(QJsonDocument::Compact)));
        state.append("preference " + settings_->readSetting(kPreference).toString());
        return state;
    }

    quint32 networkType() const
    {
        // Found by chain id, the one value that stays the same when the network is removed and
        // imported again. 0 means that the network does not exist here.
        const int row = networks_->indexOf("chainId", kChainId);
        return row < 0 ? 0 : networks_->dataFromRow(row, "type").toUInt();
    }

    // The sections as this installation starts each test with them.
    void ensureSections()
    {
        // Runs before each test function and each data row, so the network and its token are added
        // only where an earlier test left them missing; a second copy would change what sections()
        // returns.
        if (!networkType()) {
            QCOMPARE(networks_->addNetwork(KtInfo::WT_ethereum, "Devnet", "https://rpc.devnet.example/v1", "DEV",
                         kChainId, QString(), QString(), 18),
                KtInfo::EC_NO_ERROR);
        }
        QVERIFY(networkType() != 0);
        if (currencies_->tokenNames(networkType()).isEmpty())
            currencies_->addToken(networkType(), "Devcoin", "DVC", "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed");
        currencies_->shownCurrencies = { { "BitCoin1", true }, { "Ethereum", false } };
        QVERIFY(settings_->writeSetting(kPreference, "dark"));
        // The recorded calls are cleared last, so that a test sees only the calls its own import
        // makes and not those of this preparation.
        currencies_->calls.clear();
    }

    // This installation loses the sections (the network takes its token along).
    void forgetSections()
    {
        if (const quint32 type = networkType())
            QCOMPARE(networks_->removeNetwork(KtInfo::WalletTypeE(type)), KtInfo::EC_NO_ERROR);
        QCOMPARE(networkType(), 0u);
        currencies_->shownCurrencies = {};
        // Another value rather than a removed one: sections() then differs from the earlier state,
        // and a preference that was not imported shows up as "forgotten".
        QVERIFY(settings_->writeSetting(kPreference, "forgotten"));
        currencies_->calls.clear();
    }

    // The emulator plugged in again with this identifier, the current device.
    void replugWith(const QByteArray &id)
    {
        // The old row has to be gone before the identifier changes. Otherwise the wait for the new
        // row could be satisfied by the old one, still listed with the old identifier.
        ktest::unplugEmulator(kPath);
        QTRY_COMPARE_WITH_TIMEOUT(devices_->rowOfDevice(sourceId_), -1, 20000);
        QCOMPARE(emulator_->run("deviceid " + QString::fromLatin1(id.toHex())), QString("ok"));
        sourceId_ = ktest::plugEmulator(*emulator_, kPath, true);
        QVERIFY(sourceId_ != 0xFF);
        QTRY_VERIFY_WITH_TIMEOUT(devices_->rowOfDevice(sourceId_) >= 0, 20000);
        QCOMPARE(devices_->data(devices_->index(devices_->rowOfDevice(sourceId_), 0), KtDevices::IdentifierRole).toString(),
            QString::fromLatin1(id.toHex()));
        // The wallet section is read from the current device, and the selection takes effect
        // later, so the wait keeps an export from starting with the previous device or none.
        devices_->selectDevice(sourceId_);
        QTRY_COMPARE_WITH_TIMEOUT(lib_->currentDevice(), sourceId_, 20000);
    }

    // A settings file of the sections; empty when the export failed.
    QByteArray exportFile(KtInfo::MobileDeviceDataTypeE sections)
    {
        // The spy exists before the export starts, so that an early answer is not missed.
        QueuedSignalSpy finished(app_, &KtApplication::deviceDataFinished);
        app_->generateDeviceData(sections);
        if (!QTest::qWaitFor([&] { return finished.count() == 1; }, 20000))
            return {};
        // A timeout and a reported error both come back as an empty array, so callers check for
        // emptiness before they use the file.
        return errorOf(finished[0][0]) == KtInfo::EC_NO_ERROR ? finished[0][1].toByteArray() : QByteArray();
    }

    // Imports and waits for the answer.
    ErrorCode import(const QByteArray &data, KtInfo::MobileDeviceDataTypeE sections, const QString &password)
    {
        QueuedSignalSpy imported(app_, &KtApplication::deviceDataImported);
        app_->importDeviceData(data, sections, QStringLiteral("deviceSnapShot"), password);
        // No answer within 30 seconds gives EC_COMMAND_TIMEOUT, a code no test here expects, so a
        // lost signal fails the caller's comparison.
        if (!QTest::qWaitFor([&] { return imported.count() == 1; }, 30000))
            return KtInfo::EC_COMMAND_TIMEOUT;
        // Events run for another 50 ms to catch a second answer. An import has to answer exactly
        // once; two signals turn the result into EC_UNKNOWN, which no test expects either.
        QTest::qWait(50);
        return imported.count() == 1 ? errorOf(imported[0][0]) : KtInfo::EC_UNKNOWN;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(qEnvironmentVariableIsSet("KETTARA_BRIDGE_PRELOADED"));
        QVERIFY(folder_.isValid());
        // Set before the first KtSettings is created, so that settings and cache land in the
        // temporary folder and not in those of the user running the test.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path() + "/config"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder_.path() + "/cache"));
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        qRegisterMetaType<callbackMsgE>("callbackMsgE");

        emulator_ = std::make_unique<ktest::EmulatorProcess>(
            folder_.path(), "source", QStringList({ "--wallets", "BitCoin1,Ethereum", "--seed", "transfer" }));
        QVERIFY(emulator_->running());
        // Plugged in before tl_Init, so the library meets the device while it starts. Callbacks go
        // through callbackTarget(), which gets the model only once it is built; the wait below
        // then covers the device's arrival in the list.
        ktest::plugEmulator(*emulator_, kPath, false);
        QCOMPARE(tl_Init(ktest::relayDeviceCallback, nullptr, 1, 0, 0), 0);
        lib_ = new KtLib;
        devices_ = new KtDevices(lib_);
        ktest::callbackTarget().store(devices_);
        QTRY_COMPARE_WITH_TIMEOUT(devices_->rowCount(), 1, 20000);
        sourceId_ = uchar(devices_->dataFromRow(0, "id").toInt());

        // The device's name, its wallets' user data, extra fields and status bits.
        QSignalSpy named(devices_, &KtDevices::deviceUserDataSet);
        QVERIFY(devices_->setData(devices_->index(0, 0), kSourceName, KtDevices::UserDataRole));
        QTRY_COMPARE_WITH_TIMEOUT(named.count(), 1, 20000);
        QCOMPARE(errorOf(named[0][0]), KtInfo::EC_NO_ERROR);
        const QList<KtLib::libWalletDetailsS> listed =
            lib_->WalletsOfTypes(sourceId_, { KtInfo::WT_bitCoin, KtInfo::WT_ethereum }).wallets;
        QCOMPARE(listed.size(), 2);
        QueuedSignalSpy set(lib_, &KtLib::walletUserDataset);
        for (const KtLib::libWalletDetailsS &w : listed) {
            // The two wallets differ on purpose: the Bitcoin one gets extra fields with quotes and
            // non-ASCII letters, which must survive being JSON inside JSON, the Ethereum one gets
            // no extra fields but status bits.
            const bool bitcoin = w.walletType == KtInfo::WT_bitCoin;
            lib_->SetWalletUserData(sourceId_, w.walletType, w.address, bitcoin ? "Spending" : "Sparen",
                bitcoin ? QVariantMap{ { "label", "a \"quoted\" label" }, { "note", "Grüße" } } : QVariantMap{});
            if (!bitcoin)
                QCOMPARE(lib_->SetWalletStatus(sourceId_, w.walletType, w.address, 0x5, 0xFFFF), KtInfo::EC_NO_ERROR);
        }
        // User data is stored asynchronously with one signal for each wallet, hence two.
        // SetWalletStatus returns its result directly and needs no wait.
        QTRY_COMPARE_WITH_TIMEOUT(set.count(), 2, 20000);
        QCOMPARE(errorOf(set[0][0]), KtInfo::EC_NO_ERROR);
        QCOMPARE(errorOf(set[1][0]), KtInfo::EC_NO_ERROR);
        wallets_ = new KtWallets(lib_, nullptr, nullptr, nullptr, nullptr);
        devices_->setWallets(wallets_);

        // A custom network with a token, shown currencies and a preference.
        settings_ = new KtSettings;
        currencies_ = new TestCurrencies;
        networks_ = new KtCustomNetworks(lib_, settings_, currencies_);

        engine_ = new QQmlEngine;
        app_ = new KtApplication(lib_, qApp, engine_, settings_, devices_, currencies_, networks_, nullptr);
    }

    void init() { ensureSections(); }

    void cleanupTestCase()
    {
        // The callback target is cleared first, so that no device event reaches a model that is
        // being deleted. The library is shut down before the device model goes, and lib_ is
        // deleted after the objects that were given its pointer; the emulator stays up until then.
        ktest::callbackTarget().store(nullptr);
        delete engine_;
        delete app_;
        delete networks_;
        // initTestCase can stop before the library object exists, while this function still runs.
        if (lib_)
            QCOMPARE(lib_->shutdown(), 0);
        delete devices_;
        delete wallets_;
        delete currencies_;
        delete settings_;
        delete lib_;
        emulator_.reset();
    }

    void mobileCodesMakeAViewOnlyDevice_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("asText");
        QTest::newRow("16 bytes") << binaryId(16) << false;
        QTest::newRow("20 bytes") << binaryId(20) << false;
        QTest::newRow("32 bytes") << binaryId(32) << false;
        // Valid UTF-8 with a two-byte letter, so it has to travel as readable text without an
        // encoding mark.
        QTest::newRow("text") << QByteArray("KT-0042-Gerät") << true;
    }

    void mobileCodesMakeAViewOnlyDevice()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, asText);
        // A failed QCOMPARE inside a helper returns only from the helper, so the test has to ask
        // for the failure and leave by itself.
        replugWith(id);
        if (QTest::currentTestFailed())
            return;
        const QStringList source = networkWallets(sourceId_);
        QCOMPARE(source.size(), 2);
        const QStringList before = sections();

        QueuedSignalSpy finished(app_, &KtApplication::mobileQrFinished);
        app_->generateMobileQR(kAllSections);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(errorOf(finished[0][0]), KtInfo::EC_NO_ERROR);
        const int count = finished[0][1].toInt();
        // With a single code, joining parts and reading them in another order would go untested.
        QVERIFY(count >= 2);

        // Served as image://mobileQr/0 .. count - 1, each read by both readers.
        auto *provider = dynamic_cast<QQuickImageProvider *>(engine_->imageProvider(QStringLiteral("mobileQr")));
        QVERIFY(provider);
        const QString name = QStringLiteral("mobile-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const auto parts = ktest::readShownParts(*provider, count, name);
        QVERIFY(parts);
        const QStringList oracle = ktest::oracleOnParts(*parts);
        const QByteArray document = QByteArray::fromHex(oracle.value(1).toLatin1());
        QStringList numbers, sizes;
        // Each part but the last carries 256 bytes and the last one the rest. A document of 600
        // bytes in 3 parts gives the sizes 256, 256 and 600 - 512 = 88.
        for (int i = 0; i < count; ++i) {
            numbers.append(QString::number(i + 1));
            sizes.append(QString::number(i + 1 < count ? 256 : document.size() - 256 * (count - 1)));
        }
        QCOMPARE(oracle.value(0), QStringLiteral("kind=2 count=%1 numbers=%2 sizes=%3 magic=ok checks=ok set=ok")
                                      .arg(count)
                                      .arg(numbers.join(u','), sizes.join(u',')));

        // The document: every section, the identifier as text or as its Base58.
        const QJsonObject json = QJsonDocument::fromJson(document).object();
        QStringList keys = { "customNetworks", "customTokens", "enabledCurrencies", "id", "preferences", "userData", "walletData" };
        // QJsonObject::keys() is sorted, so the expected list is too: "idEncoding" belongs at
        // index 4, between "id" and "preferences". A text identifier has no such key.
        if (!asText)
            keys.insert(4, "idEncoding");
        QCOMPARE(json.keys(), keys);
        if (asText)
            QCOMPARE(json.value("id").toString().toUtf8(), id);
        QCOMPARE(json.value("userData").toString(), kSourceName);
        QCOMPARE(json.value("walletData").toArray().size(), 2);
        QCOMPARE(json.value("customNetworks").toObject(), networks_->customNetworksData());
        QCOMPARE(json.value("customTokens").toObject(), currencies_->storedTokens);
        QCOMPARE(json.value("enabledCurrencies").toObject(), currencies_->shownCurrencies);
        QCOMPARE(json.value("preferences").toObject().value("AppSettings").toObject().value("theme").toString(),
            QString("dark"));

        // Scanned in any order, the mobile reader joins them again.
        KtMobileQRProcessor reader;
        // Fed in from last to first, so that a reader relying on ascending part numbers would
        // fail.
        for (auto part = parts->crbegin(); part != parts->crend(); ++part)
            reader.onCodeDetected(*part);
        QVERIFY(reader.complete());
        QCOMPARE(reader.backupData(), document);
        QCOMPARE(app_->deviceDataType(reader.backupData()), kAllSections);

        // Imported into an installation that has lost the sections.
        forgetSections();
        // Guards the comparison after the import: if forgetting changed nothing, equal sections
        // would prove nothing.
        QVERIFY(sections() != before);
        const QList<int> devicesBefore = lib_->Devices();
        QCOMPARE(import(reader.backupData(), kAllSections, "copy password"), KtInfo::EC_NO_ERROR);
        QList<int> added = lib_->Devices();
        // The import does not report the new device's number, so it is found as the one present
        // now and not before.
        added.removeIf([&](int device) { return devicesBefore.contains(device); });
        QCOMPARE(added.size(), 1);
        const uchar copy = uchar(added[0]);
        QByteArray copyId;
        QCOMPARE(lib_->DeviceID(copy, &copyId), KtInfo::EC_NO_ERROR);
        QCOMPARE(copyId, id);
        QCOMPARE(networkWallets(copy), source);
        // The device's name reaches the model later than the import's answer, hence the wait.
        QTRY_COMPARE_WITH_TIMEOUT(devices_->dataFromRow(devices_->rowOfDevice(copy), "userData").toString(), kSourceName, 20000);
        QVERIFY(devices_->dataFromRow(devices_->rowOfDevice(copy), "viewOnly").toBool());
        QCOMPARE(sections(), before);
        // Tokens before their shown choices, which are stored.
        QCOMPARE(currencies_->calls.filter(QRegularExpression("^(import|enable) ")),
            QStringList({ "import " + currencies_->storedTokens.keys().join(u','), "enable BitCoin1,Ethereum 1" }));

        // Without the removal the view-only copy would stay in the device list for the following
        // rows and tests.
        QCOMPARE(devices_->removeViewOnly(copy), KtInfo::EC_NO_ERROR);
    }

    void aSettingsFileCarriesTheOtherSections()
    {
        const QByteArray file = exportFile(kAllButWallets);
        QVERIFY(!file.isEmpty());
        const QStringList oracle = ktest::oracleOnParts({ file });
        // A settings file is a single part whatever its size: 28 bytes of header and then the
        // document, so a file of 528 bytes is reported with size 500.
        QCOMPARE(oracle.value(0),
            QStringLiteral("kind=2 count=1 numbers=1 sizes=%1 magic=ok checks=ok set=ok").arg(file.size() - 28));
        QVERIFY(!QJsonDocument::fromJson(QByteArray::fromHex(oracle.value(1).toLatin1())).object().contains("walletData"));
        QCOMPARE(app_->deviceDataType(file), kAllButWallets);

        const QStringList before = sections();
        forgetSections();
        const QList<int> devicesBefore = lib_->Devices();
        QCOMPARE(import(file, kAllButWallets, QString()), KtInfo::EC_NO_ERROR);
        QCOMPARE(sections(), before);
        // Without the wallet section no view-only device may appear.
        QCOMPARE(lib_->Devices(), devicesBefore);

        // Only the sections asked for: the preference alone.
        QVERIFY(settings_->writeSetting(kPreference, "light"));
        // Cleared here because the full import above recorded calls; what is left after the next
        // import must be none, as a preference touches no currency.
        currencies_->calls.clear();
        QCOMPARE(import(file, KtInfo::MDDT_PreferencesData, QString()), KtInfo::EC_NO_ERROR);
        QCOMPARE(settings_->readSetting(kPreference).toString(), QString("dark"));
        QCOMPARE(currencies_->calls, QStringList());
    }

    void failedImportsChangeNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("err");
        QTest::newRow("a password the library refuses") << "password" << int(KtInfo::EC_WRONG_PARAMETER_VALUE);
        QTest::newRow("an identifier that is not Base58") << "bad id" << int(KtInfo::EC_WRONG_DATA);
        QTest::newRow("no identifier") << "no id" << int(KtInfo::EC_WRONG_DATA);
        QTest::newRow("not a document") << "garbage" << int(KtInfo::EC_WRONG_DATA);
        QTest::newRow("a damaged part") << "damaged" << int(KtInfo::EC_WRONG_DATA);
        // Extra fields are a flat object: the library refuses nested ones at any depth, and reads
        // no deeper than its limit.
        QTest::newRow("extra fields nested 10 levels") << "nested 10" << int(KtInfo::EC_WRONG_PARAMETER_VALUE);
        QTest::newRow("extra fields nested 65 levels") << "nested 65" << int(KtInfo::EC_WRONG_PARAMETER_VALUE);
        QTest::newRow("extra fields of 100,000 opening brackets")
            << "nested 100000" << int(KtInfo::EC_WRONG_PARAMETER_VALUE);
        // A preference beyond a double's range (many digits before a large exponent): the file
        // does not read, and no setting takes infinity.
        QTest::newRow("a number beyond a double") << "number" << int(KtInfo::EC_WRONG_DATA);
    }

    void failedImportsChangeNothing()
    {
        QFETCH(QString, change);
        QFETCH(int, err);
        QByteArray file = exportFile(kAllSections);
        QVERIFY(!file.isEmpty());
        // Skips the 28 byte header. The changed documents below are imported as bare JSON without
        // a header, so they are refused for their content and not for a checksum that no longer
        // fits.
        QJsonObject document = QJsonDocument::fromJson(file.mid(28)).object();
        QVERIFY(document.contains("walletData"));
        QString password = QStringLiteral("copy password");
        if (change == "password") {
            password = QString(70000, u'p');
        } else if (change == "bad id") {
            document.insert("id", "0OIl");
            document.insert("idEncoding", "base58");
            file = QJsonDocument(document).toJson();
        } else if (change == "no id") {
            document.remove("id");
            document.remove("idEncoding");
            file = QJsonDocument(document).toJson();
        } else if (change.startsWith("nested ")) {
            const int depth = change.mid(7).toInt();
            QJsonArray wallets = document.value("walletData").toArray();
            QJsonObject wallet = wallets.at(0).toObject();
            // The extra fields are a string inside the document, so the document itself stays
            // readable. For depth 10 the object counts as one level and holds nine nested arrays:
            // 1 + 9 = 10. Above 1000 it is opening brackets only, never closed.
            wallet.insert("extraData", depth > 1000 ? QString(depth, u'[')
                                                    : "{\"label\":" + QString(depth - 1, u'[') + QString(depth - 1, u']') + "}");
            wallets.replace(0, wallet);
            document.insert("walletData", wallets);
            file = QJsonDocument(document).toJson();
        } else if (change == "number") {
            QJsonObject preferences = document.value("preferences").toObject();
            QJsonObject appSettings = preferences.value("AppSettings").toObject();
            // A QJsonValue cannot hold such a number, so a marker string is put in and swapped for
            // bare digits in the finished text. The 86 digits and e299 come to about 4e384, while
            // a double ends near 1.8e308.
            appSettings.insert("textZoomRatio", "beyond");
            preferences.insert("AppSettings", appSettings);
            document.insert("preferences", preferences);
            file = QJsonDocument(document).toJson().replace(
                "\"beyond\"", "4" + QByteArray(13, '0') + "2" + QByteArray(70, '0') + "4e299");
        } else if (change == "garbage") {
            file = "customNetworks: all of them";
        } else {
            // Byte 40 lies behind the 28 byte header, 12 bytes into the document, so the header
            // stays intact and its check no longer matches the content.
            file[40] = char(file[40] ^ 0x20);
        }

        // The sections are lost before the import, so a section applied ahead of the failure would
        // show as a difference.
        forgetSections();
        const QStringList before = sections();
        const QList<int> devicesBefore = lib_->Devices();
        const QVariant zoom = settings_->readSetting(QStringLiteral("AppSettings.textZoomRatio"));
        QCOMPARE(int(import(file, kAllSections, password)), err);
        QCOMPARE(sections(), before);
        QCOMPARE(settings_->readSetting(QStringLiteral("AppSettings.textZoomRatio")), zoom);
        QCOMPARE(currencies_->calls, QStringList());
        QCOMPARE(lib_->Devices(), devicesBefore);

        // The same bytes without the wallet section would have brought the sections back.
        if (change == "password" || change == "no id") {
            QCOMPARE(import(file, kAllButWallets, QString()), KtInfo::EC_NO_ERROR);
            // Shows that these two files fail by their wallet part alone, and that the unchanged
            // state above was not due to unreadable sections.
            QVERIFY(sections() != before);
            QCOMPARE(networkType() != 0, true);
        }
    }

    void theObjectWaitsForItsRunningTransfer()
    {
        // Every reply of the device late: the export is still reading the wallets when the
        // object goes, and its destructor waits for it.
        auto other = std::make_unique<KtApplication>(lib_, qApp, nullptr, settings_, devices_, currencies_, networks_, nullptr);
        QCOMPARE(emulator_->run("latency 300"), QString("ok"));
        QElapsedTimer clock;
        clock.start();
        other->generateMobileQR(kAllSections);
        other.reset();
        const qint64 waited = clock.elapsed();
        // Reset before the check, so that a failure does not leave the emulator slow for the next
        // test.
        QCOMPARE(emulator_->run("latency 0"), QString("ok"));
        // The limit sits a little under one 300 ms reply to allow for timer precision; a
        // destructor that did not wait would return almost at once.
        QVERIFY2(waited >= 250, qPrintable(QString::number(waited)));
    }

    void nothingToExport()
    {
        devices_->selectDevice(0xFF);
        QTRY_COMPARE_WITH_TIMEOUT(lib_->currentDevice(), uchar(0xFF), 20000);
        // The wallet section without a current device empties the whole document.
        for (const auto sections : { kAllSections, KtInfo::MobileDeviceDataTypeE(0) }) {
            // Both masks must end the same way: no sections at all, and all sections without a
            // device, give EC_WRONG_DATA, a count of 0 and no images left from an earlier run.
            QueuedSignalSpy finished(app_, &KtApplication::mobileQrFinished);
            app_->generateMobileQR(sections);
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
            QCOMPARE(errorOf(finished[0][0]), KtInfo::EC_WRONG_DATA);
            QCOMPARE(finished[0][1].toInt(), 0);
            // The images are shared with the image provider, which Qt Quick may call from another
            // thread, so they are read under their lock.
            QMutexLocker locker(&app_->mobileQrImages().lock);
            QVERIFY(app_->mobileQrImages().images.isEmpty());
        }
        QueuedSignalSpy finished(app_, &KtApplication::deviceDataFinished);
        app_->generateDeviceData(kAllSections);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(errorOf(finished[0][0]), KtInfo::EC_WRONG_DATA);
        QCOMPARE(finished[0][1].toByteArray(), QByteArray());
        // The other sections still export.
        QVERIFY(!exportFile(kAllButWallets).isEmpty());
        // Selected again, so that the device is current for whatever runs next.
        devices_->selectDevice(sourceId_);
        QTRY_COMPARE_WITH_TIMEOUT(lib_->currentDevice(), sourceId_, 20000);
    }
};

QTEST_MAIN(KtApplicationDeviceDataE2eTest)
#include "KtApplicationDeviceData_e2e_test.moc"
