/*
 * Checks SHA-256, SHA-512 and Keccak-256 against published digests, Qt and OpenSSL, and the return
 * codes of the SHA-256 interface that reports errors. Each Our... helper runs one digest from
 * start to end and returns it as hex, with FeedMessage deciding how the message is cut up. The
 * same message must give the same digest however it is cut and aligned. The last tests call the
 * functions directly, to see what a context does after its result was taken or after an error.
 */
#include "types/Digests.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtTest>

#include <openssl/evp.h>

#include <functional>
#include <vector>

namespace {

// Also takes string literals, through a temporary QByteArray that lives until the call it is used
// in has returned.
const std::uint8_t* Bytes(const QByteArray& a)
{
    return reinterpret_cast<const std::uint8_t*>(a.constData());
}

QByteArray Hex(const std::uint8_t* p, int n)
{
    return QByteArray(reinterpret_cast<const char*>(p), n).toHex();
}

// Feeds the message whole, byte by byte, and in uneven pieces copied to odd and even addresses.
using Feed = std::function<void(const std::uint8_t*, std::size_t)>;
// UnevenMisaligned uses the same piece sizes as Uneven but starts each piece at an odd address.
enum class Pieces { Whole, Bytes, Uneven, UnevenMisaligned };

// Calls feed with consecutive pieces that together make up the message. For an empty message Whole
// still makes one call with length 0, while the other ways make none.
void FeedMessage(const QByteArray& message, Pieces how, const Feed& feed)
{
    const auto* p = Bytes(message);
    const std::size_t n = static_cast<std::size_t>(message.size());
    switch (how) {
    case Pieces::Whole:
        feed(p, n);
        return;
    case Pieces::Bytes:
        for (std::size_t i = 0; i < n; ++i)
            feed(p + i, 1);
        return;
    case Pieces::Uneven:
    case Pieces::UnevenMisaligned: {
        const std::size_t shift = how == Pieces::UnevenMisaligned ? 1 : 0;
        // Aligned to 8, so a shift of 1 is sure to be misaligned. The largest piece, 200 bytes,
        // fits with the shift.
        alignas(8) std::uint8_t buffer[512];
        std::size_t at = 0, piece = 0;
        // Sizes next to the 64-byte and 128-byte blocks, small ones that leave a block partly
        // filled, and a 0, since an empty update must change nothing.
        static const std::size_t kSizes[] = { 0, 1, 3, 7, 63, 64, 65, 127, 129, 200, 5 };
        while (at < n) {
            // The sizes are used in a cycle and the last piece is cut to what is left: 112 bytes
            // go in as 0, 1, 3, 7, 63 and 38. A size of 0 does not move at, but the next size
            // does, so the loop ends.
            const std::size_t len = std::min(kSizes[piece++ % std::size(kSizes)], n - at);
            // Each piece overwrites the one before, so a digest that kept a pointer to its input
            // instead of taking in the bytes would come out wrong.
            std::copy(p + at, p + at + len, buffer + shift);
            feed(buffer + shift, len);
            at += len;
        }
        return;
    }
    }
}

QByteArray OurSha256(const QByteArray& m, Pieces how)
{
    Sha256Ctx ctx;
    sha256Init(&ctx);
    FeedMessage(m, how, [&](const std::uint8_t* p, std::size_t n) { sha256Update(&ctx, p, n); });
    std::uint8_t out[32];
    sha256Final(&ctx, out);
    return Hex(out, 32);
}

// Gives the digest only if every call returned 0; otherwise the text "code N" appears in the
// comparison.
QByteArray OurCodedSha256(const QByteArray& m, Pieces how)
{
    Sha256CodedCtx ctx;
    if (sha256Reset(&ctx, kSha256Algorithm) != shaSuccess)
        return "reset failed";
    int code = 0;
    // The codes are combined with OR, so an error in an early piece is not lost when later calls
    // succeed. Several different codes would blend into one number.
    FeedMessage(m, how, [&](const std::uint8_t* p, std::size_t n) { code |= sha256Input(&ctx, p, n); });
    std::uint8_t out[32];
    code |= sha256Result(&ctx, out);
    return code == 0 ? Hex(out, 32) : QByteArray("code ") + QByteArray::number(code);
}

QByteArray OurSha512(const QByteArray& m, Pieces how)
{
    Sha512Ctx ctx;
    sha512Init(&ctx);
    FeedMessage(m, how, [&](const std::uint8_t* p, std::size_t n) { sha512Update(&ctx, p, n); });
    std::uint8_t out[64];
    sha512Final(&ctx, out);
    return Hex(out, 64);
}

QByteArray OurKeccak(const QByteArray& m, Pieces how)
{
    KeccakCtx ctx;
    // The argument is the digest length in bytes, not the rate.
    keccakInit(&ctx, 32);
    FeedMessage(m, how, [&](const std::uint8_t* p, std::size_t n) { keccakUpdate(&ctx, p, n); });
    std::uint8_t out[32];
    keccakFinal(&ctx, out);
    return Hex(out, 32);
}

QByteArray Repeated(char c, int n)
{
    return QByteArray(n, c);
}

} // namespace

