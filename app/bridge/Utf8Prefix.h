#pragma once
// The longest start of a UTF-8 text that fits a byte limit without splitting a character: the
// device keeps a wallet's name in a fixed number of bytes, and a name cut inside a character would
// no longer read back as text.

#include <QByteArray>

QByteArray utf8Prefix(const QByteArray& text, qsizetype maxBytes);
