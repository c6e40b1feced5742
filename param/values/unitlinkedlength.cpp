/*
 * Installs, under the lock, the Companion that companion() later casts traits() back to.
 */
#include "param/values/unitlinkedlength.h"

UnitLinkedLength::UnitLinkedLength(hmi::param::Param *parent, const QString &name)
    : ValueLeaf(parent, name)
{
    hmi::param::ParamLocker locker;
    setTraits(new Companion(this));
}

UnitLinkedLength::~UnitLinkedLength() = default;