class DigestsTest : public QObject {
    Q_OBJECT

private slots:
    void fips180Examples_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("sha256");
        QTest::addColumn<QByteArray>("sha512");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad")
                             << QByteArray("ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a8"
                                           "36ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
        // 56 bytes: SHA-256 needs at least 9 more for its padding, and 65 no longer fit in one
        // 64-byte block. SHA-512 still manages with one block of 128, as 56 + 17 = 73.
        QTest::newRow("two blocks")
            << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1")
            << QByteArray("204a8fc6dda82f0a0ced7beb8e08a41657c16ef468b228a8279be331a703c33596fd15c13b1b07f9"
                          "aa1d3bea57789ca031ad85c7a71dd70354ec631238ca3445");
        // 112 bytes: the 17 bytes that SHA-512 needs for its padding bring it to 129, one more
        // than a block.
        QTest::newRow("sha512 two blocks")
            << QByteArray("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
                          "opqrsmnopqrstnopqrstu")
            << QByteArray("cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1")
            << QByteArray("8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018501d289e4900f7e4"
                          "331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
        // 1000000 is 15625 * 64, so for SHA-256 the padding falls in a block of its own.
        QTest::newRow("a million a") << Repeated('a', 1000000)
                                     << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0")
                                     << QByteArray("e718483d0ce769644e2e42c7bc15b4638e1f98b13b2044285632a803afa973ebde0ff244877ea6"
                                                   "0a4cb0432ce577c31beb009c5c2c49aa2e4eadb217ad8cc09b");
    }

    // Every interface, whole, byte by byte (short messages) and in uneven pieces, aligned and not.
    void fips180Examples()
    {
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, sha256);
        QFETCH(QByteArray, sha512);
        for (Pieces how : { Pieces::Whole, Pieces::Bytes, Pieces::Uneven, Pieces::UnevenMisaligned }) {
            // Leaves out only the million-byte row, which would take a million calls for each
            // interface.
            if (how == Pieces::Bytes && message.size() > 1000)
                continue;
            QCOMPARE(OurSha256(message, how), sha256);
            QCOMPARE(OurCodedSha256(message, how), sha256);
            QCOMPARE(OurSha512(message, how), sha512);
        }
    }

