/*
 * Checks which settings leave the store in an export, and which ones an import lets in and in what
 * form. The tests drive applicationData() and applicationDataImport() on a KtSettings that works
 * in a temporary configuration folder, then look at the result through readSetting(), the typed
 * getters, the change signal or a second store opened on the same folder. The export is the wider
 * of the two: it carries entries under names the program does not know, while the import takes
 * only known preferences with acceptable values. The last test joins both directions, feeding one
 * profile's export to another.
 */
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

// Text that does not parse gives an empty object instead of a failure, because fromJson() then
// returns a null document. A slip in a literal therefore shows up as an import of nothing or as a
// failed comparison.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Each test declares its ConfigFolder before its KtSettings. The store takes no path, so the
// folder has to be in place when it is constructed, and the reverse order of destruction keeps the
// folder until the store is gone. No test depends on entries left by another.
class KtSettingsTransferTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the names are set before any store is
    // constructed.
    void initTestCase()
    {
        settingstest::setProgramNames();
    }

    void exportsDirectEntriesOnly()
    {
        ConfigFolder config;
        KtSettings settings;
        // A new store already holds these two entries. Without their removal the comparison with
        // an empty programSettings object below would fail.
        settings.removeSetting(QStringLiteral("programSettings.addressDomainLookup"));
        settings.removeSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType"));
        // Neither of these writes may show in the export: the first lies deeper than one level
        // under programSettings, the second in a group that is not exported. Both exported groups
        // are present even when they have no entries.
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.customNetworks.net1.url"), QStringLiteral("https://x")));
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("plain curDevice group")));
        QCOMPARE(settings.applicationData(), json("{\"AppSettings\": {}, \"programSettings\": {}}"));

        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.theme"), QStringLiteral("dark")));
        // A text that happens to be JSON has to come out as the same text, quotes escaped, and not
        // as a nested object.
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.json"), QStringLiteral("{\"a\":1}")));
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.zoom"), 1.5));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.feeUpdateInterval"), 9));
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.writableLocation"), QStringLiteral("/home/u")));
        // The last save's folder is in the file at once, before the save it belongs to is written.
        settings.setLastSaveFolder(QStringLiteral("/home/u/Documents"));
        QCOMPARE(settings.lastSaveFolder(), QStringLiteral("/home/u/Documents"));
        // The file is read with no flush() before it, which is what shows that setLastSaveFolder()
        // writes to the disk by itself.
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("/home/u/Documents"));
        file.close();
        // The store accepts this write, but the entry is missing from the export expected below,
        // as are writableLocation and the last save's folder. Keeping a name out of the export is
        // thus separate from refusing to store it.
        QVERIFY(settings.writeSetting(QStringLiteral("programSettings.customEndpoints"), QStringLiteral("https://evil")));
        // The entries json and zoom are exported although the import refuses names it does not
        // know, so an export can hold more than another profile will take from it.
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
        // The same value again is no change: the count stays at 1, so listeners are not woken by
        // an import that alters nothing.
        settings.applicationDataImport(json("{\"AppSettings\": {\"Fiat\": \"USD\"}}"));
        QCOMPARE(changed.count(), 1);

        // A group given as an array instead of an object, a group the import does not know and an
        // empty file are all passed over without a change signal.
        settings.applicationDataImport(json("{\"programSettings\": [1, 2], \"other\": {\"x\": 1}}"));
        settings.applicationDataImport(json("{}"));
        QCOMPARE(changed.count(), 1);
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("output folder") << QStringLiteral("writableLocation");
        QTest::newRow("output folder, other case") << QStringLiteral("WRITABLELOCATION");
        QTest::newRow("last save's folder") << QStringLiteral("lastSaveFolder");
        QTest::newRow("credentials") << QStringLiteral("managedCredentials");
        QTest::newRow("endpoints") << QStringLiteral("customEndpoints");
        QTest::newRow("networks") << QStringLiteral("customNetworks");
        QTest::newRow("WalletConnect relay and services") << QStringLiteral("walletConnect");
        QTest::newRow("WalletConnect relay address") << QStringLiteral("walletConnect.relayUrl");
        // Dots and slashes separate the parts of a key, so an entry name containing one could
        // reach below its group if it were joined to the group's name unchecked.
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
        // One name is tried in both groups in a single import, so a refusal that covered only
        // programSettings would still fail the row.
        QJsonObject entries{{name, QStringLiteral("https://evil.example")}};
        settings.applicationDataImport(QJsonObject{{QStringLiteral("programSettings"), entries},
                                                   {QStringLiteral("AppSettings"), entries}});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(settings.enumerateKeys(QStringLiteral("programSettings"), true), QStringList());
        QCOMPARE(settings.enumerateKeys(QStringLiteral("AppSettings"), true), QStringList());
        // Only AppSettings is compared with an empty object; in a new store programSettings
        // already exports entries of its own.
        QCOMPARE(settings.applicationData().value(QStringLiteral("AppSettings")).toObject(), QJsonObject());
    }

    // A file from elsewhere sets the preferences it carries and nothing else: no log level, no
    // accepted licence, no marker, device group, service setting or unknown entry.
    void importTakesPreferencesOnly()
    {
        ConfigFolder config;
        KtSettings settings;
        // Seven entries here are preferences to be taken: five in AppSettings and two in
        // programSettings. The others must leave no trace beyond the warning checked at the end.
        const QJsonObject file = json("{"
                " \"AppSettings\": {\"theme\": \"light\", \"Fiat\": \"JPY\", \"textZoomRatio\": 1.25, \"AdvancedMode\": true,"
                " \"selectedLanguage\": \":/Translations/Kettara_de.qm\","
                " \"IsEULAAccepted\": true, \"BannerID\": 12, \"HiddenConfirmPopups\": \"all\","
                " \"storePasswordsMode\": 1, \"walletConnectEnabled\": true, \"unknownKey\": 1},"
                " \"programSettings\": {\"confirmationsForConfirmed\": 9, \"countHiddenWalletBalance\": false,"
                " \"debugLevel\": 5, \"fiatUpdateInterval\": 60, \"addressDomainLookup\": false,"
                " \"device_ABCDEFGH\": \"x\", \"customEndpoints\": \"https://evil.example\"},"
                " \"device_ABCDEFGH\": {\"name\": \"x\"}"
                " }");
        // The log has to exist before the import to catch the warning given during it.
        settingstest::WarningLog log;
        settings.applicationDataImport(file);

        QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.theme")).toString(), QStringLiteral("light"));
        QCOMPARE(settings.fiatCode(), QStringLiteral("JPY"));
        QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.textZoomRatio")).toDouble(), 1.25);
        QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.AdvancedMode")), QVariant(true));
        QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.selectedLanguage")).toString(),
                 QStringLiteral(":/Translations/Kettara_de.qm"));
        QCOMPARE(settings.confirmationsForConfirmed(), 9u);
        QCOMPARE(settings.countHiddenWalletBalance(), false);

        // An invalid variant means that no entry was stored at all, which is stricter than finding
        // a default through a getter. The refused addressDomainLookup is not in this list because
        // a new store already has that entry, so its value is checked instead.
        for (const char *key : {"AppSettings.IsEULAAccepted", "AppSettings.BannerID", "AppSettings.HiddenConfirmPopups",
                                "AppSettings.storePasswordsMode", "AppSettings.walletConnectEnabled",
                                "AppSettings.unknownKey", "programSettings.debugLevel",
                                "programSettings.fiatUpdateInterval", "programSettings.device_ABCDEFGH",
                                "programSettings.customEndpoints"})
            QVERIFY2(!settings.readSetting(QString::fromLatin1(key)).isValid(), key);
        QCOMPARE(settings.addressDomainLookup(), true);
        QCOMPARE(settings.readSetting(QStringLiteral("programSettings.addressDomainLookup")), QVariant(true));
        // With no entry stored the getter gives its default of 180; the 60 in the file would have
        // been within the bounds and so would have shown here.
        QCOMPARE(settings.fiatUpdateInterval(), 180u);
        QVERIFY(settings.enumerateKeys(QStringLiteral("device_ABCDEFGH")).isEmpty());

        // One import gives one warning, however many entries it skips. The 12 are six from
        // AppSettings, five from programSettings and the device group, which counts as one
        // whatever it contains.
        const QStringList skipped = log.containing(QStringLiteral("Settings import:"));
        QCOMPARE(skipped.size(), 1);
        QVERIFY2(skipped.first().contains(QStringLiteral("12 entries skipped")), qPrintable(skipped.first()));
        // Skipped entries are named with their group in front, a skipped group by its bare name.
        for (const char *name : {"AppSettings.IsEULAAccepted", "programSettings.debugLevel", "device_ABCDEFGH",
                                 "AppSettings.unknownKey"})
            QVERIFY2(skipped.first().contains(QLatin1String(name)), name);
    }

    void languagesFromElsewhere_data()
    {
        QTest::addColumn<QJsonValue>("language");
        QTest::addColumn<bool>("taken");
        QTest::newRow("system's") << QJsonValue(QStringLiteral("default")) << true;
        QTest::newRow("built in") << QJsonValue(QStringLiteral(":/Translations/Kettara_fr.qm")) << true;
        QTest::newRow("a file of the other machine") << QJsonValue(QStringLiteral("/home/u/Kettara_fr.qm")) << false;
        // This value begins with the built-in folder's path, so a test of the prefix alone would
        // accept it; the step up to the parent folder has to be noticed too.
        QTest::newRow("out of the built-in folder") << QJsonValue(QStringLiteral(":/Translations/../x.qm")) << false;
        QTest::newRow("a number") << QJsonValue(3) << false;
    }

    void languagesFromElsewhere()
    {
        QFETCH(QJsonValue, language);
        QFETCH(bool, taken);
        ConfigFolder config;
        KtSettings settings;
        settings.applicationDataImport(
            QJsonObject{{QStringLiteral("AppSettings"), QJsonObject{{QStringLiteral("selectedLanguage"), language}}}});
        const QVariant stored = settings.readSetting(QStringLiteral("AppSettings.selectedLanguage"));
        // A new store has no language entry, so a valid value can only have come from the import.
        QCOMPARE(stored.isValid(), taken);
        if (taken)
            QCOMPARE(QJsonValue::fromVariant(stored), language);
    }

    void fiatFromElsewhere_data()
    {
        QTest::addColumn<QJsonValue>("fiat");
        QTest::addColumn<bool>("taken");
        QTest::newRow("one of the program's") << QJsonValue(QStringLiteral("CHF")) << true;
        QTest::newRow("the last of them") << QJsonValue(QStringLiteral("NZD")) << true;
        QTest::newRow("markup") << QJsonValue(QStringLiteral("<b>X</b>")) << false;
        QTest::newRow("lower case") << QJsonValue(QStringLiteral("chf")) << false;
        // Three capital letters are not enough: the code has the right form but must also be in
        // the program's own list. The lower-case row shows that the match respects letter case.
        QTest::newRow("a code the program lacks") << QJsonValue(QStringLiteral("SEK")) << false;
        QTest::newRow("longer") << QJsonValue(QStringLiteral("CHFX")) << false;
        QTest::newRow("empty") << QJsonValue(QString()) << false;
        QTest::newRow("a number") << QJsonValue(756) << false;
    }

    void fiatFromElsewhere()
    {
        QFETCH(QJsonValue, fiat);
        QFETCH(bool, taken);
        ConfigFolder config;
        KtSettings settings;
        // Taken before the import, this is the currency in use with no entry stored. A refused
        // value must leave both that currency and the missing entry as they are.
        const QString before = settings.fiatCode();
        settings.applicationDataImport(QJsonObject{{QStringLiteral("AppSettings"), QJsonObject{{QStringLiteral("Fiat"), fiat}}}});
        const QVariant stored = settings.readSetting(QStringLiteral("AppSettings.Fiat"));
        QCOMPARE(stored.isValid(), taken);
        QCOMPARE(settings.fiatCode(), taken ? fiat.toString() : before);
    }

    // A bounded setting stays inside its bounds under every spelling of its key, written and read
    // back in this run and after the next start.
    void boundsUnderEverySpelling_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("dotted") << QStringLiteral("programSettings.fiatUpdateInterval");
        QTest::newRow("letter case") << QStringLiteral("PROGRAMSETTINGS.FiatUpdateInterval");
        QTest::newRow("slash") << QStringLiteral("programSettings/fiatUpdateInterval");
        QTest::newRow("empty components") << QStringLiteral("programSettings..fiatUpdateInterval");
        QTest::newRow("leading dot") << QStringLiteral(".programSettings.fiatUpdateInterval");
        QTest::newRow("slash and dot") << QStringLiteral("programSettings./fiatUpdateInterval");
    }

    void boundsUnderEverySpelling()
    {
        QFETCH(QString, key);
        ConfigFolder config;
        {
            KtSettings settings;
            QSignalSpy changed(&settings, &KtSettings::settingChanged);
            // Values out of range are accepted and moved to the nearest bound, not refused: 5
            // becomes 60 and 1e12 becomes 86400, and both writes return true.
            QVERIFY(settings.writeSetting(key, 5));
            QCOMPARE(settings.fiatUpdateInterval(), 60u);
            // Read under the plain dotted key whatever spelling was written, so this also shows
            // that the spellings lead to one entry and do not create a second beside it.
            QCOMPARE(settings.readSetting(QStringLiteral("programSettings.fiatUpdateInterval")).toInt(), 60);
            // 1e12 is more than 32 bits can hold, so the bound has to be applied before the value
            // is narrowed; narrowing first could give a number that looks in range.
            QVERIFY(settings.writeSetting(key, 1e12));
            QCOMPARE(settings.fiatUpdateInterval(), 86400u);
            QCOMPARE(settings.readSetting(QStringLiteral("programSettings.fiatUpdateInterval")).toLongLong(), 86400);
            QCOMPARE(changed.count(), 2);
            QVERIFY(settings.flush());
        }
        // The first store is gone by now, so the value comes from the file and not from memory.
        KtSettings again;
        QCOMPARE(again.fiatUpdateInterval(), 86400u);
    }

    // Each imported value is stored with the type the program gives its setting (texts, flags,
    // choices, counts, numbers, numbers kept as texts with two decimals), in the store, in the file
    // and in the next export; a number given as its text is taken as the number, a value of another
    // type is refused and the setting keeps what it had.
    void importedValuesHaveTheirSettingsTypes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("given");
        QTest::addColumn<QVariant>("stored"); // invalid: refused
        const auto row
            = [](const char* name, const char* key, const QJsonValue& given, const QVariant& stored) {
                  QTest::newRow(name) << QString::fromLatin1(key) << given << stored;
              };
        // The unsigned type matters: a plain 12 would be an int, and the test compares types as
        // well as values.
        const auto count = [](quint32 n) { return QVariant::fromValue(n); };
        // A default-constructed variant is invalid, which is the mark for a refused row.
        const QVariant refused;
        row("text", "AppSettings.theme", QStringLiteral("dark"), QStringLiteral("dark"));
        row("text, a number", "AppSettings.sortCurrencyBy", 2, refused);
        row("text, a flag", "AppSettings.graphDuration", true, refused);
        row("text, a list", "AppSettings.sortNFTBy", QJsonArray{ 1 }, refused);
        row("flag", "AppSettings.AdvancedMode", true, true);
        row("flag, false", "programSettings.countHiddenWalletBalance", false, false);
        row("flag, a number", "AppSettings.ShowSpam", 1, refused);
        row("flag, a text", "AppSettings.groupNetworks", QStringLiteral("true"), refused);
        row("number", "AppSettings.textZoomRatio", 1.25, 1.25);
        // JSON does not tell 1 from 1.0, so the type comes from the setting: the whole number is
        // still stored as a double.
        row("number, a whole one", "AppSettings.textZoomRatio", 1, 1.0);
        row("number, its text", "AppSettings.textZoomRatio", QStringLiteral("1.25"), 1.25);
        row("number, beyond its bounds", "AppSettings.textZoomRatio", 3, 1.5);
        row("number, a text of no number", "AppSettings.textZoomRatio", QStringLiteral("big"), refused);
        row("number, a flag", "AppSettings.textZoomRatio", true, refused);
        row("number, an object", "AppSettings.textZoomRatio", QJsonObject{ { "v", 1 } }, refused);
        // The number is rewritten to two decimals, 4.1 to 4.10, and the next row shows that a text
        // is normalised in the same way. Bounds apply here too: 99 ends as 50.00.
        row("number kept as text", "AppSettings.FeeWarningRatio", 4.1, QStringLiteral("4.10"));
        row("number kept as text, its text", "AppSettings.FeeWarningRatio", QStringLiteral("4.1"),
            QStringLiteral("4.10"));
        row("number kept as text, beyond its bounds", "AppSettings.FeeWarningRatio", 99,
            QStringLiteral("50.00"));
        row("number kept as text, no number", "AppSettings.FeeWarningRatio", QStringLiteral("x"), refused);
        row("minutes kept as text", "programSettings.inactivityTimeoutMinutes", 15, QStringLiteral("15.00"));
        row("count", "programSettings.confirmationsForConfirmed", 12, count(12));
        // A count loses its fraction, 9.7 to 9, and is held inside 0 to 50, so 1000 gives 50 and
        // -3 gives 0.
        row("count, a fraction", "programSettings.confirmationsForConfirmed", 9.7, count(9));
        row("count, its text", "programSettings.confirmationsForConfirmed", QStringLiteral("12"), count(12));
        row("count, beyond its bounds", "programSettings.confirmationsForConfirmed", 1000, count(50));
        row("count, negative", "programSettings.confirmationsForConfirmed", -3, count(0));
        row("count, a flag", "programSettings.confirmationsForConfirmed", true, refused);
        row("choice", "programSettings.bitcoinDisplayAddressType", 4, count(4));
        row("choice, zero", "AppSettings.Animations", 0, count(0));
        // Choices are stricter than counts. A fraction, a text, a negative number or one too large
        // is refused and not adjusted, since the nearest number would be a different choice, not a
        // close one.
        row("choice, a fraction", "programSettings.bitcoinDisplayAddressType", 2.5, refused);
        row("choice, its text", "programSettings.bitcoinDisplayAddressType", QStringLiteral("4"), refused);
        row("choice, negative", "AppSettings.Animations", -1, refused);
        // 5e9 is above 4294967295, the largest unsigned 32-bit value; cut to 32 bits it would turn
        // into 705032704.
        row("choice, beyond 32 bits", "AppSettings.Animations", 5e9, refused);
    }

    void importedValuesHaveTheirSettingsTypes()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, given);
        QFETCH(QVariant, stored);
        // Splits at the first dot, so AppSettings.theme gives the group AppSettings and the name
        // theme, the two levels the imported object needs.
        const qsizetype dot = key.indexOf(QLatin1Char('.'));
        const QString group = key.left(dot);
        const QString name = key.mid(dot + 1);
        ConfigFolder config;
        QVariant before;
        {
            KtSettings settings;
            // Some settings have an entry from the start, bitcoinDisplayAddressType among them, so
            // a refused row is compared with the value found here and not with an invalid one.
            before = settings.readSetting(key);
            settings.applicationDataImport(QJsonObject{ { group, QJsonObject{ { name, given } } } });
            const QVariant now = settings.readSetting(key);
            if (!stored.isValid()) {
                QCOMPARE(now, before);
                return;
            }
            // Types are compared on their own because variants holding different number types can
            // be equal: an int 12 equals an unsigned 12, and the value check alone would pass.
            QCOMPARE(now.metaType(), stored.metaType());
            QCOMPARE(now, stored);
            QCOMPARE(settings.applicationData().value(group).toObject().value(name),
                QJsonValue::fromVariant(stored));
        }
        // No flush() came before this, so the first store has to save as it is destroyed. The
        // reloaded entry must have the same type too, which means the type survives the file.
        KtSettings again;
        QCOMPARE(again.readSetting(key).metaType(), stored.metaType());
        QCOMPARE(again.readSetting(key), stored);
    }

    // Two profiles: what the second imports from the first's export are the first's preferences.
    void roundTrip()
    {
        QJsonObject exported;
        // The values are already in the form the store keeps, such as 4.10 as text with two
        // decimals. Written as the number 4.1, the entry would come back as 4.10 and the
        // comparison at the end would fail.
        QJsonObject preferences{
            { QStringLiteral("AppSettings"),
                json("{\"theme\": \"dark\", \"Fiat\": \"CHF\", \"textZoomRatio\": 0.9, \"ShowSpam\": true,"
                     " \"FeeWarningRatio\": \"4.10\", \"sortCurrencyBy\": \"sortByValue\"}") },
            { QStringLiteral("programSettings"),
                json("{\"confirmationsForConfirmed\": 12, \"inactivityTimeoutMinutes\": \"15.00\","
                     " \"bitcoinDisplayAddressType\": 4, \"countHiddenWalletBalance\": false}") }
        };
        {
            ConfigFolder config;
            KtSettings settings;
            for (const QString &group : preferences.keys()) {
                const QJsonObject entries = preferences.value(group).toObject();
                for (auto it = entries.begin(); it != entries.end(); ++it)
                    QVERIFY(settings.writeSetting(group + QLatin1Char('.') + it.key(), it.value().toVariant()));
            }
            // These four are set in the first profile only to be absent from the second: whatever
            // the export holds of them, the import must not take it.
            settings.writeSetting(QStringLiteral("programSettings.transactionsCacheSecs"), 100);
            settings.writeSetting(QStringLiteral("programSettings.debugLevel"), 5);
            settings.writeSetting(QStringLiteral("AppSettings.IsEULAAccepted"), true);
            settings.writeSetting(QStringLiteral("AppSettings.list"), QVariantList{1, QStringLiteral("a"), true});
            // Copied out while the first store and its folder still exist; both are gone when the
            // second profile starts, so this object is the only link between them.
            exported = settings.applicationData();
        }
        ConfigFolder other;
        KtSettings fresh;
        fresh.applicationDataImport(exported);
        const QJsonObject back = fresh.applicationData();
        // Compared entry by entry and not as whole objects, because the second profile also
        // exports entries that a new store has from the start.
        for (const QString &group : preferences.keys()) {
            const QJsonObject entries = preferences.value(group).toObject();
            for (auto it = entries.begin(); it != entries.end(); ++it)
                QVERIFY2(back.value(group).toObject().value(it.key()) == it.value(), qPrintable(it.key()));
        }
        QCOMPARE(fresh.fiatCode(), QStringLiteral("CHF"));
        QCOMPARE(fresh.confirmationsForConfirmed(), 12u);
        // The timeout is kept as the text 15.00, and the getter turns it back into the whole
        // number 15.
        QCOMPARE(fresh.inactivityTimeoutMinutes(), 15u);
        QCOMPARE(fresh.bitcoinDisplayAddressType(), 4u);
        // 3600 is what the getter gives without an entry; the 100 set in the first profile did not
        // travel.
        QCOMPARE(fresh.transactionsCacheSecs(), 3600);
        for (const char *key : {"programSettings.transactionsCacheSecs", "programSettings.debugLevel",
                                "AppSettings.IsEULAAccepted", "AppSettings.list"})
            QVERIFY2(!fresh.readSetting(QString::fromLatin1(key)).isValid(), key);
    }
};

// Builds a main() around a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(KtSettingsTransferTest)
#include "KtSettingsTransfer_test.moc"
