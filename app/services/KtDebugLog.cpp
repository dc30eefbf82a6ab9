/*
 * Writes timestamped lines to a log file opened on the first record that passes the level filter,
 * and reads it back in pieces. The mutex guards file_, whose single position serves both writing
 * and reading, so currentLog moves it back to the end before it unlocks.
 */
#include "services/KtDebugLog.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>

KtDebugLog::KtDebugLog(KtInfo::DebugLevelE level, std::function<QString()> outputFolder, QObject *parent)
    : QObject(parent), level_(level), outputFolder_(std::move(outputFolder))
{
}

KtDebugLog::~KtDebugLog()
{
    QMutexLocker locker(&mutex_);
    file_.close();
}

QString KtDebugLog::fileName()
{
    return QStringLiteral("Kt_DebugLog.txt");
}

KtInfo::DebugLevelE KtDebugLog::logLevel() const
{
    return level_;
}

void KtDebugLog::onLogData(KtInfo::DebugLevelE level, const QString &message)
{
    // Higher values are dropped: with level_ at 2, a record of level 3 is not written.
    if (static_cast<quint32>(level) > static_cast<quint32>(level_))
        return;
    QMutexLocker locker(&mutex_);
    if (!file_.isOpen()) {
        // Asked again on each record until a file opens; records that come before that are lost.
        const QString location = outputFolder_ ? outputFolder_() : QString();
        if (location.isEmpty())
            return;
        const QUrl url(location);
        const QString folder = url.isLocalFile() ? url.toLocalFile() : location;
        file_.setFileName(folder + QLatin1Char('/') + fileName());
        if (!file_.open(QIODevice::ReadWrite | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return;
        // The permissions given to open apply only to a file it creates; this also restricts one
        // that was already there.
        file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // An empty message writes no line but still opens the file.
    if (!message.isEmpty()) {
        QString text = message;
        // The pair goes first, or one CRLF would become two "\n" marks. Each record thus stays on
        // one line.
        text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
        text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz "))
            + text + QLatin1Char('\n');
        file_.write(line.toUtf8());
    }
    file_.flush();
}

QString KtDebugLog::filePath()
{
    QMutexLocker locker(&mutex_);
    return file_.isOpen() ? file_.fileName() : QString();
}

qint64 KtDebugLog::fileSize()
{
    QMutexLocker locker(&mutex_);
    return file_.isOpen() ? file_.size() : 0;
}

QByteArray KtDebugLog::currentLog()
{
    // The lock is taken per piece, so that a thread writing a line meanwhile (the GUI thread)
    // never waits for the whole of a long log; what it writes comes after the size taken here.
    constexpr qint64 kPiece = 1 << 20;
    qint64 size = 0;
    {
        QMutexLocker locker(&mutex_);
        if (!file_.isOpen())
            return {};
        size = file_.size();
    }
    QByteArray log;
    log.reserve(qsizetype(size));
    while (log.size() < size) {
        QMutexLocker locker(&mutex_);
        if (!file_.isOpen() || !file_.seek(log.size()))
            break;
        const QByteArray piece = file_.read(std::min(kPiece, size - log.size()));
        // Without this the next onLogData would write over the middle of the log.
        file_.seek(file_.size());
        // An empty piece would otherwise repeat the loop forever; the caller gets what was read so
        // far.
        if (piece.isEmpty())
            break;
        log += piece;
    }
    return log;
}