    // Around the padding boundaries, against Qt's own digests.
    void paddingBoundaries()
    {
        // 55/56 and 63 to 65 are the edges for SHA-256, 111/112 and 127 to 129 those for SHA-512,
        // and 135 to 137 those for Keccak with its 136-byte rate; 272 is exactly two such blocks.
        for (int n : { 0, 1, 55, 56, 63, 64, 65, 111, 112, 127, 128, 129, 135, 136, 137, 272 }) {
            QByteArray m(n, Qt::Uninitialized);
            for (int i = 0; i < n; ++i)
                m[i] = static_cast<char>(QRandomGenerator::global()->generate());
            for (Pieces how : { Pieces::Whole, Pieces::Bytes, Pieces::UnevenMisaligned }) {
                QCOMPARE(OurSha256(m, how), QCryptographicHash::hash(m, QCryptographicHash::Sha256).toHex());
                QCOMPARE(OurCodedSha256(m, how), QCryptographicHash::hash(m, QCryptographicHash::Sha256).toHex());
                QCOMPARE(OurSha512(m, how), QCryptographicHash::hash(m, QCryptographicHash::Sha512).toHex());
                // Qt's Keccak_256 is the original Keccak padding; Sha3_256 would give other
                // digests.
                QCOMPARE(OurKeccak(m, how), QCryptographicHash::hash(m, QCryptographicHash::Keccak_256).toHex());
            }
        }
    }

    // Random messages in random uneven pieces against OpenSSL's EVP digests.
    void agreesWithOpenSsl()
    {
        auto* rng = QRandomGenerator::global();
        for (int round = 0; round < 200; ++round) {
            // Lengths run from 0 to 1199, so an empty message can turn up too.
            const int n = int(rng->bounded(1200));
            QByteArray m(n, Qt::Uninitialized);
            for (int i = 0; i < n; ++i)
                m[i] = static_cast<char>(rng->generate());
            unsigned char d256[32], d512[64];
            unsigned int len = 0;
            QVERIFY(EVP_Digest(m.constData(), std::size_t(n), d256, &len, EVP_sha256(), nullptr) == 1);
            QVERIFY(EVP_Digest(m.constData(), std::size_t(n), d512, &len, EVP_sha512(), nullptr) == 1);
            // Odd rounds use aligned pieces and even rounds misaligned ones.
            const Pieces how = round % 2 ? Pieces::Uneven : Pieces::UnevenMisaligned;
            QCOMPARE(OurSha256(m, how), Hex(d256, 32));
            QCOMPARE(OurCodedSha256(m, how), Hex(d256, 32));
            QCOMPARE(OurSha512(m, how), Hex(d512, 64));
        }
    }

    void keccakOfTheEmptyMessage()
    {
        QCOMPARE(OurKeccak({}, Pieces::Whole),
            QByteArray("c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"));
        // not SHA3-256 ("a7ffc6f8...")
        KeccakCtx ctx;
        keccakInit(&ctx, 32);
        // The rate is the 200-byte state less twice the digest length: 200 - 2 * 32 = 136.
        QCOMPARE(ctx.rate, 136u);
        std::uint8_t first[32], second[32];
        keccakFinal(&ctx, first);
        // Once the digest has been taken, further input is ignored and a second final call repeats
        // the same digest.
        keccakUpdate(&ctx, Bytes("ignored"), 7);
        keccakFinal(&ctx, second);
        QCOMPARE(Hex(second, 32), Hex(first, 32));
    }

    void keccakAbsorbPermutesTheLanes()
    {
        // One absorb of the padded empty block equals the digest of the empty message.
        std::uint64_t lanes[25] = {};
        std::uint8_t block[136] = {};
        // Keccak's padding sets 0x01 right after the message, here at byte 0, and 0x80 in the last
        // byte of the block. SHA-3 would start with 0x06.
        block[0] = 0x01;
        block[135] = 0x80;
        keccakAbsorb(lanes, block, 136);
        std::uint8_t out[32];
        // Lanes are read with the lowest byte first: output byte 9 is lanes[1] shifted right by 8.
        for (int i = 0; i < 32; ++i)
            out[i] = static_cast<std::uint8_t>(lanes[i / 8] >> (8 * (i % 8)));
        QCOMPARE(Hex(out, 32), QByteArray("c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"));
    }

