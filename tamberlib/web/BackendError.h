#pragma once
// The status word of a failure reply of the maker's backend (an integer "errorCode").

#include <cstdint>

namespace tamber {

uint16_t mapBackendError(int64_t errorCode);

} // namespace tamber
