#pragma once

namespace zanderly {

/// Tells the C allocator to keep freed small blocks for reuse, and to hand large ones back at once. Decoding content
/// makes and frees megabytes of small blocks, and returning them each time costs more than the decoding; a decoded
/// picture, kept among them, would leave its pages resident long after its upload. Small blocks are joined with their
/// free neighbours as they are freed rather than all at once when a large block is asked for: a decoded document frees
/// a hundred thousand of them, and joining those in one sweep cost more than the decoding. All threads share two
/// arenas: the workers, the connections and the renderer's threads allocate little, and an arena for each would keep
/// its own freed pages apart. Every program calls this first.
void tuneAllocator();

/// Hands the system every free page that the allocator keeps, which the tuning above would hold on to, and the buffers
/// that a large JSON document left to the parser kept for the next: a loading frees tens of megabytes that play does
/// not ask for again soon. Takes a few milliseconds.
void releaseFreedMemory();

} // namespace zanderly
