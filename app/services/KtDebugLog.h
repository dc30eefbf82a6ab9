#pragma once
// The run's diagnostic log, "Kt_DebugLog.txt" in the output folder: one line per call, the local
// time and the message, lines above the run's level dropped. The file is emptied by the first line
// of a run and made readable by the user only; line breaks inside a message are written as "\n",
// so every call stays one line. While no output folder is known, lines are dropped.

#include "types/KtInfo.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <functional>

class KtDebugLog : public QObject
{
    Q_OBJECT

public:
    // outputFolder gives the folder (a local path or a file URL), empty while none is known; it
    // is asked until the file is open.
    KtDebugLog(KtInfo::DebugLevelE level, std::function<QString()> outputFolder, QObject *parent = nullptr);
    ~KtDebugLog() override;

    KtInfo::DebugLevelE logLevel() const;
    // The whole file as written so far in this run; later lines follow at its end.
    QByteArray currentLog();
    // The log file's path and its size so far; an empty path while no file is open.
    QString filePath();
    qint64 fileSize();

    static QString fileName();

public slots:
    void onLogData(KtInfo::DebugLevelE level, const QString &message);

private:
    const KtInfo::DebugLevelE level_;
    std::function<QString()> outputFolder_;
    QRecursiveMutex mutex_;
    QFile file_;
};
