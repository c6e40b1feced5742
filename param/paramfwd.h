#pragma once

// Forward declarations of the parameter tree that every layer needs.

namespace hmi {
namespace param {

class Leaf;
class Param;
class ParamException;
class ParamFactory;
class ParamLocker;
class ParamPrivate;
class XmlSnapshot;

} // namespace param
} // namespace hmi
