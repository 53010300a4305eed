#pragma once

namespace zanderly {

/// One benchmark for each popup that the game can open, by its name.
void registerPopupBenchmarks();
/// One benchmark for each book of the game, by its id; starts a game to learn them.
void registerBookBenchmarks();

} // namespace zanderly
