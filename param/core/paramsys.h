#pragma once

#include "param/core/paramfwd.h"

#include <QtGlobal>

class QObject;
class QString;

namespace hmi {
namespace param {

// The parameter system as a whole: the one global recursive lock, the
// transaction it brackets, the pending set of changed nodes, the stamps and
// the root of the tree.
namespace ParamSys {

// Lock states.
enum LockState {
    Free = 0,
    Held = 2,
    Recycling = 3,
    Validating = 4,
    Committing = 5,
    Rejecting = 6
};

void acquireLock();
void releaseLock();
void releaseLockCompletely();
void reacquireLock();
bool isLocked();
bool isLockedByCurrentThread();
int lockState();
void setLockState(int state);
quint64 currentTransaction();
// The hold depth of the owner; only the owning thread touches it.
int &lockDepth();

bool isPending(const Param *node);
void queuePending(Param *node);
void removePending(Param *node);
bool validatePending(QString &message);
bool validatePendingChanges();
void commitPendingChanges();
void rejectPendingChanges();
bool commitOrRejectPending();

// Replaces the file entry at the index of the root's "files" list by a new
// default element; observers of suspended nodes are not told meanwhile.
void recycleFileEntry(int index);

bool connectErrorSignal(QObject *receiver, const char *slot);
void disconnectErrorSignal(QObject *receiver, const char *slot);

quint64 nextStamp();

void createRoot();
void destroyRoot();
bool hasRoot();
Param *rootNode();
inline Param *root()
{
    return rootNode();
}
Param *findByPath(const QString &path);

} // namespace ParamSys
} // namespace param
} // namespace hmi
