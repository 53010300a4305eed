#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::vexlin {
class BatchedLoader;
}

namespace zanderly::app {

/// Reads the files that describe all textures, clips, fonts and interface pictures, and hands them to their managers.
/// It starts when it is made.
class EngineLibraries : public virtual Object {
public:
    Signal<> installed;
    /// With the reason. Nothing can be drawn without these files.
    Signal<const std::string&> failed;

    /// Adds the interface's scales and memory needs to those of the world's textures.
    static void mergeStats(const Value& stats, const Value& guiStats);

private:
    void constructed() override;
    void handleLoaded();
    void install();
    Value takeJson(std::string_view name) const;
    Value takeAmf(std::string_view name) const;

    Ref<vexlin::BatchedLoader> _batch;
};

} // namespace zanderly::app
