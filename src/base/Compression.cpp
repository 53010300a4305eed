/*
 * Packs and unpacks whole buffers with zlib. Both directions start from the same prepared stream,
 * and a guard releases zlib's state on every way out, exceptions included.
 */
#include "base/Compression.h"

#include "base/ScopeGuard.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace zanderly::compression {
namespace {

constexpr std::size_t kChunk = 64 << 10;
constexpr int kMemoryLevel = 8;

int windowBits(Format format) {
    return format == Format::Raw ? -MAX_WBITS : MAX_WBITS;
}

z_stream streamOver(ByteView bytes) {
    // Half the range leaves room for deflateBound, whose result is slightly larger than the input
    // and must fit the same type.
    if (bytes.size() > std::numeric_limits<uInt>::max() / 2)
        throw DecodeError("The data is too long for a deflate stream");
    // Zeroed allocator fields make zlib use its own allocator.
    z_stream stream{};
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    return stream;
}

} // namespace

Bytes deflate(ByteView bytes, Format format) {
    z_stream stream = streamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits(format), kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const ScopeGuard end([&stream] { deflateEnd(&stream); });

    // With room for the worst case, one call must finish the stream.
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (::deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("Deflating failed");
    packed.resize(stream.total_out);
    return packed;
}

Bytes inflate(ByteView bytes, Format format, std::size_t limit) {
    z_stream stream = streamOver(bytes);
    if (inflateInit2(&stream, windowBits(format)) != Z_OK)
        throw std::bad_alloc();
    const ScopeGuard end([&stream] { inflateEnd(&stream); });

    Bytes plain;
    // Each round adds a chunk and sets the output pointer anew, since resizing may move the
    // buffer. Input that ends early makes no progress in the next round, which zlib reports as an
    // error, so the loop cannot hang.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        plain.resize(stream.total_out + kChunk);
        stream.next_out = plain.data() + stream.total_out;
        stream.avail_out = kChunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw DecodeError("The deflate stream is damaged or cut short");
        if (stream.total_out > limit)
            throw DecodeError("The deflate stream unpacks to too much");
    }
    plain.resize(stream.total_out);
    return plain;
}

} // namespace zanderly::compression
