// The version 1 envelope against the web application's own library (@walletconnect/iso-crypto
// through tests/oracles/wc1_dapp.js): ours opened by it and its envelopes opened by ours, on
// random keys and random texts of 0 B to 64 KiB; an envelope it made with one digit changed is
// refused by ours.
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "WalletConnectV1Testing.h"
#include "WcTransportTesting.h"

namespace {

// The JSON text the envelopes carry: {"t":TEXT}.
QString wrapped(const QString &text)
{
    // Built by the engine's own JSON writer, so quotes, backslashes and control characters in a
    // random text are escaped.
    return WalletConnectBase::variantToJson(QVariantMap{{QStringLiteral("t"), text}});
}

QString unwrapped(const QString &json)
{
    return QJsonDocument::fromJson(json.toUtf8()).object().value(QLatin1String("t")).toString(QStringLiteral("<none>"));
}

} // namespace

class WalletConnectV1EnvelopeOracle : public QObject
{
    Q_OBJECT

private slots:
    void oursOpenedByReference()
    {
        TestCurrencies currencies;
        V1Engine engine(&currencies);
        QStringList cases;
        QStringList texts;
        for (int i = 0; i < 300; ++i) {
            // A new key for each case, set directly on the engine; no connection is needed to seal
            // or open.
            engine.sessionKey = ktest::randomKey();
            const QString text = ktest::randomText(ktest::randomTextLength(i, 0));
            const QString envelope = engine.encryptPayload(wrapped(text));
            QVERIFY(!envelope.isEmpty());
            // Both arguments are in hex, so spaces and line breaks in them cannot split a case.
            cases << QStringLiteral("open %1 %2").arg(ktest::hexOf(engine.sessionKey), ktest::hexOf(envelope.toUtf8()));
            texts << text;
        }
        // All 300 cases go to the reference in one run, and the answers are matched to the texts
        // by index; the size check below keeps at(i) within range.
        const auto answers = ktest::runOracle(QStringLiteral("wc1_dapp.js"), cases);
        QVERIFY(answers);
        QCOMPARE(answers->size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            // "x" is the answer for an envelope that was not opened; otherwise it is the opened
            // text's UTF-8 bytes in hex.
            QVERIFY2(answers->at(i) != "x", qPrintable(QStringLiteral("case %1 not opened").arg(i)));
            QVERIFY2(unwrapped(QString::fromUtf8(QByteArray::fromHex(answers->at(i).toLatin1()))) == texts.at(i),
                qPrintable(QStringLiteral("case %1").arg(i)));
        }
    }

    void referenceOpenedByOurs()
    {
        TestCurrencies currencies;
        V1Engine engine(&currencies);
        QStringList cases;
        QList<QByteArray> keys;
        QStringList texts;
        for (int i = 0; i < 300; ++i) {
            const QByteArray key = ktest::randomKey();
            const QString text = ktest::randomText(ktest::randomTextLength(i, 0));
            keys << key;
            texts << text;
            cases << QStringLiteral("seal %1 %2").arg(ktest::hexOf(key), ktest::hexOf(wrapped(text).toUtf8()));
        }
        const auto answers = ktest::runOracle(QStringLiteral("wc1_dapp.js"), cases);
        QVERIFY(answers);
        QCOMPARE(answers->size(), cases.size());
        for (int i = 0; i < texts.size(); ++i) {
            // The engine must hold the key this envelope was sealed with, the one kept at the same
            // index.
            engine.sessionKey = keys.at(i);
            const QJsonObject envelope = QJsonDocument::fromJson(answers->at(i).toUtf8()).object();
            const QString data = envelope.value("data").toString();
            const QString hmac = envelope.value("hmac").toString();
            const QString iv = envelope.value("iv").toString();
            QVERIFY2(unwrapped(engine.decryptPayload(data, hmac, iv)) == texts.at(i),
                qPrintable(QStringLiteral("case %1").arg(i)));
            // One digit changed anywhere: refused.
            auto &rng = ktest::rng();
            QString changed[3] = {data, hmac, iv};
            // A reference into the array, so the change lands in one of the three copies and the
            // other two stay as sealed.
            QString &member = changed[rng() % 3];
            const int at = int(rng() % quint64(member.size()));
            // An 'a' becomes 'b' and anything else 'a', so the digit always changes and is still
            // hex.
            member[at] = member[at] == QLatin1Char('a') ? QLatin1Char('b') : QLatin1Char('a');
            // An empty result is how decryptPayload refuses an envelope.
            QVERIFY2(engine.decryptPayload(changed[0], changed[1], changed[2]).isEmpty(),
                qPrintable(QStringLiteral("changed case %1").arg(i)));
        }
    }
};

QTEST_GUILESS_MAIN(WalletConnectV1EnvelopeOracle)
#include "WalletConnectV1Envelope_oracle_test.moc"
