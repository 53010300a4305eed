/*
 * Judges a field's text with small synchronous checks: perform reads the text, settles on a
 * FilterEnum code and hands it to complete, which stores it and tells the listeners. getReason
 * then supplies the message to show, and only EmailFilter among the classes here looks at the code
 * for that. The field's text is not kept between runs, so a filter can be performed again.
 */
#include "social/validation/Filters.h"

#include "base/Text.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/validation/IFilterable.h"

namespace zanderly::social {
namespace {

constexpr std::string_view kLocalSpecials = "`!#$%&'*+,-./=?^_{|}~";

bool isAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

// The result is stored before the dispatch because listeners, such as
// Validator::onFilterCompleted, read it back through getResult.
void Filter::complete(int result) {
    _result = result;
    _onCompleted.dispatch(*this);
}

void Filter::dispose() {
    if (std::exchange(_disposed, true))
        return;
    _onCompleted.removeAll();
}

void EmptyFilter::perform(IFilterable& field) {
    complete(field.getText().empty() ? FilterEnum::FAIL : FilterEnum::OK);
}

std::string EmptyFilter::getReason(int) const {
    return G::cnt->getLockit(TextIds::PLEASE_FILL_IN);
}

void LengthFilter::perform(IFilterable& field) {
    const std::size_t length = text::utf16Length(field.getText());
    // With a minimum of 4, lengths 1 to 3 fail while 0 and 4 pass. Lengths count UTF-16 units, so
    // a character outside the basic plane counts as two.
    complete(length > 0 && length < _minimum ? FilterEnum::FAIL : FilterEnum::OK);
}

std::string LengthFilter::getReason(int) const {
    return link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::TOO_SHORT),
                                                   {static_cast<double>(_minimum)});
}

CompareFilter::CompareFilter(IFilterable& other) : _other(other) {}

void CompareFilter::perform(IFilterable& field) {
    const Ref<IFilterable> other = _other.lock();
    // Two empty fields match, but a field that no longer exists counts as a difference.
    complete(other && other->getText() == field.getText() ? FilterEnum::OK : FilterEnum::FAIL);
}

std::string CompareFilter::getReason(int) const {
    return G::cnt->getLockit(TextIds::PASSWORDS_DIFFER);
}

void MismatchFilter::perform(IFilterable& field) {
    complete(field.getText() == _text ? FilterEnum::FAIL : FilterEnum::OK);
}

void EmailFilter::perform(IFilterable& field) {
    complete(check(field.getText()));
}

int EmailFilter::check(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size() ||
        text.find('@', at + 1) != std::string_view::npos)
        return FilterEnum::BAD_FORMAT;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);

    for (const char c : local)
        if (!isAsciiAlnum(c) && kLocalSpecials.find(c) == std::string_view::npos)
            return FilterEnum::INVALID_CHAR;
    for (const char c : domain)
        if (!isAsciiAlnum(c) && c != '-' && c != '.')
            return FilterEnum::INVALID_CHAR;

    // Both parts hold at least one character here, because the first test refuses an "@" at either
    // end; front and back rely on that.
    if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos)
        return FilterEnum::BAD_CHAR_PLACEMENT;
    // Exactly one dot: an address on a sub-domain is refused.
    const std::size_t dot = domain.find('.');
    // The domain abc.de has its dot at 3 and passes; abc.de.fg has a second dot and yields
    // BAD_CHAR_PLACEMENT.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == domain.size() ||
        domain.find('.', dot + 1) != std::string_view::npos || domain.front() == '-' || domain.back() == '-')
        return FilterEnum::BAD_CHAR_PLACEMENT;
    return FilterEnum::OK;
}

std::string EmailFilter::getReason(int result) const {
    return G::cnt->getLockit(result == FilterEnum::BAD_FORMAT ? TextIds::EMAIL_FORMAT_HINT : TextIds::INVALID_EMAIL);
}

} // namespace zanderly::social
