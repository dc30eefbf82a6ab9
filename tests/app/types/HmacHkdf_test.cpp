#include "types/HmacHkdf.h"

#include <QByteArray>
#include <QRandomGenerator>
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

QByteArray Mac(const QByteArray& key, const QByteArray& data)
{
    HmacSha256Ctx ctx;
    std::uint8_t out[32];
    const int codes = hmacSha256Reset(&ctx, Bytes(key), int(key.size()))
        | hmacSha256Input(&ctx, Bytes(data), std::size_t(data.size())) | hmacSha256Result(&ctx, out);
    return codes == 0 ? Hex(out, 32) : QByteArray("code ") + QByteArray::number(codes);
}

QByteArray RandomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(QRandomGenerator::global()->generate());
    return b;
}

} // namespace

class HmacHkdfTest : public QObject {
    Q_OBJECT

private slots:
    // RFC 4231, cases 2 (short key), 6 and 7 (131-byte keys, hashed first).
    void rfc4231()
    {
        QCOMPARE(Mac("Jefe", "what do ya want for nothing?"),
            QByteArray("5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"));
        const QByteArray longKey(131, '\xaa');
        QCOMPARE(Mac(longKey, "Test Using Larger Than Block-Size Key - Hash Key First"),
            QByteArray("60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"));
        QCOMPARE(Mac(longKey,
                     "This is a test using a larger than block-size key and a larger than block-size data. The key "
                     "needs to be hashed before being used by the HMAC algorithm."),
            QByteArray("9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"));
        // A length of 0 or less is the empty key.
        QCOMPARE(Mac(QByteArray(), "abc"), Mac(QByteArray(64, '\0'), "abc"));
        HmacSha256Ctx ctx;
        std::uint8_t out[32];
        QCOMPARE(hmacSha256Reset(&ctx, Bytes("ignored"), -5), 0);
        hmacSha256Input(&ctx, Bytes("abc"), 3);
        hmacSha256Result(&ctx, out);
        QCOMPARE(Hex(out, 32), Mac(QByteArray(), "abc"));
    }

    void resultCodes()
    {
        HmacSha256Ctx ctx;
        std::uint8_t out[32];
        QCOMPARE(hmacSha256Reset(nullptr, Bytes("k"), 1), int(shaNull));
        QCOMPARE(hmacSha256Reset(&ctx, nullptr, 3), int(shaNull));
        QCOMPARE(hmacSha256Input(&ctx, Bytes("abc"), 3), int(shaNull)); // stays refused
        QCOMPARE(hmacSha256Reset(&ctx, Bytes("key"), 3), int(shaSuccess));
        QCOMPARE(ctx.algorithm, kSha256Algorithm);
        QCOMPARE(ctx.hashSize, 32u);
        QCOMPARE(ctx.blockSize, 64u);
        QCOMPARE(hmacSha256Input(nullptr, Bytes("abc"), 3), int(shaNull));
        QCOMPARE(hmacSha256Input(&ctx, Bytes("abc"), 3), int(shaSuccess));
        QCOMPARE(hmacSha256Result(&ctx, nullptr), int(shaNull));
        QCOMPARE(hmacSha256Result(&ctx, out), int(shaSuccess));
        QCOMPARE(hmacSha256Input(&ctx, Bytes("abc"), 3), int(shaStateError));
        QCOMPARE(hmacSha256Result(&ctx, out), int(shaStateError));
        QCOMPARE(hmacSha256Reset(&ctx, Bytes("key"), 3), int(shaSuccess));
        QCOMPARE(hmacSha256Result(&ctx, out), int(shaSuccess));
        QCOMPARE(hmacSha256Result(&ctx, out), int(shaStateError));

        hmacSha256Reset(&ctx, Bytes("key"), 3);
        ctx.mac.inner.byteCount = (std::uint64_t{ 1 } << 61) - 2;
        QCOMPARE(hmacSha256Input(&ctx, Bytes("ab"), 2), int(shaInputTooLong));
        QCOMPARE(hmacSha256Result(&ctx, out), int(shaInputTooLong));
    }

    void hkdf()
    {
        // RFC 5869, case 3 (no salt, no info): its PRK expands to the first 32 bytes of its OKM.
        const QByteArray prk = QByteArray::fromHex("19ef24a32c717b167f33a91d6f648bdf96596776afdb6377ac434c1c293ccb04");
        std::uint8_t okm[32];
        QCOMPARE(hkdfExpand(Bytes(prk), okm), 0);
        QCOMPARE(Hex(okm, 32), QByteArray("8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d"));
        QCOMPARE(Mac(prk, QByteArray(1, '\x01')), Hex(okm, 32));

        for (int i = 0; i < 20; ++i) {
            const QByteArray ikm = RandomBytes(32);
            std::uint8_t out[32];
            QCOMPARE(hkdfExtract(Bytes(ikm), out), 0);
            QCOMPARE(Hex(out, 32), Mac(QByteArray(32, '\0'), ikm));
        }

        std::uint8_t untouched[32] = {};
        QCOMPARE(hkdfExpand(Bytes(prk), nullptr), int(shaBadParam));
        QCOMPARE(hkdfExpand(nullptr, untouched), int(shaNull));
        QCOMPARE(hkdfExtract(nullptr, untouched), int(shaNull));
        QCOMPARE(hkdfExtract(Bytes(prk), nullptr), int(shaNull));
        QCOMPARE(Hex(untouched, 32), QByteArray(64, '0'));
    }
};

QTEST_GUILESS_MAIN(HmacHkdfTest)
#include "HmacHkdf_test.moc"
