#pragma once

#include "shell/PopupEnum.h"

namespace zanderly::ui {
namespace PopupEnum = shell::PopupEnum;
}
