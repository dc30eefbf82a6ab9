#pragma once
// One banner of the maker's signed banner list: what the program shows. The image is a data URL
// carrying a Base64 picture, passed through as the backend sent it.

#include <string>

struct bannerEntryS {
    std::string name;
    std::string description;
    std::string image;
    std::string link;
};
