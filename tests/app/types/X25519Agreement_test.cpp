/*
 * Runs x25519ScalarMult on fixed hex vectors and compares the results as hex text. Scalars go
 * through Clamped first, because the multiplication uses the low scalar bits as given, and Mult
 * folds the return code and the output buffer into one string, so a single comparison covers both.
 * The test slots share no state and can run in either order.
 */
#include "types/X25519Agreement.h"

#include <QByteArray>
#include <QtTest>

namespace {

QByteArray Clamped(const QByteArray& hex)
{
    QByteArray k = QByteArray::fromHex(hex);
    k[0] = char(k[0] & 0xF8);
    // Clears bit 255 and sets bit 254, so a last byte of 0x2a becomes 0x6a. The hex has to decode
    // to 32 bytes for this index to exist.
    k[31] = char((k[31] & 0x7F) | 0x40);
    return k;
}

// The result in hex, or "refused" (all-zero output).
QByteArray Mult(const QByteArray& scalar, const QByteArray& u)
{
    std::uint8_t out[32];
    // The non-zero fill proves the zeroing: an untouched buffer would read a5a5... and come back
    // as "refused, not zeroed".
    std::fill(out, out + 32, 0xA5);
    const int r = x25519ScalarMult(out, reinterpret_cast<const std::uint8_t*>(u.constData()),
        reinterpret_cast<const std::uint8_t*>(scalar.constData()));
    const QByteArray hex = QByteArray(reinterpret_cast<const char*>(out), 32).toHex();
    if (r == -1)
        return hex == QByteArray(64, '0') ? QByteArray("refused") : QByteArray("refused, not zeroed");
    return r == 0 ? hex : QByteArray("code ") + QByteArray::number(r);
}

} // namespace

class X25519AgreementTest : public QObject {
    Q_OBJECT

private slots:
    void rfc7748()
    {
        QCOMPARE(Mult(Clamped("a546e36bf0527c9d3b16154b82465edd62144c0ac1fc5a18506a2244ba449ac4"),
                     QByteArray::fromHex("e6db6867583030db3594c1a424b15f7c726624ec26b3353b10a903a6d0ab1c4c")),
            QByteArray("c3da55379de9c6908e94ea4df28d084f32eccf03491c71f754b4075577a28552"));

        // Section 6.1: both sides derive the same secret.
        const QByteArray alice = Clamped("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a"),
                         bob = Clamped("5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb");
        // The number is little-endian, so u = 9 has its value in byte 0.
        QByteArray nine(32, '\0');
        nine[0] = 9;
        const QByteArray alicePublic = Mult(alice, nine), bobPublic = Mult(bob, nine);
        QCOMPARE(alicePublic, QByteArray("8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a"));
        QCOMPARE(bobPublic, QByteArray("de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f"));
        const QByteArray shared("4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
        QCOMPARE(Mult(alice, QByteArray::fromHex(bobPublic)), shared);
        QCOMPARE(Mult(bob, QByteArray::fromHex(alicePublic)), shared);

        // Bit 255 of u is ignored; bits 254 and 255 of the scalar too, bits 0 to 2 are not.
        QByteArray high = QByteArray::fromHex(bobPublic);
        high[31] = char(high[31] | 0x80);
        QCOMPARE(Mult(alice, high), shared);
        QByteArray top = alice;
        // Alice's clamped last byte is 0x6a and turns into 0xaa, which flips both ignored bits at
        // once.
        top[31] = char(top[31] ^ 0xC0);
        QCOMPARE(Mult(top, QByteArray::fromHex(bobPublic)), shared);
        QByteArray low = alice;
        // The clamped first byte is 0x77 & 0xF8 = 0x70, so this makes 0x71, a scalar larger by
        // one.
        low[0] = char(low[0] | 1);
        QVERIFY(Mult(low, QByteArray::fromHex(bobPublic)) != shared);
    }

    // An all-zero result is refused and the output zeroed: the engine reports a failed key
    // generation instead of using a known secret.
    void smallOrderIsRefused()
    {
        // Clamping makes the scalar a multiple of eight, so a point whose order divides eight ends
        // at the neutral element, whose encoding is all zeros.
        const QByteArray k = Clamped("77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a");
        QCOMPARE(Mult(k, QByteArray(32, '\0')), QByteArray("refused"));
        QCOMPARE(Mult(k, QByteArray::fromHex("0100000000000000000000000000000000000000000000000000000000000000")),
            QByteArray("refused"));
        QCOMPARE(Mult(k, QByteArray::fromHex("e0eb7a7c3b41b8ae1656e3faf19fc46ada098deb9c32b1fd866205165f49b800")),
            QByteArray("refused"));
    }
};

QTEST_GUILESS_MAIN(X25519AgreementTest)
#include "X25519Agreement_test.moc"
