#pragma once

namespace zanderly::platform {

/// The libraries that decode sounds and videos are loaded on their first use rather than with the program: they and
/// what they pull in are a third of its libraries, and loading them with it lengthened every start, also one that
/// never plays a sound. This begins that load on a thread of its own, so that it is done by the time the first sound
/// is decoded; a decoder that comes before then waits for it. Calling it again does nothing.
void preloadMediaLibraries();

} // namespace zanderly::platform
