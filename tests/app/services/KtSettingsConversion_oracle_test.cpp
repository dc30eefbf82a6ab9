/*
 * Builds a settings file whose device groups and entries carry Base58 names, starts KtSettings on
 * it and checks what the file holds afterwards. The static helpers make the old texts: a value is
 * serialised, encrypted into a blob and then turned into Base58 by an outside script, so the
 * expected names do not rest on the program's own Base58 code. The file has to be complete on disk
 * before the first KtSettings is built, and the device is selected after that. A second,
 * table-driven test covers the renaming of a single text.
 */
#include "services/KtSettings.h"
#include "services/SettingsJsonFormat.h"
#include "types/ByteEncoders.h"

#include "support/ProgramTesting.h"
#include "services/ScriptedDeviceSource.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Device groups of the earlier layout, their texts made by npm's bs58, are found under their
// Base32 names after the next start and are left alone from then on.
class KtSettingsConversionOracleTest : public QObject {
    Q_OBJECT

    static QString bs58(const QByteArray &bytes)
    {
        // Gives an empty string when the script fails or answers with anything but one line.
        const auto out = ktest::runOracle(QStringLiteral("base58.js"), {QStringLiteral("enc 0 ") + QString::fromLatin1(bytes.toHex())});
        return out && out->size() == 1 ? out->first() : QString();
    }

    static QByteArray blob(const QByteArray &data, const QByteArray &key)
    {
        const std::vector<uint8_t> b = KtSettings::encrypt(data, key);
        return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
    }

    static QByteArray serialised(const QVariant &value)
    {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        // The bytes of a streamed QVariant depend on the stream version, so it is fixed here to
        // stay readable for KtSettings under later Qt releases.
        stream.setVersion(QDataStream::Qt_6_4);
        stream << value;
        return out;
    }

private slots:
    void convertsOnceThenLeavesAlone()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
        QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
        QTemporaryDir dir;
        // On Unix QSettings takes its folder from this variable, so it is set, like the two names
        // above, before any settings object exists.
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        const QString fileName = dir.path() + QStringLiteral("/HALVERN/Kettara.json");

        const QByteArray id = QByteArray::fromHex("a1b2c3d4e5f60718293a4b5c6d7e8f90");
        QByteArray key = id;
        key.append(16, '\0');
        uint8_t digest[32];
        KtSettings::MakeHash(0, reinterpret_cast<const uint8_t *>(key.constData()), 32, digest);
        const QByteArray digestBytes(reinterpret_cast<char *>(digest), 32);
        const QString oldGroup = QStringLiteral("device_") + bs58(digestBytes);
        // If the script failed, only the 7 characters of the prefix would be left, and the checks
        // below would test nothing.
        QVERIFY(oldGroup.size() > 40);
        const QString otherOld = QStringLiteral("device_") + bs58(QByteArray(32, '\x07'));
        {
            QSettings raw(fileName, settingsjson::format());
            raw.setValue(oldGroup + QLatin1Char('/') + bs58(blob("walletName", key)),
                         bs58(blob(serialised(QStringLiteral("Savings")), key)));
            raw.setValue(oldGroup + QStringLiteral("/wallets/") + bs58(blob("count", key)), bs58(blob(serialised(3), key)));
            // An entry that is not Base58 stays where it is, and so does its group.
            raw.setValue(otherOld + QStringLiteral("/0OIl"), QStringLiteral("kept"));
            // Renaming needs no device key: this entry is expected to move although no device with
            // that digest is ever selected.
            raw.setValue(otherOld + QLatin1Char('/') + bs58(blob("x", key)), bs58(blob(serialised(1), key)));
            // The prefix counts with its case, so this group has to survive under its old name.
            raw.setValue(QStringLiteral("DEVICE_") + bs58(digestBytes) + QStringLiteral("/a"), QStringLiteral("other case"));
            raw.sync();
        }
        ScriptedDeviceSource source;
        source.setId(4, id);
        {
            KtSettings settings(&source);
            source.select(4);
            QCOMPARE(settings.readSetting(QStringLiteral("curDevice.walletName")).toString(), QStringLiteral("Savings"));
            QCOMPARE(settings.readSetting(QStringLiteral("curDevice.wallets.count")).toInt(), 3);
            const QStringList groups = settings.enumerateKeys(QStringLiteral("."), true);
            QVERIFY(!groups.contains(oldGroup));
            QVERIFY(groups.contains(KtSettings::deviceGroupName(key)));
            QVERIFY(groups.contains(otherOld));
            QVERIFY(groups.contains(QStringLiteral("DEVICE_") + bs58(digestBytes)));
        }
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray once = file.readAll();
        file.close();
        QSettings::SettingsMap entries;
        QVERIFY(settingsjson::read(once, entries));
        QCOMPARE(entries.value(otherOld + QStringLiteral("/0OIl")).toString(), QStringLiteral("kept"));
        // Encryption gives the same blob for the same input, so the old name can be rebuilt here
        // to show that it is gone.
        QVERIFY(!entries.contains(otherOld + QLatin1Char('/') + bs58(blob("x", key))));
        for (int start = 0; start < 3; ++start) {
            KtSettings settings(&source);
            source.select(4);
            QCOMPARE(settings.readSetting(QStringLiteral("curDevice.walletName")).toString(), QStringLiteral("Savings"));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QSettings::SettingsMap again;
        QVERIFY(settingsjson::read(file.readAll(), again));
        // Parsed entries are compared, not bytes, so the order of members in the file plays no
        // part.
        QCOMPARE(again, entries);
    }

    void oldToNewName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("base32 already") << QStringLiteral("MZXW6===") << QString();
        QTest::newRow("not base58") << QStringLiteral("0OIl") << QString();
        QTest::newRow("empty") << QString() << QString();
        // Each leading 1 is a zero byte and 2 is the digit one, giving 00 00 00 01. Those 32 bits
        // fill six groups of zeros (A) and a last group 01000, which is I, then one padding sign.
        QTest::newRow("base58") << QStringLiteral("1112") << QStringLiteral("AAAAAAI=");
    }

    void oldToNewName()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(KtSettings::oldToNewName(text), expected);
    }
};

QTEST_GUILESS_MAIN(KtSettingsConversionOracleTest)
#include "KtSettingsConversion_oracle_test.moc"
