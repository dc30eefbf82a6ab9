// The program's command line comes from whoever starts it (a browser handing over a link). The
// input's NUL bytes split it into arguments. Whatever they are: the last link (a "-protocolUrl"
// argument's value, or an argument that is a "kettara:" link) comes back whole, the level is a number given or 0, and every other argument is reported by
// its name alone.
#include "application/StartupOptions.h"

#include <QString>
#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList arguments;
    for (const QByteArray& part : QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0'))
        arguments << QString::fromUtf8(part);
    const StartupOptions options = parseStartupOptions(arguments, 3);
    qsizetype known = 0;
    QString lastLink;
    bool levelGiven = false;
    quint32 lastLevel = 0;
    for (const QString& argument : arguments) {
        if (argument.startsWith(QLatin1String("kettara:"), Qt::CaseInsensitive)) {
            lastLink = argument;
            ++known;
            continue;
        }
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        QString name = equals < 0 ? argument : argument.left(equals);
        if (name.startsWith(QLatin1Char('/')))
            name[0] = QLatin1Char('-');
        if (name.compare(QLatin1String("-protocolUrl"), Qt::CaseInsensitive) == 0) {
            const QString value = equals < 0 ? QString() : argument.mid(equals + 1);
            if (value != QLatin1String("%u"))
                lastLink = value;
            ++known;
        } else if (name.compare(QLatin1String("-debugLevel"), Qt::CaseInsensitive) == 0) {
            levelGiven = true;
            bool ok = false;
            const uint level = equals < 0 ? 0 : argument.mid(equals + 1).toUInt(&ok, 10);
            lastLevel = ok ? level : 0;
            ++known;
        } else if (!options.unknownNames.contains(name)) {
            std::abort();
        }
    }
    if (options.protocolUrl != lastLink)
        std::abort();
    if (options.unknownNames.size() != arguments.size() - known)
        std::abort();
    if (options.debugLevel != (levelGiven ? lastLevel : 3u))
        std::abort();
    return 0;
}
