#pragma once

namespace zanderly::pack {

struct ContentSources;

/// Refuses content whose "hud_elements" lacks the row of one of the HUD's elements, which would hide that element for
/// good: every id of `HudElementIds::ALL` needs its row once the table is there.
void checkHudRows(const ContentSources& sources);

} // namespace zanderly::pack
