/*
 * Encrypts random data with KtSettings, damages about a quarter of the blobs by one bit, and has
 * an outside script judge them all in a single run. Each round adds one input line and one
 * expected answer, so the two lists stay in step and can be compared by index at the end.
 */
#include "services/KtSettings.h"

#include "support/ProgramTesting.h"

#include <QtTest>

#include <random>

// Protected blobs opened by the openssl command line (AES-256-CBC, zero IV, no padding) and
// checked with hashlib: random data, random keys of the lengths devices report.
class KtSettingsProtectionOracleTest : public QObject {
    Q_OBJECT

private slots:
    void opensslOpensOurBlobs()
    {
        auto &rng = ktest::rng();
        std::uniform_int_distribution<int> byte(0, 255), length(0, 80), keyKind(0, 3), flip(0, 3);
        const int keyLengths[] = {16, 20, 32, 40};
        QStringList input;
        QStringList expected;
        for (int i = 0; i < 120; ++i) {
            QByteArray data(length(rng), '\0');
            for (char &c : data)
                c = char(byte(rng));
            QByteArray key(keyLengths[keyKind(rng)], '\0');
            for (char &c : key)
                c = char(byte(rng));
            std::vector<uint8_t> blob = KtSettings::encrypt(data, key);
            const bool damaged = flip(rng) == 0;
            // The range cannot be empty, since even empty data gives a blob with one cipher block.
            if (damaged)
                blob[std::uniform_int_distribution<std::size_t>(0, blob.size() - 1)(rng)] ^= uint8_t(1u << (i % 8));
            QByteArray fullKey = key;
            // Short keys go out filled to 32 bytes, a 40-byte key goes out whole.
            if (fullKey.size() < 32)
                fullKey.append(32 - fullKey.size(), '\0');
            input << QString::fromLatin1(fullKey.toHex() + ' '
                                         + QByteArray(reinterpret_cast<const char *>(blob.data()), qsizetype(blob.size())).toHex());
            expected << (damaged ? QStringLiteral("reject") : QString::fromLatin1(data.toHex()));
            // Empty data and a refused blob look alike here; only the script's answer tells them
            // apart.
            QCOMPARE(KtSettings::decrypt(blob, key).isEmpty(), damaged || data.isEmpty());
        }
        const auto answers = ktest::runOracle(QStringLiteral("settings_blob.py"), input);
        QVERIFY(answers);
        QCOMPARE(answers->size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(answers->at(i), expected.at(i));
    }
};

QTEST_GUILESS_MAIN(KtSettingsProtectionOracleTest)
#include "KtSettingsProtection_oracle_test.moc"
