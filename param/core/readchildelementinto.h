#pragma once

namespace hmi {
namespace param {

class Param;
class ParamList;
class XmlSnapshot;

// Reads a stored document into an existing element of the list, whatever
// its root element is called (a probe file into the probe the user chose).
// The list may re-type or re-create the element as the document asks; the
// element that was read is returned. Throws HException code 3 when the
// document holds no element, and passes on the list's read errors. The
// caller holds the lock; the snapshot is not changed.
Param *readChildElementInto(ParamList *list, const XmlSnapshot &snapshot, Param *element);

} // namespace param
} // namespace hmi
