/*
 * Connects action nodes with the functions installed under their keys. One table for the whole
 * process, guarded by its own mutex, holds the receivers, and a node looks its object name up
 * afresh at each question, so a receiver installed later also serves nodes that exist already.
 * trigger copies the receiver, finds the file's id under the parameter lock, and runs the copy
 * after both locks are released.
 */
#include "document/fileaction.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "param/catalogue/editflags.h"
#include "param/core/paramlocker.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct ReceiverTable
{
    QMutex mutex;
    QHash<QString, FileAction::Receiver> receivers;
};

ReceiverTable &receiverTable()
{
    static ReceiverTable table;
    return table;
}

FileAction::Receiver receiverOf(const QString &key)
{
    // The result is a copy, so the mutex is free before the caller uses it, and a receiver may
    // itself call setReceiver. An unknown key gives a receiver with an empty run function.
    ReceiverTable &table = receiverTable();
    QMutexLocker locker(&table.mutex);
    return table.receivers.value(key);
}

} // namespace

FileAction::FileAction(hmi::param::Param *parent, const QString &name)
    : Param(parent, name)
{
}

FileAction::~FileAction() = default;

void FileAction::setReceiver(const QString &key, const Receiver &receiver)
{
    ReceiverTable &table = receiverTable();
    QMutexLocker locker(&table.mutex);
    if (receiver.run)
        table.receivers.insert(key, receiver);
    else
        table.receivers.remove(key);
}

bool FileAction::hasReceiver() const
{
    return bool(receiverOf(objectName()).run);
}

QString FileAction::displayName() const
{
    const QString label = receiverOf(objectName()).label;
    return label.isEmpty() ? objectName() : label;
}

bool FileAction::isActive() const
{
    return hasReceiver() && Param::isActive();
}

int FileAction::extraFlags() const
{
    using namespace hmi::param;
    const Receiver receiver = receiverOf(objectName());
    if (!receiver.run)
        return 0;
    EditFlags flags = EditableWithoutValue | EditableInModeOne | EditableInModeTwo | EditableInModeThree;
    if (receiver.withAcquisitionData)
        flags |= EditableWithAcquisitionData;
    return int(flags);
}

bool FileAction::trigger(QObject *origin)
{
    const Receiver receiver = receiverOf(objectName());
    if (!receiver.run)
        return false;
    QString fileId;
    {
        hmi::param::ParamLocker locker;
        try {
            fileId = findFileNode(this)->objectName();
        } catch (const std::exception &) {
            return false;
        }
    }
    receiver.run(fileId, origin);
    return true;
}
