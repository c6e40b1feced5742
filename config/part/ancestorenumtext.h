#pragma once

class QString;

namespace hmi {
namespace param {
class Param;
} // namespace param
} // namespace hmi

// The label of a bevel's member: the translated format with its first place
// marker filled with the translated name of the bevel's side, read from the
// bevel's "position" member. A member without a bevel throws HException
// MissingElement from parentOrThrow.
QString ancestorEnumText(const hmi::param::Param &member, const QString &format);
