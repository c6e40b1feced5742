#pragma once

#include "param/catalogue/computedleafparamext.h" // base class
#include "param/core/typepath.h"

#include <QList>
#include <QStringList>

class ConfigRoot;
class FileNode;

// One consistency check of an open file's configuration: a flag that is
// true while the check passes, computed on the first read after a node it
// watches has changed. The check lives under its file node and reads the
// file's configuration root. Derived checks watch their inputs from
// construction on and word their failures in translated messages; a check
// that passes gives no message from the three message operations unless it
// says otherwise.
class ConfigCheck : public hmi::param::ComputedLeafParamExt<hmi::param::BoolValueLeaf>
{
    HMI_PARAM_TYPE(ConfigCheck, hmi::param::ComputedLeafParamExt<hmi::param::BoolValueLeaf>)

public:
    // The parent must lie inside a file node whose configuration root exists.
    ConfigCheck(hmi::param::Param *parent, const QString &name);
    ~ConfigCheck() override;

    QString elementTypeName() const override { return typeName(); }

    // About the file as a whole, about one probe, about one scan (by their
    // object names). Empty by default.
    virtual QStringList generalMessages();
    virtual QStringList probeMessages(const QString &probeName);
    virtual QStringList scanMessages(const QString &scanName);

    // A change first re-registers the watches on the members of the watched
    // lists' elements, unless the file is on its way out; then the check is
    // dirty and tells its observers.
    void watchedParamChanged(hmi::param::Param *source) override;

protected:
    FileNode *file() const { return m_file; }
    ConfigRoot *config() const { return m_config; }

    // Watches the list and the members that watchElementMembers names for
    // each of its elements, now and after every change of the list.
    void watchList(hmi::param::Param *list);
    // Watches the members of the list's elements that the check reads.
    virtual void watchElementMembers(hmi::param::Param *list);
    // Watches the node unless it is null.
    void watchNode(hmi::param::Param *node);

    // The probe and the scan of that object name; null when the list holds
    // none.
    hmi::param::Param *probeNamed(const QString &name) const;
    hmi::param::Param *scanNamed(const QString &name) const;

    // Translated in the context of the check's class.
    static QString checkText(const char *context, const char *text);

private:
    FileNode *m_file;
    ConfigRoot *m_config;
    QList<hmi::param::Param *> m_lists;
};
