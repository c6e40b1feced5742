#pragma once

class QDomElement;

// The upgrades of stored part sections of versions 1 to 4 to the current
// form, made step by step on a deep copy: the stored document never changes.
namespace partupgrade {

// The type texts older files gave their welds, and the newer ones they
// become.
extern const char *const kOlderSingleBevelWeld;
extern const char *const kOlderDoubleBevelWeld;
extern const char *const kOlderSquareGrooveWeld;

// A copy of the element upgraded from its stored version (1 when absent);
// an element of the current version or a newer one is copied unchanged.
QDomElement upgradedPartElement(const QDomElement &element);

} // namespace partupgrade
