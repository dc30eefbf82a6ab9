// The settings file's reader: any text either parses or gives no entries; what parses writes back
// to a text that reads back to the same entries.
#include "services/SettingsJsonFormat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    QSettings::SettingsMap entries;
    if (!settingsjson::read(text, entries)) {
        if (!entries.isEmpty())
            std::abort();
        return 0;
    }
    const QByteArray written = settingsjson::write(entries);
    QSettings::SettingsMap again;
    if (!settingsjson::read(written, again) || again.size() != entries.size()
        || settingsjson::write(again) != written)
        std::abort();
    return 0;
}
