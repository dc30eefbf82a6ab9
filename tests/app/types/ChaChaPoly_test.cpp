/*
 * Checks ChaCha20, Poly1305 and the sealed-message functions built from them, first on RFC 8439
 * vectors and then on random keys and messages. Seal and Open wrap the library calls and turn
 * their outcome into a byte array, so a test can compare a plaintext or a word such as "refused"
 * directly. A sealed message is the ciphertext followed by a 16-byte tag. The later tests change
 * single bits, cut the input short or share buffers, and expect a refusal that leaves the output
 * as it was.
 */
#include "types/ChaChaPoly.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The pointer lives only as long as the array. A temporary passed here lasts until the end of the
// full expression, which is enough for a single call.
const std::uint8_t* Bytes(const QByteArray& a)
{
    return reinterpret_cast<const std::uint8_t*>(a.constData());
}

// data() detaches the array from any copies that share its storage, so writing through this
// pointer leaves those copies unchanged.
std::uint8_t* Bytes(QByteArray& a)
{
    return reinterpret_cast<std::uint8_t*>(a.data());
}

QByteArray RandomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        b[i] = static_cast<char>(QRandomGenerator::global()->generate());
    return b;
}

// Returns ciphertext and tag, or "failed" when the returned count is not the plaintext size plus
// 16.
QByteArray Seal(const QByteArray& key, const QByteArray& nonce, const QByteArray& plaintext)
{
    QByteArray out(plaintext.size() + 16, '\0');
    const std::size_t n = chachaPolySeal(Bytes(out), Bytes(key), Bytes(nonce), Bytes(plaintext), std::size_t(plaintext.size()));
    return n == std::size_t(out.size()) ? out : QByteArray("failed");
}

// The plaintext, or "refused"; a refusal writes nothing.
QByteArray Open(const QByteArray& key, const QByteArray& nonce, const QByteArray& input)
{
    // One byte more than the plaintext needs, filled with 0xA5 as a guard: a sealed input of 80
    // bytes gets 65. Inputs shorter than a tag still get the one guard byte.
    QByteArray out(std::max<qsizetype>(input.size() - 16, 0) + 1, '\xA5');
    const std::size_t n = chachaPolyOpen(Bytes(out), Bytes(key), Bytes(nonce), Bytes(input), std::size_t(input.size()));
    if (n == kChachaPolyFailed)
        return out == QByteArray(out.size(), '\xA5') ? QByteArray("refused") : QByteArray("written on failure");
    // On success the count must be the plaintext length and the guard byte must be untouched,
    // which shows that nothing was written past the end.
    if (n != std::size_t(input.size() - 16) || out.back() != '\xA5')
        return "bad length";
    return out.left(out.size() - 1);
}

} // namespace

class ChaChaPolyTest : public QObject {
    Q_OBJECT

private slots:
    // RFC 8439, sections 2.3.2 (block), 2.4.2 (encryption from counter 1), 2.5.2 (Poly1305) and
    // 2.6.2 (the one-time key, block 0).
    void rfc8439()
    {
        QByteArray key(32, '\0');
        for (int i = 0; i < 32; ++i)
            key[i] = char(i);
        const QByteArray nonce = QByteArray::fromHex("000000090000004a00000000");
        ChaCha20State state;
        // The last argument is the block counter, set to 1 as in the RFC's example.
        chacha20Init(&state, Bytes(key), Bytes(nonce), 1);
        QByteArray block(64, '\0');
        chacha20Block(&state, Bytes(block));
        QCOMPARE(block.toHex(),
            QByteArray("10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4ed2826446079faa0914c2d705d98b02a2"
                       "b5129cd1de164eb9cbd083e8a2503c4e"));

        const QByteArray sun = "Ladies and Gentlemen of the class of '99: If I could offer you only one tip for the "
                               "future, sunscreen would be it.";
        QByteArray ct(sun.size(), '\0');
        // No counter is passed. The expected bytes are those for a start at block 1, because block
        // 0 is kept for the Poly1305 key.
        chacha20Xor(Bytes(ct), Bytes(sun), std::size_t(sun.size()), Bytes(key),
            Bytes(QByteArray::fromHex("000000000000004a00000000")));
        QCOMPARE(ct.left(16).toHex(), QByteArray("6e2e359a2568f98041ba0728dd0d6981"));
        QCOMPARE(ct.right(16).toHex(), QByteArray("0bbf74a35be6b40b8eedf2785e42874d"));

        Poly1305Ctx mac;
        // A Poly1305 key is 32 bytes and meant for one message, so the context is set up afresh
        // for each tag.
        poly1305Init(&mac, Bytes(QByteArray::fromHex("85d6be7857556d337f4452fe42d506a80103808afb0db2fd4abff6af4149f51b")));
        const QByteArray msg = "Cryptographic Forum Research Group";
        poly1305Update(&mac, Bytes(msg), std::size_t(msg.size()));
        QByteArray tag(16, '\0');
        poly1305Finish(&mac, Bytes(tag));
        QCOMPARE(tag.toHex(), QByteArray("a8061dc1305136c6c22b8baf0c0127a9"));

        QByteArray aeadKey(32, '\0');
        for (int i = 0; i < 32; ++i)
            aeadKey[i] = char(0x80 + i);
        // Counter 0 gives the one-time key block; only its first 32 bytes are used as the key.
        chacha20Init(&state, Bytes(aeadKey), Bytes(QByteArray::fromHex("000000000001020304050607")), 0);
        chacha20Block(&state, Bytes(block));
        QCOMPARE(block.left(32).toHex(), QByteArray("8ad5a08b905f81cc815040274ab29471a833b637e3fd0da508dbb8e2fdd1a646"));
    }

