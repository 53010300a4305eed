#pragma once

#include "sandbox/pack/paint/Formula.h"

namespace zanderly::pack {

/// Copies of a placement in a row or around the origin.
std::vector<Matrix> repeated(const Node& repeat, const Matrix& first, const Formula& outer);

/// Copies at random places around a placement, the farthest first. The same recipe gives the same places.
std::vector<Matrix> scattered(const Node& scatter, const Matrix& first, const Formula& outer);

/// Copies on a lattice of map tiles, each a little astray and perhaps mirrored, the farthest first.
std::vector<Matrix> planted(const Node& lattice);

} // namespace zanderly::pack
