#pragma once

#include "script/uris/ProgressDescriptor.h"
#include "script/uris/UriPath.h"

#include <unordered_set>

namespace zanderly::script {

class ExecutionContext;
class ITarget;

/// Progress that follows the URI tree: it advances with the notifications at or below its path, and counts the
/// persistent targets there. `G::uris` holds it from its making until `destroy`.
class Listener : public ProgressDescriptor {
public:
    static constexpr std::int32_t PRIORITY_REQUIREMENT = 1;
    static constexpr std::int32_t PRIORITY_BANTER = 2;

    explicit Listener(std::string id, Uri uri = {}, std::int32_t progress = 0, std::int32_t required = 1,
                      bool skippable = true);

    const std::string& getId() const { return _id; }
    const Uri& getUri() const { return _uri; }
    /// The registration does not move.
    Listener& setUri(Uri uri);

    /// How many of the targets that persist at its path it counts now.
    std::size_t persistingCount() const { return _cache.size(); }

    /// Whether something from that target counts. The context is that of the running script, if any.
    virtual bool accepts(ITarget& target, const Ref<ExecutionContext>& context);
    /// Higher ones are advanced first.
    virtual std::int32_t getPriority() const { return 0; }

protected:
    void registerProgress() override;
    void unregisterProgress() override;

private:
    friend class Uris;

    void cache(ITarget& target);
    void uncache(ITarget& target);

    std::string _id;
    Uri _uri;
    /// The persistent targets that it counts.
    std::unordered_set<Ref<ITarget>> _cache;
};

} // namespace zanderly::script
