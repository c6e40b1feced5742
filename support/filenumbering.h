#pragma once

class QString;
class QStringList;

// The next free sequence number of files named prefix + ... + four digits
// + "." + extension in the folder: the number of the last such file in
// case-insensitive name order plus one; 1 when there is none.
int nextFileNumber(const QString &folder, const QString &prefix, const QString &extension);

// Moves the given items that the list holds to its front, once each, in the
// order of the items; the other entries keep their order.
void moveItemsToFront(QStringList &list, const QStringList &items);
