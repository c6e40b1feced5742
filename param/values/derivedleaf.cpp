#include "param/values/derivedleaf.h"

namespace hmi {
namespace param {

DerivedStringLeaf::~DerivedStringLeaf() = default;
DerivedPhiLeaf::~DerivedPhiLeaf() = default;
ComputedLeafDeltaSource::~ComputedLeafDeltaSource() = default;

} // namespace param
} // namespace hmi
