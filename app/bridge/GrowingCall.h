#pragma once
// The grow-and-retry rule of the library's caller-owned arrays: call with the array's size as the
// count; after EC_WRONG_LENGTH (the library wrote the count it needs) resize the array to exactly
// that count, new entries zero, and call once more; that second answer is final. A count written
// back with success must fit the array (else EC_WRONG_DATA); on success the array is cut to it.

#include "types/KtInfo.h"

#include <cstdint>
#include <vector>

template <typename T, typename Count, typename Call>
uint16_t callGrowing(std::vector<T>& buffer, Call call)
{
    Count count = Count(buffer.size());
    uint16_t status = call(buffer.data(), &count);
    if (status == KtInfo::EC_WRONG_LENGTH) {
        buffer.resize(size_t(count));
        status = call(buffer.data(), &count);
    }
    if (status != KtInfo::EC_NO_ERROR)
        return status;
    if (size_t(count) > buffer.size())
        return KtInfo::EC_WRONG_DATA;
    buffer.resize(size_t(count));
    return status;
}
