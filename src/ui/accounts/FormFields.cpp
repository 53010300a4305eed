/*
 * Puts limits on what can be typed into a field, apart from the validators that judge the text
 * afterwards.
 */
#include "ui/accounts/FormFields.h"

#include "gui/text/GUIInputTextField.h"

namespace zanderly::ui::FormFields {

void limit(EditablePropertyContainer& field, std::string_view characters, int length) {
    field.input->setMaxChars(length);
    // An empty set leaves the characters unrestricted, as for the account's address.
    if (!characters.empty())
        field.input->restrict(characters);
}

void mask(EditablePropertyContainer& field) {
    field.input->setMaxChars(PASSWORD_LENGTH);
    field.input->displayAsPassword(true);
}

} // namespace zanderly::ui::FormFields
