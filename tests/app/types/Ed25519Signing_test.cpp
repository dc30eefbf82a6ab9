#include "types/Ed25519Signing.h"

#include <QByteArray>
#include <QtTest>

namespace {

const std::uint8_t* Bytes(const QByteArray& a)
{
    return reinterpret_cast<const std::uint8_t*>(a.constData());
}

QByteArray Hex(const std::uint8_t* p, int n)
{
    return QByteArray(reinterpret_cast<const char*>(p), n).toHex();
}

} // namespace

class Ed25519SigningTest : public QObject {
    Q_OBJECT

private slots:
    // RFC 8032, section 7.1, TEST 1 to 3.
    void rfc8032_data()
    {
        QTest::addColumn<QByteArray>("seed");
        QTest::addColumn<QByteArray>("publicKey");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("signature");
        QTest::newRow("TEST 1") << QByteArray("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60")
                                << QByteArray("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a")
                                << QByteArray("")
                                << QByteArray("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33b"
                                              "acc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
        QTest::newRow("TEST 2") << QByteArray("4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb")
                                << QByteArray("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c")
                                << QByteArray("72")
                                << QByteArray("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e1599"
                                              "6e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
        QTest::newRow("TEST 3") << QByteArray("c5aa8df43f9f837bedb7442f31dcb7b166d38535076f094b85ce3a2e0b4458f7")
                                << QByteArray("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025")
                                << QByteArray("af82")
                                << QByteArray("6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db5ac3ac18ff9b538d16f2"
                                              "90ae67f760984dc6594a7c15e9716ed28dc027beceea1ec40a");
    }

    void rfc8032()
    {
        QFETCH(QByteArray, seed);
        QFETCH(QByteArray, publicKey);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, signature);
        std::uint8_t pk[32], expanded[64], sig[64], again[64];
        const QByteArray m = QByteArray::fromHex(message);
        ed25519CreateKeyPair(pk, expanded, Bytes(QByteArray::fromHex(seed)));
        QCOMPARE(Hex(pk, 32), publicKey);
        ed25519Sign(sig, Bytes(m), std::size_t(m.size()), pk, expanded);
        QCOMPARE(Hex(sig, 64), signature);
        ed25519Sign(again, Bytes(m), std::size_t(m.size()), pk, expanded);
        QCOMPARE(Hex(again, 64), signature);

        // The public key is the base multiple of the clamped scalar.
        QCOMPARE(expanded[0] & 7, 0);
        QCOMPARE(expanded[31] & 0xC0, 0x40);
        Ed25519Point a;
        ed25519ScalarMultBase(&a, expanded);
        std::uint8_t encoded[32];
        ed25519PointToBytes(encoded, &a);
        QCOMPARE(Hex(encoded, 32), publicKey);
    }

    void scalarReduction()
    {
        // L, little-endian.
        const QByteArray order = QByteArray::fromHex("edd3f55c1a631258d69cf7a2def9de1400000000000000000000000000000010");
        QByteArray s = order + QByteArray(32, '\0');
        ed25519ScalarReduce(reinterpret_cast<std::uint8_t*>(s.data()));
        QCOMPARE(s.left(32), QByteArray(32, '\0'));
        QByteArray below = order;
        below[0] = char(0xEC);
        s = below + QByteArray(32, '\0');
        ed25519ScalarReduce(reinterpret_cast<std::uint8_t*>(s.data()));
        QCOMPARE(s.left(32), below);

        // (L - 1) (L - 1) + 0 = 1 mod L
        std::uint8_t r[32];
        const QByteArray zero(32, '\0');
        ed25519ScalarMulAdd(r, Bytes(below), Bytes(below), Bytes(zero));
        QCOMPARE(Hex(r, 32), QByteArray("01") + QByteArray(62, '0'));
    }

    void fieldAndSelection()
    {
        // 2 * inverse(2) = 1; the canonical encoding of p + 1 is 1.
        Ed25519FieldElement two = tamber::Ed25519FieldOne(), inv, product;
        two.h[0] = 2;
        ed25519FieldInvert(&inv, &two);
        ed25519FieldMul(&product, &two, &inv);
        std::uint8_t s[32];
        ed25519FieldToBytes(s, &product);
        QCOMPARE(Hex(s, 32), QByteArray("01") + QByteArray(62, '0'));
        ed25519FieldSquare(&product, &two);
        ed25519FieldToBytes(s, &product);
        QCOMPARE(Hex(s, 32), QByteArray("04") + QByteArray(62, '0'));

        // Digit 0 selects the neutral element (1, 1, 0); digit -1 is B with y+x and y-x swapped.
        Ed25519Precomputed t, b, minusB;
        ed25519SelectBaseMultiple(&t, 5, 0);
        ed25519FieldToBytes(s, &t.yplusx);
        QCOMPARE(Hex(s, 32), QByteArray("01") + QByteArray(62, '0'));
        ed25519FieldToBytes(s, &t.xy2d);
        QCOMPARE(Hex(s, 32), QByteArray(64, '0'));
        ed25519SelectBaseMultiple(&b, 0, 1);
        ed25519SelectBaseMultiple(&minusB, 0, -1);
        std::uint8_t x[32], y[32];
        ed25519FieldToBytes(x, &b.yplusx);
        ed25519FieldToBytes(y, &minusB.yminusx);
        QCOMPARE(Hex(y, 32), Hex(x, 32));
    }
};

QTEST_GUILESS_MAIN(Ed25519SigningTest)
#include "Ed25519Signing_test.moc"
