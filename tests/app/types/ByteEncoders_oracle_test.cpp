// The byte encoders against reference libraries on random bytes: npm's bs58 for Base58 (through
// tests/oracles/base58.js), Python's base64 and bytes.fromhex for Base32, Base64 and hex (through
// tests/oracles/rfc4648.py); encodings, their decodings, and texts spoiled by a foreign character,
// a dropped character, blanks or a NUL, which both sides must refuse.
#include <QTest>

#include "types/ByteEncoders.h"

#include "support/Oracle.h"
#include "support/Random.h"

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

std::string textHex(const std::string& text)
{
    return ktest::ToHex(Bytes(text.begin(), text.end()));
}

// A copy of the text with one character replaced by a byte that none of the alphabets has.
std::string spoiled(std::string text)
{
    static const char kForeign[] = { ' ', '\t', '\0', '!', '-', '_', '\x80', '\xff' };
    if (!text.empty())
        text[ktest::Rng()() % text.size()] = kForeign[ktest::Rng()() % sizeof kForeign];
    return text;
}

std::string withoutOneCharacter(std::string text)
{
    if (!text.empty())
        text.erase(ktest::Rng()() % text.size(), 1);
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
    std::vector<std::string> cases;
    std::vector<std::string> ours;

    void add(std::string line, std::string answer)
    {
        cases.push_back(std::move(line));
        ours.push_back(std::move(answer));
    }

    void check(const std::string& script)
    {
        std::string failure;
        const std::vector<std::string> expected = ktest::RunOracleProcess(script, cases, &failure);
        QVERIFY2(failure.empty(), failure.c_str());
        QCOMPARE(expected.size(), cases.size());
        for (size_t i = 0; i < cases.size(); ++i)
            QVERIFY2(ours[i] == expected[i],
                qPrintable(
                    QString::fromStdString(cases[i] + ": ours " + ours[i] + ", reference " + expected[i])));
    }
};

// The decoders' answers as the oracles write them: hex of the bytes, "ERR" for a refusal. Base32,
// Base64 and hex refuse by giving no bytes, so an empty answer counts as a refusal for them.
std::string decoded(const Bytes& bytes)
{
    return bytes.empty() ? "ERR" : ktest::ToHex(bytes);
}

} // namespace

class ByteEncodersOracleTest : public QObject {
    Q_OBJECT

private slots:
    void base58AgreesWithBs58()
    {
        Comparison c;
        for (int n = 0; n < 2000; ++n) {
            const Bytes bytes = ktest::RandomBytesWithLeadingZeros(40);
            const std::string text = encodeBase58(bytes);
            c.add("enc 0 " + ktest::ToHex(bytes), text);
            for (const std::string& t :
                { text, spoiled(text), withoutOneCharacter(text), text + " ", "1" + text }) {
                Bytes out;
                const bool ok = decodeBase58(t, out);
                c.add("dec 0 " + textHex(t), ok ? ktest::ToHex(out) : "ERR");
            }
        }
        c.check("base58.js");
    }

    void base32AgreesWithPython()
    {
        Comparison c;
        for (int n = 0; n < 2000; ++n) {
            const Bytes bytes = ktest::RandomBytes(1 + ktest::RandomLength(40));
            const std::string text = encodeBase32(bytes);
            c.add("b32e " + ktest::ToHex(bytes), text);
            for (const std::string& t : { text, lowerCase(text), spoiled(text), withoutOneCharacter(text) })
                c.add("b32d " + textHex(t), decoded(decodeBase32(t)));
        }
        c.check("rfc4648.py");
    }

    // The program has no Base64 encoder: the reference encodes, then both sides decode.
    void base64AgreesWithPython()
    {
        std::vector<std::string> toEncode;
        for (int n = 0; n < 2000; ++n)
            toEncode.push_back("b64e " + ktest::ToHex(ktest::RandomBytes(1 + ktest::RandomLength(40))));
        std::string failure;
        const std::vector<std::string> encoded = ktest::RunOracleProcess("rfc4648.py", toEncode, &failure);
        QVERIFY2(failure.empty(), failure.c_str());
        Comparison c;
        for (const std::string& text : encoded)
            for (const std::string& t : { text, spoiled(text), withoutOneCharacter(text) })
                c.add("b64d " + textHex(t), decoded(decodeBase64(t)));
        c.check("rfc4648.py");
    }

    void hexAgreesWithPython()
    {
        Comparison c;
        for (int n = 0; n < 2000; ++n) {
            const Bytes bytes = ktest::RandomBytes(1 + ktest::RandomLength(40));
            const bool lower = n % 2 == 0;
            const std::string text = toHexString(bytes, lower);
            c.add("hexe " + ktest::ToHex(bytes), lower ? text : lowerCase(text));
            for (const std::string& t : { text, "0x" + text, spoiled(text), withoutOneCharacter(text) })
                c.add("hexd " + textHex(t), decoded(fromHexString(t)));
        }
        c.check("rfc4648.py");
    }
};

QTEST_GUILESS_MAIN(ByteEncodersOracleTest)
#include "ByteEncoders_oracle_test.moc"
