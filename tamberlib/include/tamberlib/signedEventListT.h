#pragma once
// The maker's signed event list, in reply order. Per event: its fields ("name", "description")
// and its theme elements whose signatures verified, each with the keys "qmlId", "baseTheme",
// "marginLeft", "marginRight", "marginTop", "marginBottom", "rotation" (decimal texts, "-" for
// negatives) and "image". An event is listed even when none of its elements verified.

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using signedEventFieldsT = std::unordered_map<std::string, std::string>;
using signedEventListT = std::vector<std::pair<signedEventFieldsT, std::vector<signedEventFieldsT>>>;