    void sha256ResultIsRepeatedAndInputAfterItIsRefused()
    {
        Sha256CodedCtx ctx;
        QCOMPARE(sha256Reset(&ctx, kSha256Algorithm), int(shaSuccess));
        QCOMPARE(sha256Input(&ctx, Bytes("abc"), 3), int(shaSuccess));
        std::uint8_t a[32], b[32];
        // Taking the result twice is allowed and gives the same digest; only new input after it is
        // an error.
        QCOMPARE(sha256Result(&ctx, a), int(shaSuccess));
        QCOMPARE(sha256Result(&ctx, b), int(shaSuccess));
        QCOMPARE(Hex(b, 32), Hex(a, 32));
        QCOMPARE(Hex(a, 32), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        QCOMPARE(sha256Input(&ctx, Bytes("d"), 1), int(shaStateError));
        QCOMPARE(sha256Input(&ctx, Bytes("d"), 1), int(shaStateError));
        // The refused input has left its mark on the context: the result that could be repeated
        // before now returns the error too, until a reset clears it.
        QCOMPARE(sha256Result(&ctx, a), int(shaStateError));
        QCOMPARE(sha256Reset(&ctx, kSha256Algorithm), int(shaSuccess));
        QCOMPARE(sha256Input(&ctx, Bytes("abc"), 3), int(shaSuccess));
        QCOMPARE(sha256Result(&ctx, a), int(shaSuccess));
        QCOMPARE(Hex(a, 32), Hex(b, 32));
    }

    void sha256CodesForMisuse()
    {
        Sha256CodedCtx ctx;
        std::uint8_t out[32];
        QCOMPARE(sha256Reset(nullptr, kSha256Algorithm), int(shaNull));
        // The reset refuses the unknown algorithm but still stores it in the context, and that
        // makes the following input and result calls fail with the same code.
        QCOMPARE(sha256Reset(&ctx, 1), int(shaBadParam));
        QCOMPARE(ctx.algorithm, 1u);
        QCOMPARE(sha256Input(&ctx, Bytes("abc"), 3), int(shaBadParam)); // never hashes under it
        QCOMPARE(sha256Result(&ctx, out), int(shaBadParam));
        QCOMPARE(sha256Reset(&ctx, kSha256Algorithm), int(shaSuccess));
        // A null pointer is reported by the call that gets it but does not stick: the last result
        // call still succeeds without another reset.
        QCOMPARE(sha256Input(nullptr, Bytes("abc"), 3), int(shaNull));
        // Null is accepted when the length is 0, as there is nothing to read.
        QCOMPARE(sha256Input(&ctx, nullptr, 0), int(shaSuccess));
        QCOMPARE(sha256Input(&ctx, nullptr, 3), int(shaNull));
        QCOMPARE(sha256Result(&ctx, nullptr), int(shaNull));
        QCOMPARE(sha256Result(nullptr, out), int(shaNull));
        QCOMPARE(sha256Result(&ctx, out), int(shaSuccess));
    }

    // The message length is counted up to 2^64 - 1 bits: set the count next to the limit.
    void sha256OverlongMessage()
    {
        Sha256CodedCtx ctx;
        sha256Reset(&ctx, kSha256Algorithm);
        // The count is set by hand because so many bytes cannot be fed in a test. It is in bytes:
        // (2^61 - 3) * 8 = 2^64 - 24.
        ctx.hash.byteCount = (std::uint64_t{ 1 } << 61) - 3; // 2^64 - 24 bits
        QCOMPARE(sha256Input(&ctx, Bytes("ab"), 2), int(shaSuccess)); // 2^64 - 8 bits
        // One more byte would make 2^64 bits, which a 64-bit length cannot hold. The error then
        // stays, for further input and for the result.
        QCOMPARE(sha256Input(&ctx, Bytes("c"), 1), int(shaInputTooLong));
        QCOMPARE(sha256Input(&ctx, Bytes("c"), 1), int(shaInputTooLong));
        std::uint8_t out[32];
        QCOMPARE(sha256Result(&ctx, out), int(shaInputTooLong));

        sha256Reset(&ctx, kSha256Algorithm);
        // The length has to be refused before any byte is read, because the buffer holds only
        // "abc".
        QCOMPARE(sha256Input(&ctx, Bytes("abc"), std::numeric_limits<std::size_t>::max()), int(shaInputTooLong));
    }
};

QTEST_GUILESS_MAIN(DigestsTest)
#include "Digests_test.moc"
