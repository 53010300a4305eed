/*
 * Fetches pages one at a time for subclasses that supply makeRequest() and isLast(), with _pending
 * blocking overlapping requests.
 */
#include "social/requests/PaginalRequest.h"

namespace zanderly::social {

void PaginalRequest::requestNext() {
    if (_pending || isLast())
        return;
    _pending = true;
    makeRequest();
}

void PaginalRequest::requestAll() {
    if (isLast())
        return;
    // Hooked before the request, so even a page that completes immediately continues the chain.
    onRequestComplete.addOnce(this, &PaginalRequest::requestAll);
    requestNext();
}

void PaginalRequest::requestComplete() {
    _pending = false;
    onRequestComplete.dispatch();
}

void PaginalRequest::requestFailed() {
    _pending = false;
    onRequestComplete.remove(this, &PaginalRequest::requestAll);
    onRequestFailed.dispatch();
}

} // namespace zanderly::social
