#pragma once
// The library's 256-bit unsigned integer as a Qt metatype named "uint256_t": it travels in
// QVariants and queued signals, and its less-than (the unsigned order of the values) is the
// metatype's ordering. The conversion to text is registered by the composition root.

// Qt's headers come first: moc cannot read <compare> (pulled in by uint256_t.h) unless they have
// been seen.
#include <QMetaType>

#include <tamberlib/uint256_t.h>

Q_DECLARE_METATYPE(uint256_t)
