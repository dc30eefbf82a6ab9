// The backend's signed event and banner replies: envelope, items and their signatures.
#include "web/SignedLists.h"

#include <tamberlib/StatusWords.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<char> body(data, data + size);
    const auto& key = tamber::BackendSigningKey();

    signedEventListT events;
    const uint16_t eventStatus = tamber::ReadEventList(0, body, key, events);
    if (eventStatus != EC_NO_ERROR && !events.empty())
        std::abort(); // a failed reply carries no events
    for (const auto& [fields, elements] : events) {
        if (fields.size() != 2 || !fields.count("name") || !fields.count("description"))
            std::abort();
        for (const auto& element : elements)
            if (element.size() != 8)
                std::abort();
    }

    bannersInfoS banners;
    const uint16_t bannerStatus = tamber::ReadBannerList(0, body, key, banners);
    if (bannerStatus != EC_NO_ERROR && bannerStatus != EC_INTEGRITY_ERROR && !banners.banners.empty())
        std::abort();
    if (!banners.bundleId.empty() && (bannerStatus != EC_NO_ERROR || banners.bundleId.size() != 64))
        std::abort();

    // An untrusted connection is never read.
    signedEventListT untrustedEvents;
    bannersInfoS untrustedBanners;
    if (tamber::ReadEventList(1, body, key, untrustedEvents) != EC_SECURED_TRANSMISSION_NOT_SUPPORTED
        || !untrustedEvents.empty()
        || tamber::ReadBannerList(1, body, key, untrustedBanners) != EC_SECURED_TRANSMISSION_NOT_SUPPORTED
        || !untrustedBanners.banners.empty())
        std::abort();
    return 0;
}
