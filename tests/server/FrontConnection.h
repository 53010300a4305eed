#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zanderly {

/// Far longer than any answer of the local server's front takes; an answer that has not come by then never comes.
inline constexpr std::chrono::milliseconds kLongestWait{20'000};

/// A connection to the local server's front, which sends bytes as they stand and reads what comes back.
class Connection {
public:
    /// A receiving buffer of that size, if one is given, makes a reader that soon takes up nothing more.
    explicit Connection(int port, int receiving = 0);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void send(std::string_view bytes) const;
    /// Everything until the server closes the connection, or what came within the time.
    std::string answer(std::chrono::milliseconds patience = kLongestWait) const;
    /// Reads everything until the server closes the connection, and keeps none of it.
    void drain() const;
    /// Reads up to so many bytes, waiting for the first of them as long as it takes; none once the server has closed
    /// the connection.
    std::string take(std::size_t most) const;
    /// Whether the server has ended the connection, answered or not.
    bool closedByServer() const;

private:
    int _socket;
};

std::string headOf(std::string_view answer);
/// 0 if it is no answer.
int statusOf(std::string_view answer);
std::string bodyOf(std::string_view answer);

using Millis = std::chrono::duration<double, std::milli>;

/// Times the player's device logging in by `login`, one login after another, as the game logs in at each start, while
/// `loaders` threads load the server. The timing begins once `loaded` has counted as many answers to the load, so that
/// it runs at full strength, and ends after 21 logins or 15 s. Every login must bring a session. Shortest first.
std::vector<Millis> timeLogins(int port, std::string_view login, const std::atomic<int>& loaded, std::size_t loaders);

} // namespace zanderly
