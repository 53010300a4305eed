#pragma once

namespace zanderly {

/// A port on the loopback that nothing listens on now, for a server that must come back on the same one; throws if
/// the machine has none.
int freePort();

} // namespace zanderly
