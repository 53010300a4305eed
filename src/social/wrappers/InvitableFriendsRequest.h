#pragma once

#include "social/requests/PaginalRequest.h"

namespace zanderly::social {

/// The player's friends on the social network who do not play yet, page by page: rows of `id`, `name` and `picture`.
class InvitableFriendsRequest : public PaginalRequest {
public:
    bool isLast() const override { return _last; }

protected:
    void makeRequest() override;

private:
    void onPage(const Value& answer);

    bool _last = false;
};

} // namespace zanderly::social
