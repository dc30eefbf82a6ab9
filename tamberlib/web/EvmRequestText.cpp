/*
 * Adds or removes one lowercase "0x"; "0x0x1" loses only its first prefix and "0X1" loses none.
 */
#include "web/EvmRequestText.h"

namespace tamber {

std::string WithoutHexPrefix(std::string_view text)
{
    if (text.size() >= 2 && text[0] == '0' && text[1] == 'x')
        text.remove_prefix(2);
    return std::string(text);
}

std::string WithHexPrefix(std::string_view text)
{
    return "0x" + WithoutHexPrefix(text);
}

} // namespace tamber
