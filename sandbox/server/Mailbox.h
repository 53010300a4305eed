#pragma once

#include "platform/Folder.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace zanderly::sandbox {

/// The folder of the mails that the server sends, which keeps the newest few: a player reads the latest, and a
/// program that asks for mail after mail must not make the folder, or the work of adding to it, grow without end.
class Mailbox {
public:
    /// How many of the newest mails are kept.
    static constexpr std::size_t kKept = 200;

    /// Takes up a folder as an older server left it: its newest mails are kept, and the others removed meanwhile, so
    /// that a server whose folder has grown large starts at once.
    explicit Mailbox(platform::Folder server);
    ~Mailbox();
    Mailbox(const Mailbox&) = delete;
    Mailbox& operator=(const Mailbox&) = delete;

    /// Writes a mail, named by its number, one above that of every mail before it, and by its purpose; gives the
    /// name within the server's folder.
    std::string write(std::string_view purpose, std::string_view body);
    /// Removes the oldest mails past the bound. Meant to be called outside the server's lock: only it lists the
    /// folder, and it waits for nothing: while another prune runs, that one does the work.
    void prune();

private:
    void tidy();
    /// Counts the mails removed out of those held, however many more were written meanwhile.
    void forgetRemoved(std::size_t removed);

    platform::Folder _server;
    std::mutex _numbering;
    std::uint64_t _next = 1;
    /// The mails in the folder, as far as this server has written and removed them.
    std::atomic<std::size_t> _held = 0;
    std::mutex _pruning;
    std::atomic<bool> _stopping = false;
    /// Brings the folder that the server found to its bound, and to today's names.
    std::thread _tidying;
};

} // namespace zanderly::sandbox
