// A wallet's extra-fields JSON (stored by the program, held in view-only device files).
#include "codec/JsonTextMap.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const tamber::TextMap map
        = tamber::JsonTextToStringMap(std::string_view(reinterpret_cast<const char*>(data), size));
    // What we write of the map reads back as the same map.
    if (tamber::JsonTextToStringMap(tamber::StringMapToJsonText(map)) != map)
        std::abort();
    return 0;
}
