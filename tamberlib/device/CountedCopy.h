#pragma once
// Copying a list out to a caller that passes its capacity in the count.

#include <tamberlib/StatusWords.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace tamber {

// Null count: 0x6AF0. Otherwise the count becomes the list's size; a smaller capacity gives 0x6700
// with nothing copied, a null out 0x6AF0, else the entries are copied and the answer is 0x9000.
// A list longer than the count can say never fits.
template <typename Out, typename Entry>
uint16_t CopyCounted(const std::vector<Entry>& list, Out* out, uint16_t* count)
{
    if (!count)
        return EC_WRONG_PARAMETER_VALUE;
    const uint16_t capacity = *count;
    if (list.size() > std::numeric_limits<uint16_t>::max()) {
        *count = std::numeric_limits<uint16_t>::max();
        return EC_WRONG_LENGTH;
    }
    *count = uint16_t(list.size());
    if (capacity < list.size())
        return EC_WRONG_LENGTH;
    if (!out)
        return EC_WRONG_PARAMETER_VALUE;
    std::transform(list.begin(), list.end(), out, [](const Entry& e) { return Out(e); });
    return EC_NO_ERROR;
}

} // namespace tamber
