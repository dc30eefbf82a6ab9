#pragma once
// The web application of the version-2 tests: tests/oracles/wc_dapp.js serve (sign-client on the
// local relay) in a process of its own, driven by JSON-line commands. Its answers are collected
// while the test's event loop runs, so the wallet keeps working between a command and its answer.
// (No raw string literals here: moc reads this header inside a QtTest file.)

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTest>

namespace ktest {

class SignClientDapp
{
public:
    explicit SignClientDapp(const QString &relayUrl)
    {
        process.setWorkingDirectory(QStringLiteral(KETTARA_ORACLE_DIR));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &process, [this] {
            while (process.canReadLine())
                lines.append(QJsonDocument::fromJson(process.readLine()).object());
        });
        process.start(QStringLiteral("node"), { QStringLiteral("wc_dapp.js"), QStringLiteral("serve"), relayUrl });
        started = process.waitForStarted(30000);
    }
    ~SignClientDapp()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.closeWriteChannel();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    SignClientDapp(const SignClientDapp &) = delete;
    SignClientDapp &operator=(const SignClientDapp &) = delete;

    // Sends a command under a fresh tag, which it returns.
    QString send(QJsonObject command)
    {
        const QString tag = QString::number(++serial);
        command.insert(QStringLiteral("tag"), tag);
        process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        return tag;
    }
    // The answer of a command, or an empty object after waitMs.
    QJsonObject answer(const QString &tag, int waitMs = 60000)
    {
        return take([&](const QJsonObject &o) { return o.value(QLatin1String("tag")).toString() == tag; }, waitMs);
    }
    // The next event of that name, or an empty object after waitMs.
    QJsonObject event(const QString &name, int waitMs = 60000)
    {
        return take([&](const QJsonObject &o) { return o.value(QLatin1String("event")).toString() == name; }, waitMs);
    }
    bool hasEvent(const QString &name) const
    {
        for (const QJsonObject &o : lines)
            if (o.value(QLatin1String("event")).toString() == name)
                return true;
        return false;
    }
    QJsonObject call(const QJsonObject &command, int waitMs = 60000) { return answer(send(command), waitMs); }

    QProcess process;
    bool started = false;
    QList<QJsonObject> lines;

private:
    template <typename Match>
    QJsonObject take(Match match, int waitMs)
    {
        QJsonObject found;
        (void)QTest::qWaitFor([&] {
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (match(lines.at(i))) {
                    found = lines.takeAt(i);
                    return true;
                }
            }
            return false;
        }, waitMs);
        return found;
    }
    int serial = 0;
};

// A sign-in message of siwe's layout for a domain and an account ("0x" and 40 hex digits).
inline QString signInMessage(const QString &domain, const QString &account)
{
    return domain + QStringLiteral(" wants you to sign in with your Ethereum account:\n") + account
        + QStringLiteral("\n\nSign in to the road test.\n\nURI: https://") + domain
        + QStringLiteral("/login\nVersion: 1\nChain ID: 1\nNonce: 32891756\nIssued At: 2026-12-17T10:00:00.000Z");
}

} // namespace ktest
