#pragma once

#include "document/checks/configcheck.h" // base class

#include <QList>

// A check that passes while every one of its entries passes. The entries are
// checks the group watches; it does not own them through the list. The
// group stops at its first failing entry, in the order they were added.
class ConfigCheckGroup : public ConfigCheck
{
    HMI_PARAM_TYPE(ConfigCheckGroup, ConfigCheck)

public:
    using ConfigCheck::ConfigCheck;
    ~ConfigCheckGroup() override;

    QString elementTypeName() const override { return typeName(); }

    // Watches the check and appends it to the entries.
    void addEntry(ConfigCheck *check);
    QList<ConfigCheck *> entries() const;

protected:
    bool recompute() override;

private:
    QList<ConfigCheck *> m_entries;
};
