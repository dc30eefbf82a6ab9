// The byte encoders on the documented cases, including every failure the decoders must report
// (the random comparison with reference libraries is in ByteEncodersRandom_oracle_test).
#include <QTest>

#include "types/ByteEncoders.h"

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Built from a std::string, so a literal passed here ends at its first NUL.
Bytes bytesOf(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

} // namespace

class ByteEncodersTest : public QObject {
    Q_OBJECT

private slots:
    void base58()
    {
        // Each leading zero byte becomes one "1", so two zero bytes give "11" and not an empty
        // text.
        QCOMPARE(encodeBase58({ 0, 0 }), std::string("11"));
        QCOMPARE(encodeBase58({}), std::string());
        // The two zero bytes give "11", and the number 0x287fb4cd gives "233QC4".
        QCOMPARE(encodeBase58({ 0, 0, 0x28, 0x7f, 0xb4, 0xcd }), std::string("11233QC4"));
        // The 9 is there to be overwritten: the decoder must replace what the vector held, not
        // append to it.
        Bytes out{ 9 };
        QVERIFY(decodeBase58("11233QC4", out));
        QCOMPARE(out, (Bytes{ 0, 0, 0x28, 0x7f, 0xb4, 0xcd }));
        // Empty text decodes with success to no bytes, so for Base58 only the returned bool tells
        // a refusal from an empty result. The six bytes from the previous call must be gone.
        QVERIFY(decodeBase58("", out));
        QVERIFY(out.empty());
        QVERIFY(decodeBase58("111", out));
        QCOMPARE(out, (Bytes{ 0, 0, 0 }));
    }

    void base58Refusals_data()
    {
        // QByteArray keeps its length apart from its contents, so a row can hold a NUL.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("trailing blank") << QByteArray("1 ");
        QTest::newRow("leading blank") << QByteArray(" 1");
        // The Base58 alphabet leaves out these four because they look alike.
        QTest::newRow("letters outside the alphabet") << QByteArray("0OIl");
        // The literal is split because "\02" would be read as a single octal escape. The explicit
        // length 3 carries the text past its NUL.
        QTest::newRow("NUL inside") << QByteArray("2\0"
                                                  "2",
            3);
        QTest::newRow("NUL at the end") << QByteArray("2\0", 2);
        QTest::newRow("high byte") << QByteArray("2\xc3\xa9");
    }

    void base58Refusals()
    {
        QFETCH(QByteArray, text);
        Bytes out{ 7 };
        // Only the return value is checked; these rows set no rule for what out holds after a
        // refusal.
        QVERIFY(!decodeBase58(text.toStdString(), out));
    }

    void base32()
    {
        // "f" is 0x66, or 01100110: the first five bits, 01100, are 12, "M"; the other three,
        // filled with zeros to 11000, are 24, "Y". Six "=" complete the group of eight.
        QCOMPARE(encodeBase32(bytesOf("f")), std::string("MY======"));
        QCOMPARE(encodeBase32(bytesOf("fo")), std::string("MZXQ===="));
        QCOMPARE(encodeBase32(bytesOf("foo")), std::string("MZXW6==="));
        QCOMPARE(encodeBase32(bytesOf("foob")), std::string("MZXW6YQ="));
        QCOMPARE(encodeBase32(bytesOf("fooba")), std::string("MZXW6YTB"));
        QCOMPARE(encodeBase32(bytesOf("foobar")), std::string("MZXW6YTBOI======"));
        QCOMPARE(encodeBase32({}), std::string());
        // The decoder takes lower case too, although the encoder writes upper case.
        QCOMPARE(decodeBase32("my======"), bytesOf("f"));
        QCOMPARE(decodeBase32("MZXW6YTBOI======"), bytesOf("foobar"));
        QCOMPARE(decodeBase32("MZXW6YQ="), bytesOf("foob"));
        // Here an empty result stands for empty input as well as for a refusal, so a caller that
        // must tell them apart has to look at the input.
        QVERIFY(decodeBase32("").empty());
        QVERIFY(decodeBase32("MY=====").empty()); // not a multiple of 8
        QVERIFY(decodeBase32("MY=====1").empty()); // "1" is no symbol
        QVERIFY(decodeBase32("M=======").empty()); // the second symbol must be data
        // The text is 17 bytes long but 16 characters, with a non-ASCII letter in the middle and
        // padding before the end.
        QVERIFY(decodeBase32("MY======\xc3\xa9MY=====").empty());
    }

