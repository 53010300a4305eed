#pragma once

#include "base/Value.h"
#include "platform/Clock.h"
#include "platform/display/Sprite.h"

#include <optional>

namespace zanderly::gui {
class StageTextField;
}

namespace zanderly::platform {
class Timer;
}

namespace zanderly::shell {
class AssetsDownloadEvent;
}

namespace zanderly::ui {

/// The look of a loading screen; on its own, just a picture.
class PlainLayout : public platform::Sprite {
public:
    explicit PlainLayout(Value config) : _config(std::move(config)) {}

    /// The loading screen may go.
    Signal<> destroyed;

    /// Nothing is waited for any more.
    virtual void onFinished() { destroyed.dispatch(); }

protected:
    void constructed() override;
    /// In the style and at the place that the settings give under that prefix.
    Ref<gui::StageTextField> addText(const std::string& prefix, Size box, std::string_view text);
    Point placeOf(const std::string& prefix) const;

private:
    Value _config;
};

/// A picture and one word, for the way to a friend's village and back.
class TextLoaderLayout : public PlainLayout {
public:
    using PlainLayout::PlainLayout;

protected:
    void constructed() override;
};

/// A bar that follows the download of the asset pack, then creeps on, and runs to its end once all is ready.
class FullLoaderLayout : public PlainLayout {
public:
    using PlainLayout::PlainLayout;

    void onFinished() override;

protected:
    void constructed() override;

private:
    void addProgressBar();
    void onAssetsProgress(const shell::AssetsDownloadEvent& event);
    void onAssetsDownloaded();
    void startSlowProgress();
    void tickEvery(int milliseconds);
    void onTimerEvent();
    void step();
    void setProgress(int progress);

    Ref<platform::DisplayObject> _meter;
    Ref<gui::StageTextField> _progressText;
    Ref<gui::StageTextField> _tipsText;
    Ref<platform::Timer> _timer;
    int _progress = 0;
    bool _finished = false;
    /// When the run to the end began, while it goes on, and the steps that it has made since.
    std::optional<platform::Millis> _runStartedAt;
    int _runSteps = 0;
};

} // namespace zanderly::ui
