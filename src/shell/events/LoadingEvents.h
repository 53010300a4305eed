#pragma once

#include "base/EventDispatcher.h"
#include "base/Value.h"

namespace zanderly::shell {

/// How the asset pack is coming along. Progress carries the record {size, percent, transfer}.
class AssetsDownloadEvent : public Event {
public:
    static constexpr std::string_view ASSETS_PROGRESS = "ADE.progress";
    static constexpr std::string_view ASSETS_DOWNLOADED = "ADE.downloaded";

    explicit AssetsDownloadEvent(std::string_view type, Value data = nullptr) : Event(type), _data(std::move(data)) {}

    const Value& getData() const { return _data; }

private:
    Value _data;
};

/// The intro has ended, was skipped, or is not played at all.
class IntroEvent : public Event {
public:
    static constexpr std::string_view INTRO_FINISHED = "IE.finished";

    using Event::Event;
};

} // namespace zanderly::shell
