#pragma once
// Building the backend's signed event and banner replies in tests. The signatures are made by
// the caller (libsecp256k1 in the unit tests, the reference library in the oracle tests) over
// the messages these helpers give.

#include "fixtures/ServiceTesting.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ktest {

struct themeElementS {
    std::string qmlId = "walletButton";
    std::string baseTheme = "dark";
    int32_t marginLeft = 4, marginRight = -12, marginTop = 0, marginBottom = 2147483647, rotation = -90;
    std::string image = "data:image/png;base64,iVBORw0KGgo=";
};

// qmlId, the five integers in decimal, image: what a theme element's signature covers.
inline std::string ElementMessage(const themeElementS& e)
{
    return e.qmlId + std::to_string(e.marginLeft) + std::to_string(e.marginRight)
        + std::to_string(e.marginTop) + std::to_string(e.marginBottom) + std::to_string(e.rotation) + e.image;
}

inline std::string ElementJson(const themeElementS& e, const std::string& signature)
{
    return "{\"qmlId\":" + JsonQuote(e.qmlId) + ",\"baseTheme\":" + JsonQuote(e.baseTheme)
        + ",\"marginLeft\":" + std::to_string(e.marginLeft) + ",\"marginRight\":"
        + std::to_string(e.marginRight) + ",\"marginTop\":" + std::to_string(e.marginTop)
        + ",\"marginBottom\":" + std::to_string(e.marginBottom)
        + ",\"rotation\":" + std::to_string(e.rotation) + ",\"image\":" + JsonQuote(e.image)
        + ",\"signature\":" + JsonQuote(signature) + "}";
}

// elements: JSON texts of the elements (as ElementJson gives them, or anything else).
inline std::string EventJson(
    const std::string& name, const std::string& descriptionJson, const std::vector<std::string>& elements)
{
    std::string list;
    for (const std::string& element : elements)
        list += (list.empty() ? "" : ",") + element;
    return "{\"name\":" + JsonQuote(name) + ",\"description\":" + descriptionJson + ",\"elements\":[" + list
        + "]}";
}

struct bannerS {
    std::string name = "Staking week";
    std::string description = "Stake and earn";
    std::string link = "https://halvern.test/stake";
    std::string image = "data:image/png;base64,AAAA";
};

// name, description, link, image (link before image).
inline std::string BannerMessage(const bannerS& b)
{
    return b.name + b.description + b.link + b.image;
}

inline std::string BannerJson(const bannerS& b, const std::string& signature)
{
    return "{\"name\":" + JsonQuote(b.name) + ",\"description\":" + JsonQuote(b.description)
        + ",\"link\":" + JsonQuote(b.link) + ",\"image\":" + JsonQuote(b.image)
        + ",\"signature\":" + JsonQuote(signature) + "}";
}

inline std::string Joined(const std::vector<std::string>& items)
{
    std::string list;
    for (const std::string& item : items)
        list += (list.empty() ? "" : ",") + item;
    return list;
}

inline std::string EventListBody(const std::vector<std::string>& events)
{
    return "{\"errorCode\":null,\"responseBody\":[" + Joined(events) + "]}";
}

inline std::string BannerListBody(const std::vector<std::string>& banners, const std::string& listSignature)
{
    return "{\"errorCode\":null,\"responseBody\":{\"signature\":" + JsonQuote(listSignature)
        + ",\"banners\":[" + Joined(banners) + "]}}";
}

inline std::vector<char> Chars(const std::string& text)
{
    return { text.begin(), text.end() };
}

} // namespace ktest
