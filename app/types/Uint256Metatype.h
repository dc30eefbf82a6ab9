#pragma once
// The library's 256-bit unsigned integer as a Qt metatype named "uint256_t": it travels in
// QVariants and queued signals, and its less-than (the unsigned order of the values) is the
// metatype's ordering. The conversion to text is registered by the composition root.

#include <QMetaType>

// moc reads no further than it must: the 256-bit integer's C++20 library headers are beyond it.
#ifndef Q_MOC_RUN
#include <tamberlib/uint256_t.h>
#endif

Q_DECLARE_METATYPE(uint256_t)
