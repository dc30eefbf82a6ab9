#pragma once
// The debug log's compression before it is sent: a gzip stream (deflate at level 9).

#include <QByteArray>

// The gzip stream of the bytes; empty for an empty input and when compression fails (never a
// cut stream).
QByteArray gzipCompress(const QByteArray& input);
