#include "sandbox/server/Mailbox.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace zanderly::sandbox {
namespace {

constexpr std::string_view kFolder = "mail";
constexpr std::string_view kEnding = ".txt";

struct Mail {
    std::uint64_t number;
    std::string name;
    /// What the name says after the number: "register", "secret_reset".
    std::string purpose;
};

/// Eight digits sort as they count, far beyond what a server ever mails.
std::string nameOf(std::uint64_t number, std::string_view purpose) {
    return text::format("{:08}-{}{}", number, purpose, kEnding);
}

/// The mail of that file, "00000012-register.txt"; nothing for a file that is no mail, such as one being written.
/// Older servers wrote four digits and more.
std::optional<Mail> mailOf(std::string name) {
    std::uint64_t number = 0;
    const char* const last = name.data() + name.size();
    const auto [end, error] = std::from_chars(name.data(), last, number);
    if (error != std::errc() || end == last || *end != '-' || !name.ends_with(kEnding))
        return std::nullopt;
    const std::size_t from = static_cast<std::size_t>(end - name.data()) + 1;
    std::string purpose = name.substr(from, name.size() - from - kEnding.size());
    return Mail{.number = number, .name = std::move(name), .purpose = std::move(purpose)};
}

/// Oldest first.
std::vector<Mail> mailsIn(const platform::Folder& server) {
    std::vector<Mail> mails;
    for (std::string& name : server.list(kFolder))
        if (std::optional<Mail> mail = mailOf(std::move(name)))
            mails.push_back(std::move(*mail));
    std::ranges::stable_sort(mails, {}, &Mail::number);
    return mails;
}

} // namespace

Mailbox::Mailbox(platform::Folder server) : _server(std::move(server)) {
    const std::vector<Mail> mails = mailsIn(_server);
    _next = mails.empty() ? 1 : mails.back().number + 1;
    _held = mails.size();
    if (mails.size() > kKept ||
        std::ranges::any_of(mails, [](const Mail& mail) { return mail.name != nameOf(mail.number, mail.purpose); }))
        _tidying = std::thread([this] { tidy(); });
}

Mailbox::~Mailbox() {
    _stopping = true;
    if (_tidying.joinable())
        _tidying.join();
}

std::string Mailbox::write(std::string_view purpose, std::string_view body) {
    std::string name;
    {
        const std::lock_guard lock(_numbering);
        name = text::format("{}/{}", kFolder, nameOf(_next++, purpose));
    }
    _server.writeText(name, body);
    ++_held;
    return name;
}

void Mailbox::forgetRemoved(std::size_t removed) {
    std::size_t held = _held;
    while (!_held.compare_exchange_weak(held, held > removed ? held - removed : 0)) {
    }
}

void Mailbox::tidy() {
    const std::lock_guard lock(_pruning);
    const std::vector<Mail> mails = mailsIn(_server);
    const std::size_t surplus = mails.size() > kKept ? mails.size() - kKept : 0;
    std::size_t removed = 0;
    for (std::size_t index = 0; index < mails.size() && !_stopping; ++index) {
        const Mail& mail = mails[index];
        const std::string name = nameOf(mail.number, mail.purpose);
        try {
            if (index < surplus)
                removed += _server.remove(text::format("{}/{}", kFolder, mail.name)) ? 1 : 0;
            else if (name != mail.name)
                // Older servers wrote fewer digits, which sort as they count only up to their width.
                _server.move(text::format("{}/{}", kFolder, mail.name), text::format("{}/{}", kFolder, name));
        } catch (const platform::FileError&) { // NOLINT(bugprone-empty-catch): the next prune tries it again
        }
    }
    forgetRemoved(removed);
}

void Mailbox::prune() {
    if (_held <= kKept)
        return;
    const std::unique_lock lock(_pruning, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    const std::vector<Mail> mails = mailsIn(_server);
    const std::size_t surplus = mails.size() > kKept ? mails.size() - kKept : 0;
    std::size_t removed = 0;
    for (std::size_t index = 0; index < surplus; ++index) {
        try {
            removed += _server.remove(text::format("{}/{}", kFolder, mails[index].name)) ? 1 : 0;
        } catch (const platform::FileError&) { // NOLINT(bugprone-empty-catch): the next prune tries it again
        }
    }
    forgetRemoved(removed);
}

} // namespace zanderly::sandbox
