#pragma once

class QString;
class QWidget;

namespace hmi {
namespace gui {

// Adding probes and scans to an open file's lists, new or copied from one
// the file has, through a choice dialog, and deleting them after a question.
// An addition is refused with a warning when the list is full or the file's
// product or recorded data forbid it; it is one transaction, validated
// before the call returns, so that a returned key names an element that
// exists. A file id or key that names nothing is logged and refused.
// Interface thread only; the lock is not held while a box is shown.

// True when the element was removed. The last element is never removed.
bool deleteProbe(QWidget *parent, const QString &fileId, const QString &probeKey);
bool deleteScan(QWidget *parent, const QString &fileId, const QString &scanKey);
// The new element's key; empty when refused or cancelled.
QString addProbe(QWidget *parent, const QString &fileId);
QString addScan(QWidget *parent, const QString &fileId);

} // namespace gui
} // namespace hmi
