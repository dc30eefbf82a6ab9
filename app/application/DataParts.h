#pragma once
// Writes a payload as data parts (the format KtQRBackupProcessor reads): pieces of 256 bytes, each
// drawn as a QR image into a cache, for codes shown on screen or printed; or the whole payload in
// one part, for a file.

#include "application/KtImageProviders.h"

#include <QByteArray>

namespace data_parts {

// Kinds of part sets.
inline constexpr quint32 kDeviceBackup = 1;
inline constexpr quint32 kDeviceData = 2;
inline constexpr int kPieceBytes = 256;

// Empties the cache, then stores the QR image of part i + 1 under the decimal text of i (black
// modules on transparent), holding the cache's lock throughout. The number of parts made; 0 for
// an empty payload or when an image cannot be made (the cache may then hold the first images).
int writeQrParts(const QByteArray &payload, quint32 kind, ImageCache &cache);
// The whole payload as one part; empty for an empty payload.
QByteArray filePart(const QByteArray &payload, quint32 kind);

} // namespace data_parts
