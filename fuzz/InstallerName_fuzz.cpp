// The installer's address comes from the update service. Whatever it holds, a name the program
// accepts is a plain file name of the update folder: the address's last segment, made of letters,
// digits and "._+~-" only, never starting with "." or "-", ending in ".AppImage" or ".deb".
#include "application/UpdateInstaller.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString address = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = update_installer::installerName(address);
    if (name.isEmpty())
        return 0;
    if (!address.endsWith(name) || name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.'))
        || name.startsWith(QLatin1Char('-')) || name == QLatin1String(".deb"))
        std::abort();
    if (!name.endsWith(QLatin1String(".AppImage")) && !name.endsWith(QLatin1String(".deb")))
        std::abort();
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && !QStringLiteral("._+~-").contains(c))
            std::abort();
    return 0;
}
