#pragma once

namespace zanderly {

/// Tells the C allocator to keep freed memory for reuse. Decoding content makes and frees megabytes of small blocks,
/// and handing them back to the system each time costs more than the decoding. Every program calls this first.
void tuneAllocator();

} // namespace zanderly
