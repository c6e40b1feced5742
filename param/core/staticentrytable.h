#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace hmi {
namespace param {

// The built-in texts of a registry key: untranslated source texts of a node's
// display name and of its two further texts. Any of them may be empty.
struct StaticEntryRecord
{
    QByteArray nameText;
    QByteArray secondText;
    QByteArray thirdText;
};

using StaticEntryTable = QHash<QString, StaticEntryRecord>;

// The table of built-in texts by registry key, built on the first call.
const StaticEntryTable &staticEntryTable();

// The table, published before main; lookups read it only through this
// pointer and answer as for an empty table while it is null.
extern const StaticEntryTable *keyRegistry;

// The texts of the key's entry (case-sensitive key); empty for an unknown key.
QByteArray registeredNameText(const QString &key);
QByteArray registeredSecondText(const QString &key);
QByteArray registeredThirdText(const QString &key);

} // namespace param
} // namespace hmi
