#pragma once

#include <QByteArray>
#include <QCache>
#include <QList>
#include <QSet>
#include <QString>

namespace hmi {
namespace param {

class Param;

// The private record of a node. The child cache holds heap cells so that
// evicting an entry never deletes a node; a cell holding null remembers a
// failed lookup.
class ParamPrivate
{
public:
    QList<Param *> children;
    Param *parent = nullptr;
    QString registryKey;
    QByteArray secondText;
    QByteArray thirdText;
    QByteArray nameText;
    QString derivedName;
    quint32 flags = 0;
    bool active = true;
    bool changed = false;
    bool beingDestroyed = false;
    bool suspended = false;
    QSet<Param *> observers;
    QSet<Param *> watched;
    QCache<QString, Param *> childCache{100};
    quint64 ownSignalTransaction = 0;
    quint64 upwardSignalTransaction = 0;
    quint64 stamp = 0;
    int editState = 0;
    int validationState = 0;
    quint64 lockingTransaction = 0;
};

} // namespace param
} // namespace hmi
