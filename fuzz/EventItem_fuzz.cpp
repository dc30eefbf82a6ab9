// Theme event items: text maps of the backend's signed event list. The input is split into
// key/value pairs at NUL bytes; an item without a usable picture has a null one, and a margin
// read from a text without digits stays 0.
#include "bridge/LibraryConversions.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const keys[]
        = { "qmlId", "baseTheme", "marginLeft", "marginRight", "marginTop", "marginBottom", "rotation", "image" };
    signedEventFieldsT item;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int k = 0; start <= input.size() && k < 8; ++k) {
        const size_t end = std::min(input.find('\0', start), input.size());
        item[keys[k]] = input.substr(start, end - start);
        start = end + 1;
    }
    const KtInfo::eventItemS converted = eventItemFromLibrary(item);
    if (item.count("image") == 0 && !converted.image.isNull())
        std::abort();
    const auto hasDigit = [&](const char* key) {
        const auto it = item.find(key);
        return it != item.end() && it->second.find_first_of("0123456789") != std::string::npos;
    };
    if (!hasDigit("marginLeft") && converted.marginLeft != 0)
        std::abort();
    if (!hasDigit("rotation") && converted.rotation != 0)
        std::abort();
    const signedEventListT events = { { item, { item, item } } };
    const QList<KtInfo::eventInfoS> list = eventsFromLibrary(events);
    if (list.size() != 1 || list[0].items.size() > 2)
        std::abort();
    return 0;
}
