#pragma once

class QString;
class QStringList;

// The next free sequence number of files named exactly prefix + four or
// more digits + "." + extension in the folder (the prefix and extension of
// any case): one more than the largest such number; 1 when there is none.
int nextFileNumber(const QString &folder, const QString &prefix, const QString &extension);

// Moves the given items that the list holds to its front, once each, in the
// order of the items; the other entries keep their order.
void moveItemsToFront(QStringList &list, const QStringList &items);
