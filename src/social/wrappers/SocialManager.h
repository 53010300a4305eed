#pragma once

#include "social/wrappers/Wrappers.h"

#include <utility>

namespace zanderly::social {

/// Joins the social networks to the game: a profile that becomes known links the player's account, and a share is
/// rewarded once in each cool-down.
class SocialManager : public virtual Object {
public:
    /// Made at the first initialisation with the world's managers and let go of with the registry
    /// (app/GameSetup.cpp). Empty outside.
    static const Ref<SocialManager>& current() { return _current; }
    static void setCurrent(Ref<SocialManager> value) { _current = std::move(value); }

    static constexpr int DEFAULT_PICTURE_SIZE = 200;

    /// Fires after each successful share, once its reward is settled.
    WrapperSignal onShare;
    /// Fires after a network's profile became known and was offered to the account.
    WrapperSignal onProfileReady;

    /// The social network of that type, or the first whose alias is that text.
    Ref<ISocialNetwork> getWrapper(std::string_view typeOrAlias) const;

protected:
    void constructed() override;

private:
    void profileReady(const std::string& type);
    void requestResult(const std::string& type, const SocialRequest& request);
    void reward();

    static inline Ref<SocialManager> _current;
};

} // namespace zanderly::social
