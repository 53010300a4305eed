#pragma once

#include "gui/ToolkitContent.h"

namespace zanderly::app {

/// The toolkit's texts and the pictures of properties, as the content installed at the time has them.
class ContentForToolkit final : public gui::ToolkitContent {
public:
    std::string text(int number) const override;
    std::string propertyPicture(std::string_view property) const override;
};

} // namespace zanderly::app
