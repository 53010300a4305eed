#pragma once

/// Answers the labels that objects' clips reach: with a sound, or by having the others in the object's macro join in.
namespace zanderly::views::AnimationEventHandler {

/// Listens on the present event bus, for as long as that lives.
void init();

} // namespace zanderly::views::AnimationEventHandler
