/*
 * Checks the protected form of settings from the bytes up to whole device groups. The first tests
 * call the static functions of KtSettings on blobs, some of them built by hand from a single
 * cipher block, with no settings file involved. The later ones give a KtSettings object a scripted
 * device source: selecting a device there makes KtSettings read the identifier, derive the key and
 * open that device's group. Where timing matters, the source holds an identifier read in a second
 * thread until the test releases it, so the state in between can be examined.
 */
#include "services/KtSettings.h"
#include "services/SettingsTesting.h"
#include "services/SettingsJsonFormat.h"
#include "types/ByteEncoders.h"

#include "services/ScriptedDeviceSource.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using settingstest::ConfigFolder;

namespace {

// Exactly 32 bytes, so neither the filling of short keys nor the cutting of long ones comes into
// play where this key is used.
const QByteArray kKey = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");

// Gives the key that belongs to a device identifier: 16 bytes gain 16 zero bytes, while 32 or more
// come back whole, since the group name needs all of them.
QByteArray padded(QByteArray id)
{
    if (id.size() < 32)
        id.append(32 - id.size(), '\0');
    return id;
}

} // namespace

class KtSettingsProtectionTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the program's names are set before any
    // settings file is looked up.
    void initTestCase()
    {
        settingstest::setProgramNames();
    }

    // A blob is a 4-byte length and the data, filled up to whole 16-byte blocks, plus 4 checksum
    // bytes. With 12 bytes, 4 + 12 fills one block and gives 20; with 13 a second block is begun
    // and gives 36. In Base32, 36 bytes are 288 bits, thus 58 characters, and 6 padding signs
    // bring them to 64.
    void blobSizes_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("blobLength");
        QTest::addColumn<int>("textLength");
        QTest::addColumn<int>("padding");
        QTest::newRow("empty") << 0 << 20 << 32 << 0;
        QTest::newRow("12 bytes") << 12 << 20 << 32 << 0;
        QTest::newRow("13 bytes") << 13 << 36 << 64 << 6;
        QTest::newRow("28 bytes") << 28 << 36 << 64 << 6;
        QTest::newRow("29 bytes") << 29 << 52 << 88 << 4;
    }

    void blobSizes()
    {
        QFETCH(int, length);
        QFETCH(int, blobLength);
        QFETCH(int, textLength);
        QFETCH(int, padding);
        const QByteArray data(length, 'x');
        const std::vector<uint8_t> blob = KtSettings::encrypt(data, kKey);
        QCOMPARE(int(blob.size()), blobLength);
        // The stored length cuts off the filling, so data comes back at its own size even when the
        // last block is not full.
        QCOMPARE(KtSettings::decrypt(blob, kKey), data);
        const QString text = KtSettings::encodeData(data, kKey);
        QCOMPARE(text.size(), textLength);
        QCOMPARE(int(text.count(QLatin1Char('='))), padding);
        QCOMPARE(KtSettings::decodeString(text, kKey), data);
        // Reading the text does not depend on the case of its letters.
        QCOMPARE(KtSettings::decodeString(text.toLower(), kKey), data);
    }

    // Entry names are encrypted too and are found by encrypting the name again, so the same name
    // and key must give the same text each time. A random IV would make stored entries impossible
    // to look up.
    void deterministicPerKey()
    {
        const QByteArray name("walletName");
        QCOMPARE(KtSettings::encodeData(name, kKey), KtSettings::encodeData(name, kKey));
        QVERIFY(KtSettings::encodeData(name, kKey) != KtSettings::encodeData(name, QByteArray(32, 'k')));
        // A short key is the same key filled with zero bytes.
        QCOMPARE(KtSettings::encodeData(name, QByteArray("abc")), KtSettings::encodeData(name, padded("abc")));
        // Only the first 32 bytes key the cipher.
        QCOMPARE(KtSettings::encodeData(name, kKey + QByteArray("tail")), KtSettings::encodeData(name, kKey));
        // Under another key the block decrypts to noise and the checksum no longer fits, which
        // reads as empty.
        QVERIFY(KtSettings::decodeString(KtSettings::encodeData(name, kKey), QByteArray(32, 'k')).isEmpty());
    }

    // The 17 data bytes and 4 length bytes take two blocks, so with the checksum there are 36
    // bytes and 288 bits to flip. That covers the encrypted part as well as the checksum at the
    // end.
    void everyFlippedBitRejected()
    {
        const std::vector<uint8_t> blob = KtSettings::encrypt(QByteArray("a protected value"), kKey);
        for (std::size_t bit = 0; bit < blob.size() * 8; ++bit) {
            std::vector<uint8_t> bad = blob;
            bad[bit / 8] ^= uint8_t(1u << (bit % 8));
            QVERIFY2(KtSettings::decrypt(bad, kKey).isEmpty(), qPrintable(QString::number(bit)));
        }
    }

    void malformedBlobs_data()
    {
        // A size is acceptable only as whole 16-byte blocks plus 4, beginning at 20. Here 4 is a
        // checksum with no block, 19 falls one short, and 21 and 37 leave 17 and 33 bytes that do
        // not divide into blocks.
        QTest::addColumn<QByteArray>("blob");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("4 bytes") << QByteArray(4, 0);
        QTest::newRow("19 bytes") << QByteArray(19, 0);
        QTest::newRow("21 bytes") << QByteArray(21, 0);
        QTest::newRow("37 bytes") << QByteArray(37, 1);
    }

    void malformedBlobs()
    {
        QFETCH(QByteArray, blob);
        QVERIFY(KtSettings::decrypt(std::vector<uint8_t>(blob.begin(), blob.end()), kKey).isEmpty());
        // The space and the exclamation mark are outside the Base32 alphabet, so this fails before
        // any decryption; it does not depend on the row.
        QVERIFY(KtSettings::decodeString(QStringLiteral("not base32!"), kKey).isEmpty());
    }

    // A blob whose checksum is right but whose length field is not: built by hand.
    void goodChecksumBadLength_data()
    {
        // One block has room for 12 data bytes after the length, so 13 is the first value too
        // large. The extremes matter for the arithmetic: adding 4 to INT32_MAX in 32-bit signed
        // numbers would overflow, and a negative length must not be turned into a huge unsigned
        // one.
        QTest::addColumn<qint32>("length");
        QTest::newRow("negative") << qint32(-1);
        QTest::newRow("most negative") << qint32(INT32_MIN);
        QTest::newRow("one past") << qint32(13);
        QTest::newRow("huge") << qint32(INT32_MAX);
    }

    void goodChecksumBadLength()
    {
        QFETCH(qint32, length);
        QByteArray plain(16, '\0');
        // The length is stored lowest byte first: 13 becomes 0d 00 00 00 and -1 becomes ff ff ff
        // ff. The cast to unsigned keeps the shifts free of sign bits.
        for (int i = 0; i < 4; ++i)
            plain[i] = char(quint32(length) >> (8 * i));
        // The checksum is the first 4 bytes of a double SHA-256 over the whole plain block, length
        // and filling included. It is appended unencrypted.
        const QByteArray check = QCryptographicHash::hash(QCryptographicHash::hash(plain, QCryptographicHash::Sha256),
                                                          QCryptographicHash::Sha256).left(4);
        // One block under a zero IV is the block cipher alone.
        QByteArray blob = encryptOneBlock(plain) + check;
        QVERIFY(KtSettings::decrypt(std::vector<uint8_t>(blob.begin(), blob.end()), kKey).isEmpty());
        // The same block with a fitting length opens.
        plain[0] = 12;
        // The row's length is still in these bytes, for instance ff for -1, so all of them are
        // cleared to leave just 12.
        plain[1] = plain[2] = plain[3] = 0;
        const QByteArray goodCheck = QCryptographicHash::hash(
            QCryptographicHash::hash(plain, QCryptographicHash::Sha256), QCryptographicHash::Sha256).left(4);
        // The checksum covers the length, so a changed length needs a new one. This second half
        // shows that the refusal above came from the length and not from a mistake in the
        // hand-made blob.
        blob = encryptOneBlock(plain) + goodCheck;
        QCOMPARE(KtSettings::decrypt(std::vector<uint8_t>(blob.begin(), blob.end()), kKey), QByteArray(12, '\0'));
    }

    void makeHash()
    {
        uint8_t out[32];
        // The pattern makes it visible if a refused call writes to the buffer: after kind 1 all 32
        // bytes must still be AA. Kind 0 is plain SHA-256, checked against its known digest of
        // "abc".
        memset(out, 0xAA, sizeof out);
        QVERIFY(!KtSettings::MakeHash(1, reinterpret_cast<const uint8_t *>("abc"), 3, out));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 32), QByteArray(32, char(0xAA)));
        QVERIFY(KtSettings::MakeHash(0, reinterpret_cast<const uint8_t *>("abc"), 3, out));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 32).toHex(),
                 QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    }

    void deviceIdentifiers_data()
    {
        // Two identifiers shorter than the 32 cipher bytes and one longer, so both the filling and
        // the cutting are met.
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("16 bytes") << QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QTest::newRow("20 bytes") << QByteArray(20, 'd');
        QTest::newRow("40 bytes") << QByteArray("0123456789abcdefghijklmnopqrstuvwxyzABCD");
    }

    // The group name comes from all key bytes; the cipher takes the first 32.
    void deviceIdentifiers()
    {
        QFETCH(QByteArray, id);
        ConfigFolder config;
        ScriptedDeviceSource source;
        source.setId(3, id);
        const QByteArray key = padded(id);
        {
            KtSettings settings(&source);
            // No device is current yet, so each of the four operations has to refuse or come back
            // empty instead of falling back to a plain group.
            QVERIFY(!settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("mine")));
            QVERIFY(!settings.readSetting(QStringLiteral("curDevice.name")).isValid());
            QVERIFY(settings.enumerateKeys(QStringLiteral("curDevice")).isEmpty());
            QVERIFY(!settings.removeSetting(QStringLiteral("curDevice.name")));
            source.select(3);
            QVERIFY(settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("mine")));
            // The curDevice prefix is accepted in any of these spellings and leads to the same
            // group, as the read in lower case below shows.
            QVERIFY(settings.writeSetting(QStringLiteral("CURDEVICE.sub.count"), 7));
            QCOMPARE(settings.readSetting(QStringLiteral("curdevice.name")).toString(), QStringLiteral("mine"));
            QCOMPARE(settings.enumerateKeys(QStringLiteral("curDevice")), QStringList{QStringLiteral("name")});
            // With true the subgroups are listed instead of the keys, so "count" appears only when
            // its own group is asked for.
            QCOMPARE(settings.enumerateKeys(QStringLiteral("curDevice"), true), QStringList{QStringLiteral("sub")});
            QCOMPARE(settings.enumerateKeys(QStringLiteral("curDevice.sub")), QStringList{QStringLiteral("count")});
        }
        uint8_t digest[32];
        KtSettings::MakeHash(0, reinterpret_cast<const uint8_t *>(key.constData()), size_t(key.size()), digest);
        const QString group = QStringLiteral("device_")
            + QString::fromStdString(encodeBase32(std::vector<uint8_t>(digest, digest + 32)));
        // A digest of 32 bytes is 256 bits, which takes 52 Base32 characters, padded to 56; the 7
        // characters of the prefix make 63.
        QCOMPARE(group.size(), 63);
        const QString name = KtSettings::encodeData("name", key);
        // The file is read after the settings object is gone. Its members are flat: group and
        // entry name form one key joined by a slash, and the value is an object with a type and a
        // text.
        const QJsonObject stored = config.fileObject().value(group + QLatin1Char('/') + name).toObject();
        QCOMPARE(stored.value(QStringLiteral("type")).toString(), QStringLiteral("string"));
        // Opening the value with only the first 32 key bytes works for the 40-byte identifier too,
        // although its group name was hashed from all 40.
        QByteArray bytes = KtSettings::decodeString(stored.value(QStringLiteral("value")).toString(), key.left(32));
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_6_4);
        QVariant value;
        in >> value;
        QCOMPARE(value, QVariant(QStringLiteral("mine")));
        // A subgroup's name stands in the file as it is; only the last part of the path is
        // encrypted.
        QVERIFY(config.fileObject().contains(group + QStringLiteral("/sub/") + KtSettings::encodeData("count", key)));
    }

    // A member of a device's group that does not read (a number beyond a double in its place) is
    // left out alone: the device's other settings and the plain ones read, and the log names the
    // member's key, never its value.
    void aBadMemberInADevicesGroupIsLeftOutAlone()
    {
        ConfigFolder config;
        ScriptedDeviceSource source;
        source.setId(1, QByteArray(16, '1'));
        const QByteArray key = padded(QByteArray(16, '1'));
        const QString group = KtSettings::deviceGroupName(key);
        const QString bad = group + QLatin1Char('/') + KtSettings::encodeData("count", key);
        {
            KtSettings settings(&source);
            source.select(1);
            QVERIFY(settings.writeSetting(QStringLiteral("curDevice.name"), QStringLiteral("mine")));
            QVERIFY(settings.writeSetting(QStringLiteral("curDevice.count"), 7));
            QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.Fiat"), QStringLiteral("USD")));
            // The text is edited directly in the file below, so the three values have to be there
            // first.
            QVERIFY(settings.flush());
        }
        QFile file(config.file());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const QByteArray member = '"' + bad.toUtf8() + '"';
        const qsizetype at = text.indexOf(member);
        QVERIFY(at >= 0);
        const qsizetype start = text.indexOf('{', at + member.size());
        // The member's object holds no inner braces, so the first closing one ends it. The whole
        // object is replaced, which keeps the rest of the JSON well formed.
        const qsizetype end = text.indexOf('}', start);
        text.replace(start, end - start + 1, "1e400");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        // The log has to be listening before KtSettings is built, so that warnings given while the
        // file is loaded are caught.
        settingstest::WarningLog log;
        KtSettings settings(&source);
        source.select(1);
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.name")).toString(), QStringLiteral("mine"));
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.count")).isValid());
        QCOMPARE(settings.readSetting(QStringLiteral("AppSettings.Fiat")).toString(), QStringLiteral("USD"));
        // The surrounding quotes make this match the full key, and exactly one message may name
        // it.
        const QStringList named = log.containing(QLatin1Char('"') + bad + QLatin1Char('"'));
        QCOMPARE(named.size(), 1);
        QVERIFY2(!named.first().contains(QStringLiteral("1e400")), qPrintable(named.first()));
        QCOMPARE(settings.keptAside(),
            settingsjson::keptAside().isEmpty() ? QString() : settingsjson::keptAside().last());
        // One bad member must not cause the whole file to be put aside as unreadable.
        QVERIFY(QDir(QFileInfo(config.file()).absolutePath())
                    .entryList({ QStringLiteral("Kettara.json.unreadable-*") }, QDir::Files)
                    .isEmpty());
    }

    // Device 255, a failing identifier, and switches between devices.
    void deviceChanges()
    {
        ConfigFolder config;
        ScriptedDeviceSource source;
        source.setId(1, QByteArray(16, '1'));
        source.setId(2, QByteArray(16, '2'));
        KtSettings settings(&source);
        source.select(1);
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.who"), 1));
        source.select(2);
        // The same name under another device is a different entry in a different group, so device
        // 1's value must not show through.
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.who")).isValid());
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.who"), 2));
        source.select(255);
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.who")).isValid());
        QVERIFY(!settings.writeSetting(QStringLiteral("curDevice.who"), 3));
        source.select(9); // no identifier
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.who")).isValid());
        source.select(1);
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.who")).toInt(), 1);
        // Only the device that is current gets its key: another id changes nothing.
        QVERIFY(!settings.updateDevPass(2));
        // Even 255 is refused while device 1 is current, and neither refused call may disturb the
        // key in use, as the next read proves.
        QVERIFY(!settings.updateDevPass(255));
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.who")).toInt(), 1);
        QVERIFY(settings.updateDevPass(1));

        // A stored value that was changed reads as missing and is left as it was.
        source.select(1);
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.bad"), 1));
        const QByteArray key = padded(QByteArray(16, '1'));
        const QString path = KtSettings::deviceGroupName(key) + QLatin1Char('/') + KtSettings::encodeData("bad", key);
        // Well-formed Base32 with the right size, but made with another key: the text decodes and
        // only the checksum gives it away.
        const QString damaged = KtSettings::encodeData(QByteArray(8, 'x'), QByteArray(32, 'o'));
        // The temporary object is destroyed at the end of the statement, and QSettings writes out
        // its pending changes then.
        QSettings(settings.fileName(), settingsjson::format()).setValue(path, damaged);
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.bad")).isValid());
        // Name and value are protected separately, so an unreadable value does not hide its name
        // from the list.
        QVERIFY(settings.enumerateKeys(QStringLiteral("curDevice")).contains(QStringLiteral("bad")));
        QCOMPARE(QSettings(settings.fileName(), settingsjson::format()).value(path).toString(), damaged);
    }

    // While the identifier of the device just made current is read, a device setting waits for
    // its key and lands in that device's group; plain settings do not wait.
    void writesWaitForTheKey()
    {
        ConfigFolder config;
        ScriptedDeviceSource source;
        source.setId(1, QByteArray(16, '1'));
        KtSettings settings(&source);
        // The next identifier read stops inside the source: it signals entered once it has begun
        // and goes on after release. Acquiring entered below makes sure the key really is under
        // way before anything is written.
        source.holdNext = true;
        std::unique_ptr<QThread> refresh(QThread::create([&source] { source.select(1); }));
        refresh->start();
        source.entered.acquire();
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.x"), 0));
        std::atomic<bool> written{false};
        // This write needs a thread of its own, because the main thread's device writes are held
        // without waiting and would not show the blocking.
        std::unique_ptr<QThread> writer(
            QThread::create([&] { written = settings.writeSetting(QStringLiteral("curDevice.x"), 1); }));
        writer->start();
        QVERIFY(!writer->wait(300)); // still waiting for the key
        source.release.release();
        // The limited waits turn a deadlock into a failed check instead of a test that hangs. The
        // result in written is read only after the writer has ended.
        QVERIFY(refresh->wait(20000));
        QVERIFY(writer->wait(20000));
        QVERIFY(written);
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.x")).toInt(), 1);
        // The settings object is still alive, so the write has to be pushed to the file before the
        // file is examined.
        QVERIFY(settings.flush());
        const QByteArray key = padded(QByteArray(16, '1'));
        QVERIFY(config.fileObject().contains(KtSettings::deviceGroupName(key) + QLatin1Char('/')
                                             + KtSettings::encodeData("x", key)));
    }

    // The GUI thread never waits for the key: while the identifier is read its reads of device
    // settings answer nothing at once (logged once) and its writes are held, plain ones are
    // served; the key's arrival is announced, the held write then in the file.
    void theGuiThreadNeverWaitsWhileTheKeyIsRead()
    {
        ConfigFolder config;
        ScriptedDeviceSource source;
        source.setId(1, QByteArray(16, '1'));
        KtSettings settings(&source);
        source.select(1);
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.kept"), 7));
        // Device 1 now has a stored value but its key is dropped, so selecting it again needs a
        // fresh identifier read. The spy is made after this and therefore counts only the
        // announcement that follows.
        source.select(255);
        QSignalSpy ready(&settings, &KtSettings::deviceKeyReady);
        source.holdNext = true;
        std::unique_ptr<QThread> refresh(QThread::create([&source] { source.select(1); }));
        refresh->start();
        source.entered.acquire();
        QVERIFY(settings.deviceKeyPending());
        // Stands for one message only, and Qt Test fails the slot if it never comes.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("key of device 1 is still being read")));
        QElapsedTimer clock;
        clock.start();
        // The 7 is in the file all along; the empty answer means only that it cannot be opened
        // yet.
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.kept")).isValid());
        // True here means that the write was taken over, not that it is stored. It is checked
        // again once the key has come.
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.other"), 1));
        QVERIFY(settings.enumerateKeys(QStringLiteral("curDevice")).isEmpty());
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(settings.writeSetting(QStringLiteral("AppSettings.x"), 1));
        source.release.release();
        QVERIFY(refresh->wait(20000));
        QVERIFY(!settings.deviceKeyPending());
        // QSignalSpy records directly in the thread that emits, so no event loop has to run before
        // the count is read.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.kept")).toInt(), 7);
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.other")).toInt(), 1);
        QVERIFY(settings.flush());
        const QByteArray key = padded(QByteArray(16, '1'));
        QVERIFY(config.fileObject().contains(
            KtSettings::deviceGroupName(key) + QLatin1Char('/') + KtSettings::encodeData("other", key)));
    }

    // A device that gives no identifier has no settings of its own, and the log says so.
    void noIdentifierNoDeviceSettings()
    {
        ConfigFolder config;
        ScriptedDeviceSource source;
        KtSettings settings(&source);
        QSignalSpy ready(&settings, &KtSettings::deviceKeyReady);
        // The warning is given during select, so the expectation has to be set up before it.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("device 3 did not give its identifier \\(status 6A83\\)")));
        source.select(3);
        // A failed read also ends the pending state; otherwise later device writes would wait for
        // a key that never comes. No key was put in place, so none is announced.
        QVERIFY(!settings.deviceKeyPending());
        QCOMPARE(ready.count(), 0);
        QVERIFY(!settings.writeSetting(QStringLiteral("curDevice.x"), 1));
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.x")).isValid());
    }

    // The first device's identifier is still on its way when the second becomes current: the
    // first key is never put in place, so nothing lands in the first device's group.
    void quickSwitches()
    {
        ConfigFolder config;
        ScriptedDeviceSource source;
        source.setId(1, QByteArray(16, '1'));
        source.setId(2, QByteArray(16, '2'));
        KtSettings settings(&source);
        QSignalSpy ready(&settings, &KtSettings::deviceKeyReady);
        source.holdNext = true;
        std::unique_ptr<QThread> slow(QThread::create([&source] { source.select(1); }));
        slow->start();
        source.entered.acquire();
        // Device 2 is selected here while the read for device 1 is still held in the other thread.
        // The hold applies to one read only, so this one runs through and the write below has a
        // key at once.
        source.select(2);
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.x"), 2));
        source.release.release();
        QVERIFY(slow->wait(20000));
        // When the late read finishes, device 1 is no longer current, so its key is dropped
        // silently. The one announcement carries id 2.
        QCOMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).value<quint8>(), quint8(2));
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.x")).toInt(), 2);
        // Written after the late identifier has arrived: had that key replaced the current one,
        // this entry would land in device 1's group and the empty list below would fail.
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.y"), 2));
        source.select(1);
        QVERIFY(!settings.readSetting(QStringLiteral("curDevice.x")).isValid());
        QVERIFY(settings.enumerateKeys(QStringLiteral("curDevice")).isEmpty());
    }

    // A change announced after a newer one was made is passed over; the newer announcement
    // brings the key.
    void staleAnnouncements()
    {
        ConfigFolder config;
        ScriptedDeviceSource source;
        source.setId(1, QByteArray(16, '1'));
        source.setId(2, QByteArray(16, '2'));
        KtSettings settings(&source);
        // selectQuietly changes the current device without announcing it, and announce sends the
        // notice alone, so notices can arrive late or out of order.
        source.selectQuietly(1);
        source.selectQuietly(2);
        source.announce(1);
        // The call count shows that for an outdated notice the identifier is not even read.
        QCOMPARE(source.calls.load(), 0);
        source.announce(2);
        QCOMPARE(source.calls.load(), 1);
        QVERIFY(settings.writeSetting(QStringLiteral("curDevice.x"), 2));
        source.selectQuietly(255);
        source.announce(2);
        // No device: refused at once, nothing waits for the late announcement of 255.
        QVERIFY(!settings.writeSetting(QStringLiteral("curDevice.x"), 3));
        source.announce(255);
        // Coming back to device 2 still gives 2, so the refused 3 was not kept for later.
        source.select(2);
        QCOMPARE(settings.readSetting(QStringLiteral("curDevice.x")).toInt(), 2);
    }

private:
    static QByteArray encryptOneBlock(const QByteArray &plain);
};

#include "types/Aes256Block.h"

// Encrypts a single 16-byte block with the test key. CBC first combines a block with the IV, and
// with zeros that changes nothing, so one raw block equals a one-block CBC message.
QByteArray KtSettingsProtectionTest::encryptOneBlock(const QByteArray &plain)
{
    // AES-256 uses 15 round keys of 16 bytes each, which makes 240.
    uint8_t schedule[240];
    aesKeyExpansion(schedule, reinterpret_cast<const uint8_t *>(kKey.constData()));
    QByteArray block = plain;
    // The cipher works in place; data() gives block its own copy first, so the caller's plain text
    // stays unchanged for the checksum.
    aesEncryptBlock(reinterpret_cast<uint8_t *>(block.data()), schedule);
    return block;
}

QTEST_GUILESS_MAIN(KtSettingsProtectionTest)
#include "KtSettingsProtection_test.moc"
