#pragma once

#include "base/Object.h"

namespace zanderly::gui {
class GUIUnicodeTextField;
}

namespace zanderly::platform {
class Animation;
}

namespace zanderly::shell {
class AssetsDownloadEvent;
}

namespace zanderly::views {

class Video;

/// The video that greets a new player, which two taps skip. Its end is announced as "IE.finished" on the event bus.
class Intro final : public virtual Object {
public:
    static constexpr std::string_view INTRO_FILE = "intro.mp4";

    /// Announces the end at once if there is nothing to show.
    void play();

private:
    void startVideo();
    void showDownloadProgress();
    void onDownloadProgress(const shell::AssetsDownloadEvent& event);
    void onTap();
    void finish();

    Ref<Video> _video;
    Ref<gui::GUIUnicodeTextField> _continueTextField;
    Ref<gui::GUIUnicodeTextField> _progressTextField;
    Ref<platform::Animation> _hidingContinueText;
};

} // namespace zanderly::views
