#pragma once

#include "shell/Books.h"

namespace zanderly::ui {
using Request = shell::BookRequest;
using shell::BOOK_TARGET;
using shell::closeCurrentBook;
using shell::openBook;
} // namespace zanderly::ui
