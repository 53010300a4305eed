/*
 * Puts one text field on the display list when made and replaces its text with each info line;
 * other levels are ignored.
 */
#include "shell/logging/TextFieldLogger.h"

#include "platform/display/DisplayList.h"
#include "platform/display/TextField.h"

namespace zanderly::shell {

TextFieldLogger::TextFieldLogger() : _field(make<platform::TextField>()) {
    _field->setFormat({.size = 50, .color = 0xFFFFFF, .bold = true});
    _field->setBackground(0x000000);
    _field->setAutoSize(platform::TextAlign::Left);
    // Keeps the field from taking touches meant for what lies under it.
    _field->setPointerEnabled(false);
    platform::displayList().addChild(*_field);
}

void TextFieldLogger::log(LogLevel level, const std::string& line) {
    if (level == LogLevel::Info)
        _field->setText(line);
}

} // namespace zanderly::shell
