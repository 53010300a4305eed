#pragma once

#include "platform/ExtensionHost.h"

#include <optional>

namespace zanderly::sandbox {

/// Stands in for the social network's SDK. It signs in as one of the accounts that the local server's network knows,
/// after asking, and remembers that across starts; it lists sixty friends who do not play yet, page by page, with
/// pictures that the local server serves; and it asks whether to go through with each share, game request and app
/// invitation. Every answer comes in a later turn.
class StandInNetwork : public platform::NativeExtension {
public:
    static constexpr std::string_view kFileName = "network.json";
    static constexpr int kInvitableFriends = 60;
    static constexpr std::string_view kUserId = "net-7";

    /// Where `withBoxes`, the system's dialog box asks.
    static Ref<StandInNetwork> install(bool withBoxes);

    explicit StandInNetwork(bool withBoxes) : _withBoxes(withBoxes) {}

    /// How a question is answered where no box asks.
    enum class Answer { Yes, No, Fail };

    Value call(std::string_view function, Value arguments) override;

    bool isLoggedIn() const;

    Answer unattended = Answer::Yes;
    int invitableFriends = kInvitableFriends;
    /// The recipients of each game request that was sent.
    std::vector<std::vector<std::string>> gameRequests;

private:
    void login(const Value& permissions);
    void logout();
    void dialog(std::string_view function, const Value& parameters);
    void graph(const Value& arguments);
    std::string friendsPage(const Value& parameters) const;
    /// Answers "no" with false, and a failure with nothing.
    void ask(const std::string& question, const std::string& yes, std::function<void(std::optional<bool>)> answered);
    void keep(const Value& stored) const;
    Value stored() const;
    /// Where the local server serves the web's pictures.
    static std::string webRoot();

    bool _withBoxes;
    bool _initialized = false;
};

} // namespace zanderly::sandbox
