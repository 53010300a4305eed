#pragma once

#include "ui/accounts/EditablePropertyContainer.h"

#include <string_view>

/// The fields that several account forms share, and their limits.
namespace zanderly::ui::FormFields {

inline constexpr int EMAIL_LENGTH = 50;
inline constexpr int NAME_LENGTH = 25;
inline constexpr int PASSWORD_LENGTH = 15;
inline constexpr int TOKEN_LENGTH = 8;
inline constexpr std::size_t NAME_MINIMUM = 4;
inline constexpr std::size_t PASSWORD_MINIMUM = 6;

/// Limits the field to a set of characters and a length.
void limit(EditablePropertyContainer& field, std::string_view characters, int length);
/// Limits the field to a masked password.
void mask(EditablePropertyContainer& field);

} // namespace zanderly::ui::FormFields
