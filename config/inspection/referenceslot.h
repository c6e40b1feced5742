#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

namespace hmi {
namespace param {
class GrandparentWatcher;
class ParamRef;
} // namespace param
} // namespace hmi

class ReferenceSlotText;

// One slot of the inspection settings' reference slots: its index, a
// reference into the file's second list that may name an entry not there
// (empty at first), and the text of what it designates.
class ReferenceSlot : public hmi::param::Param
{
    HMI_PARAM_TYPE(ReferenceSlot, hmi::param::Param)

public:
    // The key of the file's list that the slots designate entries of.
    static const QString &fileListKey();

    ReferenceSlot(hmi::param::Param *parent, const QString &name);
    ~ReferenceSlot() override;

    QString elementTypeName() const override { return typeName(); }

    // For the report: empty while the slot designates nothing, the path
    // text of what it designates, or a fixed text when that cannot be
    // found.
    static QString referencedNameOrEmpty(const ReferenceSlotText *text);

    hmi::param::GrandparentWatcher *indexWatcher() const { return m_indexWatcher; }
    hmi::param::ParamRef *slotTarget() const { return m_slotTarget; }
    ReferenceSlotText *slotText() const { return m_slotText; }

private:
    hmi::param::GrandparentWatcher *m_indexWatcher;
    hmi::param::ParamRef *m_slotTarget;
    ReferenceSlotText *m_slotText;
};
