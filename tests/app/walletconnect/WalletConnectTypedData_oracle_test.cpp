// Typed-data requests: the domain separator and message hash of what a dApp sends, byte for byte
// beside @metamask/eth-sig-util's version 4 encoding (fixed cases and random typed data written by
// the reference), the values the encoding refuses, and what the dialog is handed.

#include "WalletConnectTesting.h"
#include "support/ProgramTesting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

namespace {

// Written without 0x and in mixed case. Requests may send it in lower case with 0x, but the dialog
// must be handed this spelling.
const QString kWallet = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");

// JSON written with single quotes, for legibility.
QString j(const char *text)
{
    // Replaces every single quote, so the text passed in cannot contain an apostrophe as data.
    return QString::fromUtf8(text).replace(QLatin1Char('\''), QLatin1Char('"'));
}

const char *kMail = "{'types':{'EIP712Domain':[{'name':'name','type':'string'},{'name':'version','type':'string'},"
                    "{'name':'chainId','type':'uint256'},{'name':'verifyingContract','type':'address'}],"
                    "'Person':[{'name':'name','type':'string'},{'name':'wallet','type':'address'}],"
                    "'Mail':[{'name':'from','type':'Person'},{'name':'to','type':'Person'},{'name':'contents','type':'string'}]},"
                    "'primaryType':'Mail','domain':{'name':'Ether Mail','version':'1','chainId':1,"
                    "'verifyingContract':'0xCcCCccccCCCCcCCCCCCcCcCccCcCCCcCcccccccC'},"
                    "'message':{'from':{'name':'Cow','wallet':'0xCD2a3d9F938E13CD947Ec05AbC7FE734Df8DD826'},"
                    "'to':{'name':'Bob','wallet':'0xbBbBBBBbbBBBbbbBbbBbbbbBBbBbbbbBbBbbBBbB'},'contents':'Hello, Bob!'}}";

// A domain of chain 1 in front of the given types and message.
QString withDomain(const QString &types, const QString &primary, const QString &message)
{
    // types is pasted in after the domain type and its comma, so it needs at least one definition
    // and no trailing comma. The three arguments are inserted as they are and must already have
    // double quotes. Chain 1 fits the Ethereum requests sent here; domainRules shows other chains
    // being refused.
    return j("{'types':{'EIP712Domain':[{'name':'name','type':'string'},{'name':'chainId','type':'uint256'}],")
        + types + j("},'primaryType':'") + primary + j("','domain':{'name':'T','chainId':1},'message':") + message
        + QLatin1Char('}');
}

// What one request led to: whether it was accepted, and the arguments of the first signDataRequest
// signal, empty when there was none.
struct Request {
    bool handled = false;
    QList<QVariant> signal;
};

Request dispatch(TestEngine &engine, const QString &method, const QJsonValue &params)
{
    // The spy must exist before the request is dispatched, because the signal is read straight
    // after the call with no waiting.
    QSignalSpy spy(&engine, &WalletConnectBase::signDataRequest);
    Request r;
    r.handled = engine.dispatchRequest(7, QStringLiteral("topic"), KtInfo::WT_ethereum, method, params);
    if (!spy.isEmpty())
        r.signal = spy.takeFirst();
    // An accepted request is answered at once with an empty signature, so that the shared engine
    // is ready for the next one. A refused request has nothing to answer.
    if (r.handled)
        engine.signDataReply(7, QStringLiteral("topic"), KtInfo::WT_ethereum, QByteArray());
    return r;
}

QJsonArray paramsOf(const QString &typedData)
{
    // The order counts: the address first, then the typed data as text. requestShapes shows that
    // the reverse is refused.
    return QJsonArray{QStringLiteral("0x") + kWallet.toLower(), typedData};
}

// The 64 bytes handed to the dialog as hex, empty when the request was not handled.
QString toSignHex(TestEngine &engine, const QString &typedData)
{
    const Request r = dispatch(engine, QStringLiteral("eth_signTypedData_v4"), paramsOf(typedData));
    // The signal carries eight arguments and the bytes to sign are the fifth. An empty result
    // therefore means a refusal, which is what the refusal tests compare with.
    if (!r.handled || r.signal.size() != 8)
        return {};
    return QString::fromLatin1(r.signal.at(4).toByteArray().toHex());
}

} // namespace

