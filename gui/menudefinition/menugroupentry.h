#pragma once

#include "param/core/typepath.h"
#include "param/values/boolvalueleaf.h" // base class

namespace hmi {
namespace gui {

// The entry of a group header row of the parameter editors, one per group
// name and open file in the file's "misc" list: a flag, true while the group
// is expanded, carrying the group's caption and the menu-group tag bit. The
// expanded state is kept in the settings store under one key per group name
// (no file id): a group collapsed in one file starts collapsed in files
// opened later and in later runs.
class MenuGroupEntry : public hmi::param::BoolValueLeaf
{
    HMI_PARAM_TYPE(MenuGroupEntry, hmi::param::BoolValueLeaf)

public:
    // The settings key of the entries of a group name.
    static QString settingsKey(const QString &name);

    // Starts from the stored state of the name, else from expandedByDefault.
    MenuGroupEntry(hmi::param::Param *list, const QString &name, const QString &caption, bool expandedByDefault);
    ~MenuGroupEntry() override;

    QString elementTypeName() const override { return typeName(); }

    QString caption() const { return m_caption; }

    // Stores the state as the leaf does; a change is then written to the
    // settings store once this hold of the lock ends. False when the value
    // is unchanged or another transaction holds the entry.
    bool setValue(const bool &expanded) override;

private:
    QString m_caption;
};

} // namespace gui
} // namespace hmi
