/*
 * Checks AES-256 on one published vector: the key is expanded into a schedule, and one block is
 * then encrypted and decrypted in place with that same schedule. The expansion has to come first,
 * since both block functions read its result.
 */
#include "types/Aes256Block.h"

#include <QByteArray>
#include <QtTest>

class Aes256BlockTest : public QObject {
    Q_OBJECT

private slots:
    // FIPS 197, appendix C.3.
    void fips197Block()
    {
        const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
        // 240 bytes are 15 round keys of 16 bytes: one for the start and one for each of the 14
        // rounds.
        std::uint8_t schedule[240], again[240];
        // The function returns its output pointer, and the block functions below do the same.
        QCOMPARE(aesKeyExpansion(schedule, reinterpret_cast<const std::uint8_t*>(key.constData())), schedule);
        aesKeyExpansion(again, reinterpret_cast<const std::uint8_t*>(key.constData()));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(again), 240), QByteArray(reinterpret_cast<char*>(schedule), 240));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(schedule), 32), key); // the first two round keys
        // The last round key starts at 14 * 16 = 224.
        QCOMPARE(QByteArray(reinterpret_cast<char*>(schedule) + 224, 16).toHex(),
            QByteArray("24fc79ccbf0979e9371ac23c6d68de36")); // the last round key

        QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        auto* p = reinterpret_cast<std::uint8_t*>(block.data());
        QCOMPARE(aesEncryptBlock(p, schedule), p);
        QCOMPARE(block.toHex(), QByteArray("8ea2b7ca516745bfeafc49904b496089"));
        QCOMPARE(aesDecryptBlock(p, schedule), p);
        QCOMPARE(block.toHex(), QByteArray("00112233445566778899aabbccddeeff"));
    }
};

QTEST_GUILESS_MAIN(Aes256BlockTest)
#include "Aes256Block_test.moc"
