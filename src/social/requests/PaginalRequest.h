#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <string>

namespace zanderly::social {

/// The base of a list that arrives page by page.
class PaginalRequest : public virtual Object {
public:
    static constexpr int DEFAULT_PAGE_REQUEST_SIZE = 50;

    Signal<> onRequestComplete;
    Signal<> onRequestFailed;

    /// The live list of all rows so far.
    const Value& getRequestData() const { return _cachedData; }
    virtual bool isLast() const { return true; }
    bool isPending() const { return _pending; }
    virtual int getLimit() const { return DEFAULT_PAGE_REQUEST_SIZE; }

    /// Does nothing while a page is pending, or after the last.
    void requestNext();
    /// Asks for one page after another, until the last has come or one has failed.
    void requestAll();

protected:
    /// Sends for the next page, and ends in `requestComplete` or `requestFailed`.
    virtual void makeRequest() {}
    void requestComplete();
    void requestFailed();

    const Value _cachedData = Value::list();
    std::string _nextPageToken;

private:
    bool _pending = false;
};

} // namespace zanderly::social
