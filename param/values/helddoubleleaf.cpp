/*
 * Each constructor passes parent and name to its base, then sets the key, so a reading carries its
 * key from construction on.
 */
#include "param/values/helddoubleleaf.h"

HeldDoubleLeaf::HeldDoubleLeaf(hmi::param::Param *parent, const QString &name, const QString &key)
    : NotAvailableReading(parent, name)
{
    setKeyBytes(key);
}

HeldDoubleLeaf::~HeldDoubleLeaf() = default;

HeldPercentLeaf::HeldPercentLeaf(hmi::param::Param *parent, const QString &name, const QString &key)
    : NotAvailableReading(parent, name)
{
    setKeyBytes(key);
}

HeldPercentLeaf::~HeldPercentLeaf() = default;
