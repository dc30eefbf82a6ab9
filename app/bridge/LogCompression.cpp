/*
 * Compresses a byte array into one gzip stream in memory, calling deflate with Z_FINISH until it
 * reports the end and gathering the output in 8 KiB chunks.
 */
#include "bridge/LogCompression.h"

#include <zlib.h>

QByteArray gzipCompress(const QByteArray& input)
{
    QByteArray output;
    if (input.isEmpty())
        return output;
    z_stream stream{};
    // 15 window bits plus 16: the gzip wrapper.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return output;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    char chunk[8192];
    int result = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = deflate(&stream, Z_FINISH);
        if (result == Z_STREAM_ERROR)
            break;
        output.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
    } while (result == Z_OK || (result == Z_BUF_ERROR && stream.avail_out == 0));
    deflateEnd(&stream);
    // Anything but Z_STREAM_END means the stream is incomplete, so the partial output is thrown
    // away and the caller gets an empty array.
    if (result != Z_STREAM_END)
        output.clear();
    return output;
}
