// The settings file's reader: any text either parses, with the members that do not read left out
// and named, or gives no entries; what parses writes back to a text that reads back to the same
// entries, none left out.
#include "services/SettingsJsonFormat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    QSettings::SettingsMap entries;
    QStringList leftOut;
    if (!settingsjson::read(text, entries, &leftOut)) {
        if (!entries.isEmpty() || !leftOut.isEmpty())
            std::abort();
        return 0;
    }
    for (const QString& key : leftOut)
        if (entries.contains(key) || leftOut.count(key) != 1)
            std::abort();
    const QByteArray written = settingsjson::write(entries);
    QSettings::SettingsMap again;
    QStringList leftAgain;
    if (!settingsjson::read(written, again, &leftAgain) || !leftAgain.isEmpty()
        || again.size() != entries.size() || settingsjson::write(again) != written)
        std::abort();
    return 0;
}
