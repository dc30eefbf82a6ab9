// The byte encoders against reference libraries on random bytes: npm's bs58 for Base58 (through
// tests/oracles/base58.js), Python's base64 and bytes.fromhex for Base32, Base64 and hex (through
// tests/oracles/rfc4648.py); encodings, their decodings, and texts spoiled by a foreign character,
// a dropped character, blanks or a NUL, which both sides must refuse.
#include <QTest>

#include "types/ByteEncoders.h"

#include "support/OracleComparison.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

QString hexOf(const Bytes& bytes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())).toHex());
}

QString textHex(const std::string& text)
{
    return hexOf(Bytes(text.begin(), text.end()));
}

// A length up to max, with short lengths and the bounds favoured.
size_t randomLength(size_t max)
{
    auto& rng = ktest::rng();
    switch (rng() % 8) {
    case 0:
        return 0;
    case 1:
        return max;
    case 2:
        return std::min<size_t>(max, rng() % 4);
    default:
        return rng() % (max + 1);
    }
}

// Random bytes, often with leading zero bytes (where positional codecs go wrong).
Bytes randomBytes(size_t minimum, size_t max)
{
    Bytes bytes(minimum + randomLength(max));
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(ktest::rng()());
    const size_t zeros
        = ktest::rng()() % 3 == 0 ? ktest::rng()() % (std::min<size_t>(bytes.size(), 5) + 1) : 0;
    std::fill_n(bytes.begin(), zeros, 0);
    return bytes;
}

// A copy of the text with one character replaced by a byte that none of the alphabets has.
std::string spoiled(std::string text)
{
    static const char kForeign[] = { ' ', '\t', '\0', '!', '-', '_', '\x80', '\xff' };
    if (!text.empty())
        text[ktest::rng()() % text.size()] = kForeign[ktest::rng()() % sizeof kForeign];
    return text;
}

std::string withoutOneCharacter(std::string text)
{
    if (!text.empty())
        text.erase(ktest::rng()() % text.size(), 1);
    return text;
}

std::string lowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

struct Comparison {
    QStringList cases;
    QStringList ours;

    void add(const QString& line, const std::string& answer)
    {
        cases << line;
        ours << QString::fromStdString(answer);
    }
    void add(const QString& line, const QString& answer)
    {
        cases << line;
        ours << answer;
    }
};

// The decoders' answers as the oracles write them: hex of the bytes, "ERR" for a refusal. Base32,
// Base64 and hex refuse by giving no bytes, so an empty answer counts as a refusal for them.
QString decoded(const Bytes& bytes)
{
    return bytes.empty() ? QStringLiteral("ERR") : hexOf(bytes);
}

} // namespace

class ByteEncodersOracleTest : public QObject {
    Q_OBJECT

private slots:
    void base58AgreesWithBs58()
    {
        Comparison c;
        for (int n = 0; n < 2000; ++n) {
            const Bytes bytes = randomBytes(0, 40);
            const std::string text = encodeBase58(bytes);
            c.add("enc 0 " + hexOf(bytes), text);
            for (const std::string& t :
                { text, spoiled(text), withoutOneCharacter(text), text + " ", "1" + text }) {
                Bytes out;
                const bool ok = decodeBase58(t, out);
                c.add("dec 0 " + textHex(t), ok ? hexOf(out) : QStringLiteral("ERR"));
            }
        }
        ktest::compareWithOracle("base58.js", c.cases, c.ours);
    }

    void base32AgreesWithPython()
    {
        Comparison c;
        for (int n = 0; n < 2000; ++n) {
            const Bytes bytes = randomBytes(1, 40);
            const std::string text = encodeBase32(bytes);
            c.add("b32e " + hexOf(bytes), text);
            for (const std::string& t : { text, lowerCase(text), spoiled(text), withoutOneCharacter(text) })
                c.add("b32d " + textHex(t), decoded(decodeBase32(t)));
        }
        ktest::compareWithOracle("rfc4648.py", c.cases, c.ours);
    }

    // The program has no Base64 encoder: the reference encodes, then both sides decode.
    void base64AgreesWithPython()
    {
        QStringList toEncode;
        for (int n = 0; n < 2000; ++n)
            toEncode << "b64e " + hexOf(randomBytes(1, 40));
        const std::optional<QStringList> encoded = ktest::runOracle("rfc4648.py", toEncode);
        QVERIFY(encoded);
        Comparison c;
        for (const QString& encodedText : *encoded) {
            const std::string text = encodedText.toStdString();
            for (const std::string& t : { text, spoiled(text), withoutOneCharacter(text) })
                c.add("b64d " + textHex(t), decoded(decodeBase64(t)));
        }
        ktest::compareWithOracle("rfc4648.py", c.cases, c.ours);
    }

    void hexAgreesWithPython()
    {
        Comparison c;
        for (int n = 0; n < 2000; ++n) {
            const Bytes bytes = randomBytes(1, 40);
            const bool lower = n % 2 == 0;
            const std::string text = toHexString(bytes, lower);
            c.add("hexe " + hexOf(bytes), lower ? text : lowerCase(text));
            for (const std::string& t : { text, "0x" + text, spoiled(text), withoutOneCharacter(text) })
                c.add("hexd " + textHex(t), decoded(fromHexString(t)));
        }
        ktest::compareWithOracle("rfc4648.py", c.cases, c.ours);
    }
};

QTEST_GUILESS_MAIN(ByteEncodersOracleTest)
#include "ByteEncodersRandom_oracle_test.moc"
