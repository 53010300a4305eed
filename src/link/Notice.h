#pragma once

#include <functional>
#include <string>

namespace zanderly::link {

/// The text numbers of a notice.
struct NoticeTexts {
    int title;
    int message;
    int button;
};

/// Shows a native dialog with one button, which comes back until that button is chosen. `dismissed`, if given, hears
/// each time it is cancelled before it comes back.
void showNotice(std::string title, std::string message, std::string button, std::function<void()> chosen,
                std::function<void()> dismissed = nullptr);
void showNotice(const NoticeTexts& texts, std::function<void()> chosen);

} // namespace zanderly::link
