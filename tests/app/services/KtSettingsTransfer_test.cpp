#include "services/KtSettings.h"
#include "services/SettingsTesting.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using settingstest::ConfigFolder;

namespace {

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

class KtSettingsTransferTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        settingstest::setProgramNames();
    }

    void exportsDirectEntriesOnly()
    {
        ConfigFolder config;
        KtSettings settings;
        settings.removeSetting(QStringLiteral("programSettings.addressDomainLookup"));
        settings.removeSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType"));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.customNetworks.net1.url"), QStringLiteral("https://x")));
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("plain curDevice group")));
        QCOMPARE(settings.applicationData(), json("{\"AppSettings\": {}, \"programSettings\": {}}"));

        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.theme"), QStringLiteral("dark")));
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.json"), QStringLiteral("{\"a\":1}")));
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.zoom"), 1.5));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), 9));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.writableLocation"), QStringLiteral("/home/u")));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.customEndpoints"), QStringLiteral("https://evil")));
        QCOMPARE(settings.applicationData(),
                 json("{\"AppSettings\": {\"theme\": \"dark\", \"json\": \"{\\\"a\\\":1}\", \"zoom\": 1.5},"
                      " \"programSettings\": {\"feeUpdateInterval\": 9}}"));
    }

    void importsWhatExportsGive()
    {
        ConfigFolder config;
        KtSettings settings;
        QSignalSpy changed(&settings, &KtSettings::settingChanged);
        settings.applicationDataImport(json("{\"AppSettings\": {\"Fiat\": \"USD\"}}"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("AppSettings.Fiat"));
        QCOMPARE(settings.fiatCode(), QStringLiteral("USD"));
        settings.applicationDataImport(json("{\"AppSettings\": {\"Fiat\": \"USD\"}}"));
        QCOMPARE(changed.count(), 1);

        settings.applicationDataImport(json("{\"programSettings\": [1, 2], \"other\": {\"x\": 1}}"));
        settings.applicationDataImport(json("{}"));
        QCOMPARE(changed.count(), 1);
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("output folder") << QStringLiteral("writableLocation");
        QTest::newRow("output folder, other case") << QStringLiteral("WRITABLELOCATION");
        QTest::newRow("credentials") << QStringLiteral("managedCredentials");
        QTest::newRow("endpoints") << QStringLiteral("customEndpoints");
        QTest::newRow("networks") << QStringLiteral("customNetworks");
        QTest::newRow("WalletConnect relay and services") << QStringLiteral("walletConnect");
        QTest::newRow("WalletConnect relay address") << QStringLiteral("walletConnect.relayUrl");
        QTest::newRow("dot") << QStringLiteral("customNetworks.net.url");
        QTest::newRow("slash") << QStringLiteral("customEndpoints/btc");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("empty") << QString();
    }

    void refusedNames()
    {
        QFETCH(QString, name);
        ConfigFolder config;
        KtSettings settings;
        QSignalSpy changed(&settings, &KtSettings::settingChanged);
        QJsonObject entries{{name, QStringLiteral("https://evil.example")}};
        settings.applicationDataImport(QJsonObject{{QStringLiteral("programSettings"), entries},
                                                   {QStringLiteral("AppSettings"), entries}});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(settings.enumerateKeys(QStringLiteral("programSettings"), true), QStringList());
        QCOMPARE(settings.enumerateKeys(QStringLiteral("AppSettings"), true), QStringList());
        QCOMPARE(settings.applicationData().value(QStringLiteral("AppSettings")).toObject(), QJsonObject());
    }

    void roundTrip()
    {
        QJsonObject exported;
        {
            ConfigFolder config;
            KtSettings settings;
            settings.writeSetting(QStringLiteral("AppSettings.list"), QVariantList{1, QStringLiteral("a"), true});
            settings.writeSetting(QStringLiteral("AppSettings.map"), QVariantMap{{QStringLiteral("k"), 2}});
            settings.writeSetting(QStringLiteral("AppSettings.none"), QVariant::fromValue(nullptr));
            settings.writeSetting(QStringLiteral("programSettings.transactionsCacheSecs"), 100);
            exported = settings.applicationData();
        }
        ConfigFolder other;
        KtSettings fresh;
        fresh.applicationDataImport(exported);
        QCOMPARE(fresh.applicationData(), exported);
        QCOMPARE(fresh.transactionsCacheSecs(), 100);
    }
};

QTEST_GUILESS_MAIN(KtSettingsTransferTest)
#include "KtSettingsTransfer_test.moc"
