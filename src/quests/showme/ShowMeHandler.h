#pragma once

#include "shell/events/ShowMeEvent.h"

namespace zanderly::quests {

/// Sends a further request from within the answer to one. Content can chain hints into a loop, so a request nested
/// too deep goes nowhere and is reported.
void sendNestedShowMe(const shell::ShowMeEvent& event);

/// A link in the chain that answers requests for a hint. Higher priorities are asked first, and the first handler that
/// shows something ends the chain.
class ShowMeHandler : public virtual Object {
public:
    explicit ShowMeHandler(std::int32_t priority = 0, shell::ShowMeKind kind = shell::ShowMeKind::INVALID);

    /// Has it hear a further kind of request.
    ShowMeHandler& addType(shell::ShowMeKind kind);
    /// Stops it listening, for good.
    void release() { endSubscriptions(); }

protected:
    void constructed() override;
    /// Answers whether it has shown something.
    virtual bool handleShow(const shell::ShowMeEvent& event);

private:
    void onShowMe(const shell::ShowMeEvent& event);

    std::int32_t _priority;
    std::vector<shell::ShowMeKind> _types;
};

} // namespace zanderly::quests