    void roundTripsAndChanges_data()
    {
        QTest::addColumn<int>("length");
        // The lengths lie on and around the 16-byte block of Poly1305 and the 64-byte block of
        // ChaCha20, plus the empty message.
        for (int n : { 0, 1, 15, 16, 17, 63, 64, 65 })
            QTest::addRow("%d bytes", n) << n;
    }

    void roundTripsAndChanges()
    {
        QFETCH(int, length);
        const QByteArray key = RandomBytes(32), nonce = RandomBytes(12), plain = RandomBytes(length);
        const QByteArray sealed = Seal(key, nonce, plain);
        QCOMPARE(sealed.size(), length + 16);
        QCOMPARE(Open(key, nonce, sealed), plain);
        // The tag is the empty-associated-data tag over the ciphertext.
        QByteArray tag(16, '\0');
        // The length given is that of the ciphertext alone, so the tag at the end of sealed is not
        // hashed into itself.
        chachaPolyTag(Bytes(tag), Bytes(sealed), std::size_t(length), Bytes(key), Bytes(nonce));
        QCOMPARE(tag, sealed.right(16));
        // Flips one bit in every byte in turn, ciphertext and tag alike; a 65-byte message gives
        // 81 changed inputs.
        for (int i = 0; i < sealed.size(); ++i) {
            QByteArray bad = sealed;
            bad[i] = char(bad[i] ^ 0x10);
            QCOMPARE(Open(key, nonce, bad), QByteArray("refused"));
        }
        QByteArray badKey = key, badNonce = nonce;
        // The changed position moves with the row: for length 65 it is key byte 1 and nonce byte
        // 5.
        badKey[length % 32] = char(badKey[length % 32] ^ 1);
        badNonce[length % 12] = char(badNonce[length % 12] ^ 1);
        QCOMPARE(Open(badKey, nonce, sealed), QByteArray("refused"));
        QCOMPARE(Open(key, badNonce, sealed), QByteArray("refused"));
    }

    void shortInputsAndSharedBuffers()
    {
        const QByteArray key = RandomBytes(32), nonce = RandomBytes(12);
        const QByteArray tagOnly = Seal(key, nonce, {});
        // An empty plaintext is a valid message of 16 bytes, the tag alone, and opens to nothing,
        // which is not the same as "refused".
        QCOMPARE(Open(key, nonce, tagOnly), QByteArray());
        QCOMPARE(Open(key, nonce, tagOnly.left(15)), QByteArray("refused"));

        // The buffer has room for the 64 bytes and the tag, so size is no reason for the failure;
        // the shared input and output are.
        QByteArray buffer = RandomBytes(64 + 16);
        const QByteArray before = buffer;
        // Both calls take the non-const overload, so input and output are the same address even
        // though before shares the storage until the first of them detaches it.
        QCOMPARE(chachaPolySeal(Bytes(buffer), Bytes(key), Bytes(nonce), Bytes(buffer), 64), kChachaPolyFailed);
        QCOMPARE(buffer, before);
        // A properly sealed message, so that the refusal below comes from the overlap and not from
        // a wrong tag.
        buffer = Seal(key, nonce, RandomBytes(64));
        const QByteArray sealed = buffer;
        QCOMPARE(chachaPolyOpen(Bytes(buffer), Bytes(key), Bytes(nonce), Bytes(buffer), std::size_t(buffer.size())),
            kChachaPolyFailed);
        QCOMPARE(buffer, sealed);

        // chacha20Xor works in place.
        QByteArray data = RandomBytes(100), copy(100, '\0');
        // The separate-buffer result has to be made first, because the next call overwrites data.
        // 100 bytes take more than one 64-byte block.
        chacha20Xor(Bytes(copy), Bytes(data), 100, Bytes(key), Bytes(nonce));
        chacha20Xor(Bytes(data), Bytes(data), 100, Bytes(key), Bytes(nonce));
        QCOMPARE(data, copy);
    }
};

QTEST_GUILESS_MAIN(ChaChaPolyTest)
#include "ChaChaPoly_test.moc"
