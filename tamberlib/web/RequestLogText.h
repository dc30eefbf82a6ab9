#pragma once
// Texts of the request log lines.

#include <string>
#include <string_view>
#include <vector>

namespace tamber {

// A copy of the data with every byte outside 32..126 replaced by '.', so a line stays one line.
std::string PrintableLogText(std::string_view data);

// The URL with API keys replaced by asterisks: the value of every "apikey" query parameter
// (any letter case) and every occurrence of one of the given secrets.
std::string MaskUrlSecrets(std::string_view url, const std::vector<std::string>& secrets);

} // namespace tamber
