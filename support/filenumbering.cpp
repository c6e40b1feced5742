#include "support/filenumbering.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

int nextFileNumber(const QString &folder, const QString &prefix, const QString &extension)
{
    // Any text, then the four-digit number at the end of the complete base name.
    const QString filter = prefix + QStringLiteral("*[0-9][0-9][0-9][0-9].") + extension;
    const QStringList entries = QDir(folder).entryList(QStringList(filter));
    const QString number =
        entries.isEmpty() ? QStringLiteral("0") : QFileInfo(entries.last()).completeBaseName().right(4);
    return number.toInt() + 1;
}

void moveItemsToFront(QStringList &list, const QStringList &items)
{
    for (int i = items.size() - 1; i >= 0; --i) {
        const QString &item = items.at(i);
        if (list.removeAll(item) > 0)
            list.prepend(item);
    }
}
