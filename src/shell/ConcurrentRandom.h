#pragma once

#include <cstdint>

namespace zanderly::shell {

/// The seeded generator of every draw that the server repeats. Its steps are fixed to the bit, and a draw added or left
/// out shifts all later ones against the server's. The sequence lives as long as the registry: a draw outside it
/// throws.
class ConcurrentRandom {
public:
    ConcurrentRandom() = delete;

    /// Lets a caller with a seed of its own draw without moving the shared sequence, which returns with the scope.
    class [[nodiscard]] OwnStream {
    public:
        explicit OwnStream(std::int32_t own) : _shared(seed()) { setSeed(own); }
        OwnStream(const OwnStream&) = delete;
        OwnStream& operator=(const OwnStream&) = delete;
        ~OwnStream() { restoreSeed(_shared); }

    private:
        std::int32_t _shared;
    };

    /// Starts the sequence at seed 0.
    static void open();
    static void close();

    static std::int32_t seed();
    static void setSeed(std::int32_t seed);
    /// As `setSeed`, but does nothing once the sequence has closed: a stream that outlives it leaves nothing to
    /// restore.
    static void restoreSeed(std::int32_t seed) noexcept;
    /// Derives a stream for one item, usually from the hash of its id.
    static void modifySeed(std::uint32_t modifier);

    /// 0 to 32767.
    static int nextInt();
    /// 0 to 1, both included.
    static double nextFloat();
    /// `min` to `max`, but `max` + 1 once in 32768 draws: clamp it before using it as a position.
    static int nextIntRange(double min, double max);
};

} // namespace zanderly::shell
