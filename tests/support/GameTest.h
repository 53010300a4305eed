#pragma once

#include "link/Content.h"
#include "shell/G.h"
#include "support/RendererTest.h"

namespace zanderly {

class RecordingScreens;

/// The fixture for the game's parts without a server: the registry with its services, the layers on a renderer, a
/// scripted device, and `G::enterFrame` following the frames. A content error that the test did not take with
/// `takeContentErrors` fails it.
class GameTest : public RendererTest {
public:
    /// Installs tables written as JSON: `{"masks": [{"id": "a", "value": [[3]]}]}`.
    void setTables(std::string_view json);
    std::vector<std::string> takeContentErrors() { return std::exchange(_contentErrors, {}); }
    /// Puts a recording in place of the screens, for a part that only asks them for something: a popup, a tip, a
    /// meter of the HUD. Neither the HUD nor the popup manager is built.
    static RecordingScreens& recordScreens();

    const Ref<ScriptedExtension> deviceExtension;

protected:
    explicit GameTest(PlatformOptions options = {});
    ~GameTest() override;

private:
    std::vector<std::string> _contentErrors;
};

} // namespace zanderly
