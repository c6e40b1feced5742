#pragma once

#include "param/values/typedpointleaf.h" // base template
#include "param/values/valueleaf.h"      // the ValueLeaf template

namespace hmi {
namespace param {

struct Vector2DKind;
struct Vector3DKind;

// A point of the plane within the finite doubles, tested exactly; editors
// get its limits as traits.
template <>
class ValueLeaf<Vector2DKind> : public TypedLeaf<Point2D, ValueLeaf<Vector2DKind>>
{
public:
    static constexpr bool limitsEnforced = true;
    static constexpr char pointTypeName[] = "Point2D";

    using TypedLeaf::TypedLeaf;
};

// A point of space; its limits are not enforced, every point is accepted.
template <>
class ValueLeaf<Vector3DKind> : public TypedLeaf<Point3D, ValueLeaf<Vector3DKind>>
{
public:
    static constexpr bool limitsEnforced = false;
    static constexpr char pointTypeName[] = "Point3D";

    using TypedLeaf::TypedLeaf;
};

} // namespace param
} // namespace hmi