    void base64()
    {
        QCOMPARE(decodeBase64("Zm9vYg=="), bytesOf("foob"));
        QCOMPARE(decodeBase64("Zm9vYmE="), bytesOf("fooba"));
        QCOMPARE(decodeBase64("Zm9vYmFy"), bytesOf("foobar"));
        // "+" is 62 and "/" is 63, so the 24 bits are 111110 111111 111110 111111, which regroup
        // to fb ff bf.
        QCOMPARE(decodeBase64("+/+/"), (Bytes{ 0xfb, 0xff, 0xbf }));
        QVERIFY(decodeBase64("").empty());
        QVERIFY(decodeBase64("Zm9vYg=").empty());
        QVERIFY(decodeBase64("Zm9v-g==").empty()); // URL-safe alphabet is not this one
        // One symbol carries only six bits, too few for a byte.
        QVERIFY(decodeBase64("Z===").empty());
        // Padding after a full group is no RFC 4648 text (Python's decoder reads past it).
        QVERIFY(decodeBase64("Zm9v====").empty());
        QVERIFY(decodeBase32("MZXW6YTB========").empty());
    }

    void hex()
    {
        QCOMPARE(toHexString({ 0x0a, 0xff, 0x00 }, true), std::string("0aff00"));
        QCOMPARE(toHexString({ 0x0a, 0xff, 0x00 }, false), std::string("0AFF00"));
        QCOMPARE(toHexString({}, true), std::string());
        QCOMPARE(fromHexString("0x0aFF"), (Bytes{ 0x0a, 0xff }));
        QCOMPARE(fromHexString("0aFF"), (Bytes{ 0x0a, 0xff }));
        // Only a lower-case "0x" is taken as a prefix; the digits themselves may be in mixed case.
        QVERIFY(fromHexString("0X0aFF").empty());
        QVERIFY(fromHexString("abc").empty());
        QVERIFY(fromHexString("0x0g").empty());
        // A prefix without digits gives no bytes, the same answer as a refusal.
        QVERIFY(fromHexString("0x").empty());
        QCOMPARE(hexPairToByte("aF"), uint8_t(0xaf));
        QCOMPARE(hexPairToByte("F0"), uint8_t(0xf0));
        // A character that is not a hex digit counts as 0 in its own half of the byte, so "z7"
        // gives 0x07 and "7z" gives 0x70. The result for "zz" cannot be told from that for "00".
        QCOMPARE(hexPairToByte("zz"), uint8_t(0));
        QCOMPARE(hexPairToByte("z7"), uint8_t(0x07));
        QCOMPARE(hexPairToByte("7z"), uint8_t(0x70));
    }

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("parts");
        // The delimiter ends a part and does not merely separate two: the last "~" adds no empty
        // part after "b", while the doubled one does leave an empty part between "a" and "b".
        QTest::newRow("documented") << "a~~b~" << QStringList{ "a", "", "b" };
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("only a delimiter") << "~" << QStringList{ "" };
        QTest::newRow("leading delimiter") << "~a" << QStringList{ "", "a" };
        // The first "~" ends "a" and the second ends an empty part; nothing follows it.
        QTest::newRow("two at the end") << "a~~" << QStringList{ "a", "" };
        QTest::newRow("none") << "abc" << QStringList{ "abc" };
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, parts);
        QStringList got;
        for (const std::string& p : splitString(text.toStdString(), '~'))
            got << QString::fromStdString(p);
        QCOMPARE(got, parts);
    }
};

QTEST_GUILESS_MAIN(ByteEncodersTest)
#include "ByteEncoders_test.moc"
