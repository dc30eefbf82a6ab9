// Reading a 256-bit integer from outside text (explorer and node replies, user input).
#include <tamberlib/uint256_t.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const uint256_t value(text);
    // The 128-bit reader follows the same rules modulo 2^128.
    if (Unsigned128(text) != value.lower())
        std::abort();
    // The decimal and hexadecimal texts read back as the same value.
    if (uint256_t(value.str()) != value || uint256_t("0x" + value.str(16)) != value)
        std::abort();
    if (Unsigned128(value.lower().str()) != value.lower())
        std::abort();
    return 0;
}
