#pragma once

class QString;
class ReferenceAScanList;

// Where the commands that add reference A-scans put them: the list of an
// open file, which holds at most its maximum count.

// Under the caller's lock: the reference A-scan list of the open file of
// the id; null when no such file is open.
ReferenceAScanList *referenceAScanListOf(const QString &fileId);
// Under the caller's lock: true, after posting the limit message, when the
// list has no room for count more references.
bool refuseReferenceAScans(const ReferenceAScanList &list, int count = 1);
