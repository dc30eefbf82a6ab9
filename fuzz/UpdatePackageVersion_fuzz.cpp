// A downloaded package's control Version decides whether it is the announced release. Whatever it
// holds, a version that is read is four numbers whose parts map back onto it, and the check never
// takes a version that is not the announced one.
#include "application/UpdateInstaller.h"

#include <QDate>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QVariantMap version = update_installer::versionOfPackage(text);
    if (version.isEmpty())
        return 0;
    if (!version.value(QStringLiteral("date")).toDate().isValid())
        std::abort();
    for (const char* member : { "major", "minor", "revision" })
        if (version.value(QLatin1String(member)).toInt() < 0)
            std::abort();
    // The version read is taken for itself and for nothing else.
    QVariantMap other = version;
    other.insert(QStringLiteral("revision"), version.value(QStringLiteral("revision")).toInt() + 1);
    if (!update_installer::versionProblem(text, version, version).isEmpty()
        || update_installer::versionProblem(text, other, version).isEmpty())
        std::abort();
    return 0;
}
