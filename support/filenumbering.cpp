#include "support/filenumbering.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <limits>

int nextFileNumber(const QString &folder, const QString &prefix, const QString &extension)
{
    const QRegularExpression name(QStringLiteral("^%1([0-9]{4,})\\.%2$")
                                      .arg(QRegularExpression::escape(prefix), QRegularExpression::escape(extension)),
                                  QRegularExpression::CaseInsensitiveOption);
    // The prefix is no wildcard pattern: only the extension filters here.
    const QStringList entries = QDir(folder).entryList(QStringList(QStringLiteral("*.") + extension), QDir::Files);
    qulonglong largest = 0;
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = name.match(entry);
        if (!match.hasMatch())
            continue;
        // Digits past what an int holds cannot be followed; they count as
        // the largest number, so that nothing named after it repeats.
        bool fits = false;
        const qulonglong number = match.capturedRef(1).toULongLong(&fits);
        largest = std::max(largest, fits ? number : qulonglong(std::numeric_limits<int>::max() - 1));
    }
    return int(std::min<qulonglong>(largest, std::numeric_limits<int>::max() - 1)) + 1;
}

void moveItemsToFront(QStringList &list, const QStringList &items)
{
    for (int i = items.size() - 1; i >= 0; --i) {
        const QString &item = items.at(i);
        if (list.removeAll(item) > 0)
            list.prepend(item);
    }
}
