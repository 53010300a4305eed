/*
 * Decodes any bytes as JSON and, unless a DecodeError refuses them, clones and encodes the value.
 */
#include "base/Json.h"

using namespace zanderly;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Value value;
    try {
        value = json::decode(asText({data, size}));
    } catch (const DecodeError&) {
        return 0;
    }
    json::encode(value.clone());
    return 0;
}
