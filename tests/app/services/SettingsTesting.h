#pragma once
// Helpers of the settings store's tests: a configuration folder of the test's own, and the file's
// JSON.

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

namespace settingstest {

// The program's names, which place the settings file.
inline void setProgramNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("HALVERN"));
    QCoreApplication::setApplicationName(QStringLiteral("Kettara"));
}

// XDG_CONFIG_HOME in a new temporary folder while the object lives.
class ConfigFolder {
public:
    ConfigFolder() { qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit()); }
    QString file() const { return dir.path() + QStringLiteral("/HALVERN/Kettara.json"); }
    QJsonObject fileObject() const
    {
        QFile f(file());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(f.readAll()).object();
    }
    QTemporaryDir dir;
};

// The warnings logged on the test's thread while the object lives (one object at a time).
class WarningLog {
public:
    WarningLog()
    {
        lines().clear();
        previous_ = qInstallMessageHandler(&WarningLog::keep);
    }
    ~WarningLog() { qInstallMessageHandler(previous_); }
    WarningLog(const WarningLog &) = delete;
    WarningLog &operator=(const WarningLog &) = delete;

    // The lines that contain the text.
    QStringList containing(const QString &text) const { return lines().filter(text); }
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }

private:
    static void keep(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            lines().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};

} // namespace settingstest
