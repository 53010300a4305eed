#include "base/Amf3.h"

#include <cstdlib>

using namespace zanderly;

// Whatever is accepted must come back the same after being written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes written;
    try {
        written = amf3::encode(amf3::decode({data, size}));
    } catch (const DecodeError&) {
        return 0;
    }
    if (amf3::encode(amf3::decode(written)) != written)
        std::abort();
    return 0;
}
