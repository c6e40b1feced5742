#pragma once

// Forward declarations of the parameter tree that every layer needs.

namespace hmi {
namespace param {

class CoordinateFrame;
template <typename E>
class EnumLeaf;
class Leaf;
class Param;
class ParamException;
class ParamFactory;
class ParamLocker;
class ParamPrivate;
class XmlSnapshot;
struct FrameChain;

} // namespace param
} // namespace hmi
