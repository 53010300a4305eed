#pragma once

#include <string_view>

/// What the account forms let the player type, in the range notation of an input field's restriction.
namespace zanderly::social::CharactersSet {

inline constexpr std::string_view TOKEN = "a-z 0-9 ?!";
/// The caret is escaped: unescaped, it would switch the rest of the set to forbidden characters.
inline constexpr std::string_view EMAIL = "a-z A-Z 0-9 .@!#$%&'*+-/=?\\^_`{|}~";
/// The blank and the letters of the Latin, Cyrillic, Chinese, Japanese, Korean and Arabic scripts.
inline constexpr std::string_view NAME = "s a-z A-Z \u0400-\u04FF \u00C0-\u00FF \u0100-\u017F \u0180-\u024F "
                                         "\u1E00-\u1EFB \u4E00-\u9FFF \u3400-\u4DFF \u3040-\u309F \u30A0-\u30FF "
                                         "\uAC00-\uD7A3 \u3130-\u318F \u1100-\u11FF \u0600-\u06FF \u0750-\u077F "
                                         "\u08A0-\u08FF";

} // namespace zanderly::social::CharactersSet
