#pragma once
// The maker's banner list: the banners whose own signatures verified, in reply order, and the
// digest of the whole list (64 upper-case hexadecimal digits) when the list's signature verified,
// else empty.

#include <tamberlib/bannerEntryS.h>

#include <string>
#include <vector>

struct bannersInfoS {
    std::vector<bannerEntryS> banners;
    std::string bundleId;
};
