#pragma once

#include "shell/ShellContent.h"

namespace zanderly::app {

/// The texts, the pictures of properties, the rows and the parameters that the toolkit and the shell read, as the
/// content installed at the time has them.
class ContentForToolkit final : public shell::ShellContent {
public:
    std::string text(int number) const override;
    std::string propertyPicture(std::string_view property) const override;
    Value row(std::string_view table, std::string_view id,
              std::initializer_list<std::string_view> optional) const override;
    Value parameter(std::string_view name) const override;
};

} // namespace zanderly::app
