#pragma once

#include <cstdint>

namespace zanderly::amf3 {

/// The byte that every value begins with.
enum class Marker : std::uint8_t {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

inline constexpr std::int32_t kSmallestInteger = -(1 << 28);
inline constexpr std::int32_t kLargestInteger = (1 << 28) - 1;

// The low bits of an object's header.
inline constexpr std::uint32_t kInlineValue = 1;
inline constexpr std::uint32_t kInlineTraits = 2;
inline constexpr std::uint32_t kExternalizable = 4;
inline constexpr std::uint32_t kDynamic = 8;

} // namespace zanderly::amf3
