#pragma once

#include "base/Bytes.h"
#include "platform/Service.h"

namespace zanderly::platform {

/// The only source of chance, so that a test can put a repeatable one in place.
class RandomSource : public Service<RandomSource> {
public:
    virtual ~RandomSource() = default;

    virtual double uniform() = 0;
    virtual Bytes strongBytes(std::size_t count) = 0;
};

/// A number in [0, 1), for looks and never for secrets.
inline double randomNumber() {
    return RandomSource::current().uniform();
}

/// Unpredictable bytes, for keys and credentials.
inline Bytes strongRandomBytes(std::size_t count) {
    return RandomSource::current().strongBytes(count);
}

} // namespace zanderly::platform
