#pragma once

#include "param/catalogue/catalogueparents.h" // ComputedTextLeaf
#include "param/core/typepath.h"

class FilterSelectionLeaf;

// The filter an entry of a scan's filter selections stands for: the entry's
// own choice, or for the automatic keyword the group's filter for the
// transmitting probe's frequency. A child of the entry; it follows the entry,
// the probe's frequency and whether the file holds acquisition data. In a
// recorded file whose entry is automatic, the filter stored with the file
// stays.
class EffectiveFilterLeaf : public ComputedTextLeaf
{
    HMI_PARAM_TYPE(EffectiveFilterLeaf, ComputedTextLeaf)

public:
    EffectiveFilterLeaf(FilterSelectionLeaf *entry, const QString &name);
    ~EffectiveFilterLeaf() override;

    void readXml(const QDomElement &element) override;

protected:
    // Throws HException (MissingObject) for an automatic entry without a
    // group; false while the transmitter's frequency is not known.
    bool recompute() override;

private:
    FilterSelectionLeaf *m_entry;
    QString m_recorded;
    bool m_hasRecorded = false;
};