// The tests send typed data through one engine and read the result from the signal meant for the
// dialog. toSignHex reduces a request to the hex of 64 bytes, the domain separator followed by the
// message hash; this is compared with the reference or expected to be empty. The last two tests
// call the static encoding helpers directly.
class WalletConnectTypedDataTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the engine, which is constructed with its address; members are destroyed in
    // reverse order, so the engine goes first.
    ChainCurrencies currencies;
    TestEngine engine{&currencies};

private slots:
    void init()
    {
        // Runs before each test and each data row, which undoes any change to the permitted
        // wallets. It does not restore currencies, so a test that alters those has to put them
        // back.
        engine.permittedWallets.clear();
        engine.permittedWallets.insert(KtInfo::WT_ethereum, {kWallet});
    }

    void mailExample()
    {
        const QString hex = toSignHex(engine, j(kMail));
        // The first 64 digits are the domain separator and the second 64 the hash of the message.
        // The two bytes 19 01 that precede them in the final digest are not part of what is handed
        // over.
        QCOMPARE(hex,
            QStringLiteral("f2cee375fa42b42143804025fc449deafd50cc031ca257e0b194a650a912090f"
                           "c52c0ee5d84264471806290a3f2c4cecfc5490626bf912d01f240d7a274b371e"));
    }

    void dialogIsHandedDomainAndMessage()
    {
        // Uses the method name without a version, whereas toSignHex sends the v4 name; both must
        // be accepted.
        const Request r = dispatch(engine, QStringLiteral("eth_signTypedData"), paramsOf(j(kMail)));
        QVERIFY(r.handled);
        QCOMPARE(r.signal.at(2).value<KtInfo::WalletTypeE>(), KtInfo::WT_ethereum);
        QCOMPARE(r.signal.at(3).toString(), kWallet);
        QCOMPARE(r.signal.at(5).value<KtInfo::SignDataTypeE>(), KtInfo::SDT_Eip712);
        QCOMPARE(r.signal.at(6).value<KtInfo::WalletConnectMessageStatusE>(), KtInfo::WCMS_Normal);
        const QString text = r.signal.at(7).toString();
        QVERIFY(text.contains(QLatin1String("\n    ")));
        const QJsonObject shown = QJsonDocument::fromJson(text.toUtf8()).object();
        const QJsonObject sent = QJsonDocument::fromJson(j(kMail).toUtf8()).object();
        // QJsonObject returns its keys in sorted order, so the list can be compared directly. The
        // types are left out of the text shown.
        QCOMPARE(shown.keys(), (QStringList{"domain", "message", "primaryType"}));
        QCOMPARE(shown.value("domain"), sent.value("domain"));
        QCOMPARE(shown.value("message"), sent.value("message"));
    }

    void fixedCasesMatchReference_data()
    {
        QTest::addColumn<QString>("typedData");
        QTest::newRow("mail") << j(kMail);
        // M and its like are encoded by reference: A holds the hash of B, which holds the hash of
        // C, so an error at the deepest level changes the outer hash.
        QTest::newRow("nested structs") << withDomain(
            j("'A':[{'name':'b','type':'B'},{'name':'n','type':'uint8'}],'B':[{'name':'c','type':'C'},{'name':'s','type':'string'}],"
              "'C':[{'name':'x','type':'bytes'}]"),
            "A", j("{'b':{'c':{'x':'0x00ff10'},'s':'deep'},'n':255}"));
        // The bytes32 member is given a single byte, so the padding must agree with the reference.
        // The bytes4 member fills its size exactly.
        QTest::newRow("bytes4 and address") << withDomain(
            j("'M':[{'name':'sel','type':'bytes4'},{'name':'to','type':'address'},{'name':'short','type':'bytes32'}]"), "M",
            j("{'sel':'0x12345678','to':'0xCD2a3d9F938E13CD947Ec05AbC7FE734Df8DD826','short':'0xab'}"));
        // The strings mix UTF-8 sequences of two, three and four bytes, and a member name is
        // non-ASCII too, so the type text itself must be hashed as UTF-8. The e is written \x65
        // because a hex escape takes in every hex digit that follows, and a plain e would be read
        // as part of \x9f.
        QTest::newRow("non-ASCII strings") << withDomain(
            j("'M':[{'name':'t','type':'string'},{'name':'\xc3\xa9t\xc3\xa9','type':'string'}]"), "M",
            j("{'t':'Gr\xc3\xbc\xc3\x9f\x65 \xe4\xb8\x96\xe7\x95\x8c \xf0\x9f\x98\x80','\xc3\xa9t\xc3\xa9':'\xe2\x82\xac'}"));
        // Covers both ends of int8 and the lowest int256, -2^255. The latter is sent as text
        // because a JSON number read as a double cannot hold it exactly.
        QTest::newRow("int8 -1 and extremes") << withDomain(
            j("'M':[{'name':'a','type':'int8'},{'name':'b','type':'int8'},{'name':'c','type':'int256'},{'name':'d','type':'int8'}]"),
            "M",
            j("{'a':-1,'b':'-128','c':'-57896044618658097711785492504343953926634992332820282019728792003956564819968','d':127}"));
        // The types referred to are listed after the primary type in character order, where Z
        // (0x5A) precedes a (0x61). The members name a first, so neither their order nor a sort
        // that ignores case would give the reference's hash.
        QTest::newRow("Z sorted before a") << withDomain(
            j("'M':[{'name':'x','type':'a'},{'name':'y','type':'Z'}],'a':[{'name':'v','type':'uint256'}],"
              "'Z':[{'name':'w','type':'bool'}]"),
            "M", j("{'x':{'v':1},'y':{'w':true}}"));
        // a, b and c are the same value in three spellings, 0x0f4240 being 1000000. d is 2^256 -
        // 1, the largest uint256.
        QTest::newRow("uint as number, text, hex") << withDomain(
            j("'M':[{'name':'a','type':'uint256'},{'name':'b','type':'uint256'},{'name':'c','type':'uint256'},"
              "{'name':'d','type':'uint256'}]"),
            "M",
            j("{'a':1000000,'b':'1000000','c':'0x0f4240',"
              "'d':'115792089237316195423570985008687907853269984665640564039457584007913129639935'}"));
        // Node refers to itself, so collecting its types must stop at one already seen. The null
        // at the inner level has to be accepted for a struct member, although a missing uint or
        // string is refused.
        QTest::newRow("recursive type, member missing") << withDomain(
            j("'Node':[{'name':'value','type':'uint32'},{'name':'next','type':'Node'}]"), "Node",
            j("{'value':1,'next':{'value':2,'next':null}}"));
        // A long chain of types, every one referring to the next, with values down part of it.
        QString chainTypes;
        // Defines C0 to C299, each with a member of the next type. They are written with real
        // double quotes because they do not pass through j().
        for (int i = 0; i < 300; ++i)
            chainTypes += QStringLiteral("\"C%1\":[{\"name\":\"n\",\"type\":\"C%2\"},{\"name\":\"v\",\"type\":\"uint16\"}],")
                              .arg(i)
                              .arg(i + 1);
        // C300 ends the chain without a trailing comma, as withDomain closes the types right after
        // it.
        chainTypes += QStringLiteral("\"C300\":[{\"name\":\"s\",\"type\":\"string\"}]");
        QString chainValue = QStringLiteral("{\"v\":7}");
        // Each turn wraps the value once more, from the inside out: C0 gets v = 99, C99 gets v = 0
        // and C100 holds the innermost 7. C100 has no n, so the values stop there while the type
        // text still lists all 301 types.
        for (int i = 0; i < 100; ++i)
            chainValue = QStringLiteral("{\"v\":%1,\"n\":%2}").arg(i).arg(chainValue);
        QTest::newRow("long chain of types") << withDomain(chainTypes, QStringLiteral("C0"), chainValue);
        // Uses all five domain members, with the chain id as the hex text 0x1, which must count as
        // chain 1. The bytes member has no 0x prefix, so its reading has to agree with the
        // reference too.
        QTest::newRow("domain of every kind") << j(
            "{'types':{'EIP712Domain':[{'name':'name','type':'string'},{'name':'version','type':'string'},"
            "{'name':'chainId','type':'uint256'},{'name':'verifyingContract','type':'address'},{'name':'salt','type':'bytes32'}],"
            "'M':[{'name':'b','type':'bytes'},{'name':'f','type':'bool'}]},'primaryType':'M',"
            "'domain':{'name':'n','version':'2','chainId':'0x1','verifyingContract':'0x1111111111111111111111111111111111111111',"
            "'salt':'0x0000000000000000000000000000000000000000000000000000000000000001'},"
            "'message':{'b':'plain text','f':false}}");
    }

    void fixedCasesMatchReference()
    {
        QFETCH(QString, typedData);
        const QString ours = toSignHex(engine, typedData);
        QVERIFY2(!ours.isEmpty(), qPrintable(typedData));
        // Rewritten as compact JSON so that the case is a single line for the oracle. QJsonObject
        // sorts the keys, which does not change the hashes: the order of members is set by arrays,
        // and arrays keep theirs.
        const QString line = QString::fromUtf8(QJsonDocument::fromJson(typedData.toUtf8()).toJson(QJsonDocument::Compact));
        const std::optional<QStringList> reference = ktest::runOracle(QStringLiteral("typed_data.js"), {line});
        QVERIFY(reference && reference->size() == 1);
        // The reference separates the two hashes with a space, while ours are joined.
        QCOMPARE(ours, QString(reference->at(0)).remove(QLatin1Char(' ')));
    }

    void randomTypedDataMatchReference()
    {
        const quint64 seed = ktest::rng()();
        const std::optional<QStringList> cases
            = ktest::runOracle(QStringLiteral("typed_data.js"), {QStringLiteral("random %1 200").arg(seed % 1000000007)});
        QVERIFY(cases && cases->size() == 200);
        for (const QString &line : *cases) {
            // Three fields: the typed data, the domain separator and the message hash. A tab
            // within a JSON string has to be escaped, so the split cannot cut through the data.
            const QStringList parts = line.split(QLatin1Char('\t'));
            QCOMPARE(parts.size(), 3);
            const QString ours = toSignHex(engine, parts.at(0));
            // Prints the typed data with our result, so a failing random case can be repeated
            // without its seed.
            if (ours != parts.at(1) + parts.at(2))
                QFAIL(qPrintable(QStringLiteral("%1\nours %2").arg(parts.at(0), ours)));
        }
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value"); // JSON of the member, empty for a missing one
        // Each row gives type and value of the single member v in an otherwise valid request, so
        // the refusal can only come from that pair. Values are in single quotes, as for j().
        QTest::newRow("missing uint") << "uint256" << "";
        QTest::newRow("missing string") << "string" << "";
        QTest::newRow("exponent text") << "uint256" << "'1e18'";
        QTest::newRow("fraction") << "uint256" << "1.5";
        QTest::newRow("negative uint") << "uint64" << "-1";
        QTest::newRow("negative uint text") << "uint64" << "'-5'";
        QTest::newRow("int8 300") << "int8" << "300";
        // One below the lowest int8, -128, which a fixed case accepts; 256 in the next row is
        // likewise one above the highest uint8.
        QTest::newRow("int8 -129") << "int8" << "'-129'";
        QTest::newRow("uint8 256") << "uint8" << "256";
        // 2^256, one more than the largest value, which the fixed cases accept.
        QTest::newRow("uint256 overflow")
            << "uint256" << "'115792089237316195423570985008687907853269984665640564039457584007913129639936'";
        // This is 2^54. Doubles are spaced more than 1 apart beyond 2^53, so the number read may
        // not be the one the sender wrote; values this large must come as text.
        QTest::newRow("number beyond 2^53") << "uint256" << "18014398509481984";
        QTest::newRow("empty text") << "uint256" << "''";
        QTest::newRow("hex sign") << "int256" << "'-0x10'";
        QTest::newRow("bool as number") << "uint8" << "true";
        QTest::newRow("short address") << "address" << "'0x1234'";
        QTest::newRow("long address") << "address" << "'0x11111111111111111111111111111111111111111111'";
        QTest::newRow("address not hex") << "address" << "'0xzz11111111111111111111111111111111111111'";
        QTest::newRow("bytes4 of five") << "bytes4" << "'0x1234567890'";
        QTest::newRow("bytes odd digits") << "bytes" << "'0x123'";
        QTest::newRow("bool as text") << "bool" << "'true'";
        QTest::newRow("bool of one") << "bool" << "1";
        // Integer sizes go in steps of 8 bits, and in the next row bytes stops at 32.
        QTest::newRow("unknown type") << "uint7" << "1";
        QTest::newRow("bytes33") << "bytes33" << "'0x00'";
        // Arrays are refused as a kind, even the empty one in the next row, so no hash is shown
        // for a request that uses them.
        QTest::newRow("array") << "uint256[]" << "[1,2]";
        QTest::newRow("struct array") << "S[]" << "[]";
        QTest::newRow("struct as text") << "S" << "'x'";
        QTest::newRow("string as number") << "string" << "5";
    }

    void refusals()
    {
        QFETCH(QString, type);
        QFETCH(QString, value);
        // S is defined in each row, so the rows that use it fail for their array or their value
        // and not for an unknown type.
        const QString types = j("'M':[{'name':'v','type':'") + type + j("'}],'S':[{'name':'a','type':'uint8'}]");
        const QString message = value.isEmpty() ? QStringLiteral("{}") : j("{'v':") + j(value.toUtf8().constData()) + QLatin1Char('}');
        QCOMPARE(toSignHex(engine, withDomain(types, QStringLiteral("M"), message)), QString());
    }

    void requestShapes()
    {
        const QString good = j(kMail);
        // The good request goes first: it shows that the refusals below are due to the changed
        // shape alone.
        QVERIFY(!toSignHex(engine, good).isEmpty());
        // Typed data as an object, typed data first, one element, a foreign address.
        const QJsonObject object = QJsonDocument::fromJson(good.toUtf8()).object();
        // Typed data has to arrive as text; the same content as a JSON object is refused. The
        // address is sent without 0x here, which the accepted request at the end shows to be no
        // reason for a refusal.
        QVERIFY(!dispatch(engine, QStringLiteral("eth_signTypedData_v4"), QJsonArray{kWallet, object}).handled);
        QVERIFY(!dispatch(engine, QStringLiteral("eth_signTypedData_v4"), QJsonArray{good, kWallet}).handled);
        QVERIFY(!dispatch(engine, QStringLiteral("eth_signTypedData_v4"), QJsonArray{kWallet}).handled);
        QVERIFY(!dispatch(engine, QStringLiteral("eth_signTypedData_v4"),
            QJsonArray{QStringLiteral("0x1111111111111111111111111111111111111111"), good}).handled);
        QVERIFY(!dispatch(engine, QStringLiteral("eth_signTypedData_v4"), QJsonArray{kWallet, QStringLiteral("[1]")}).handled);
        // Further elements are ignored.
        QVERIFY(dispatch(engine, QStringLiteral("eth_signTypedData_v4"), QJsonArray{kWallet, good, 5}).handled);
    }

    void domainRules()
    {
        QJsonObject data = QJsonDocument::fromJson(j(kMail).toUtf8()).object();
        const auto hexOf = [this](const QJsonObject &o) {
            return toSignHex(engine, QString::fromUtf8(QJsonDocument(o).toJson()));
        };
        // No domain type at all.
        QJsonObject types = data.value("types").toObject();
        // types is a copy, so data keeps its domain type for the cases that follow.
        types.remove("EIP712Domain");
        QJsonObject noDomainType = data;
        noDomainType.insert("types", types);
        QCOMPARE(hexOf(noDomainType), QString());
        // A primary type that is not defined.
        QJsonObject unknownPrimary = data;
        unknownPrimary.insert("primaryType", "Letter");
        QCOMPARE(hexOf(unknownPrimary), QString());
        // A domain of another chain than the request's.
        QJsonObject domain = data.value("domain").toObject();
        // A chain the engine does not know, a number as text, a text that is no number and a
        // negative number: each must be refused although the rest is unchanged.
        for (const QJsonValue &chain : {QJsonValue(137), QJsonValue("56"), QJsonValue("x"), QJsonValue(-1)}) {
            domain.insert("chainId", chain);
            QJsonObject other = data;
            other.insert("domain", domain);
            QCOMPARE(hexOf(other), QString());
        }
        // The engine sees this change through its pointer. With 137 registered as an Ethereum
        // chain the domain refused above is accepted, so the chain was what refused it.
        currencies.chains.insert(137, KtInfo::WT_ethereum);
        domain.insert("chainId", 137);
        data.insert("domain", domain);
        QVERIFY(!hexOf(data).isEmpty());
        // Taken out again because currencies is shared by all tests of the class.
        currencies.chains.remove(137);
        // A domain without a chain id is not bound to one; one whose type lists a chain id needs it.
        domain.remove("chainId");
        // The domain type in data still lists chainId while the value is gone, so there is nothing
        // to encode for that member.
        data.insert("domain", domain);
        QCOMPARE(hexOf(data), QString());
        QJsonArray domainType;
        // Drops chainId from the domain type as well. Type and value then agree, and the request
        // is accepted without a chain id.
        for (const QJsonValue &member : data.value("types").toObject().value("EIP712Domain").toArray()) {
            if (member.toObject().value("name") != QLatin1String("chainId"))
                domainType.append(member);
        }
        QJsonObject typesWithout = data.value("types").toObject();
        typesWithout.insert("EIP712Domain", domainType);
        data.insert("types", typesWithout);
        QVERIFY(!hexOf(data).isEmpty());
    }

    void structPieces()
    {
        // The member pieces: bytes4 left-aligned, an address right-aligned, -1 as all ones.
        const QJsonObject types = QJsonDocument::fromJson(
            j("{'M':[{'name':'a','type':'bytes4'},{'name':'b','type':'address'},{'name':'c','type':'int8'}]}").toUtf8())
                                      .object();
        // Starts with other content, so the size of 128 below also shows that a success replaces
        // the array instead of appending to it.
        QByteArray out("unchanged");
        QVERIFY(WalletConnectBase::encodeStruct(QStringLiteral("M"),
            QJsonDocument::fromJson(j("{'a':'0x12345678','b':'0xCD2a3d9F938E13CD947Ec05AbC7FE734Df8DD826','c':-1}").toUtf8()).object(),
            types, out));
        // Four words of 32 bytes: the type hash at 0, a at 32, b at 64 and c at 96.
        QCOMPARE(out.size(), 4 * 32);
        QCOMPARE(out.mid(32, 32).toHex(), QByteArray("12345678") + QByteArray(56, '0'));
        QCOMPARE(out.mid(64, 32).toHex(), QByteArray(24, '0') + QByteArray("cd2a3d9f938e13cd947ec05abc7fe734df8dd826"));
        QCOMPARE(out.mid(96, 32), QByteArray(32, char(0xFF)));
        // A failure leaves out as it was.
        QByteArray kept("kept");
        // The members b and c are absent, so the encoding cannot be completed.
        QVERIFY(!WalletConnectBase::encodeStruct(QStringLiteral("M"), QJsonObject{{"a", "0x12"}}, types, kept));
        QCOMPARE(kept, QByteArray("kept"));
    }

    void dependencyOrder()
    {
        // M and a refer to each other, so the search must not follow a type twice, and a[] counts
        // as a, which is already found.
        const QJsonObject types = QJsonDocument::fromJson(
            j("{'M':[{'name':'x','type':'a'},{'name':'y','type':'Z'},{'name':'z','type':'a[]'}],'a':[{'name':'m','type':'M'}],"
              "'Z':[{'name':'w','type':'bool'}]}").toUtf8()).object();
        QStringList found;
        // The result is in order of discovery, a before Z; the sorting that the hash needs is not
        // done by this function. The list passed in collects the types found, so each call starts
        // with a fresh one.
        QCOMPARE(WalletConnectBase::typeDependencies(QStringLiteral("M"), types, found), (QStringList{"M", "a", "Z"}));
        QStringList none;
        // A type that is not defined yields an empty list, not a list with its own name.
        QCOMPARE(WalletConnectBase::typeDependencies(QStringLiteral("Q"), types, none), QStringList());
    }
};

// Runs with a QCoreApplication only, since no test here needs a window system.
QTEST_GUILESS_MAIN(WalletConnectTypedDataTest)
#include "WalletConnectTypedData_oracle_test.moc"
