#pragma once

#include "config/inspection/referenceslot.h" // element class
#include "param/core/typedparamlist.h"       // base class

#include <QPointer>

class ProductProfileNode;

// The reference slots of the inspection settings: as many as the
// configuration's property map gives, named "slot1", "slot2", ...; slots
// beyond the count go from the end.
class ReferenceSlotList : public hmi::param::TypedParamList<ReferenceSlot>
{
    HMI_PARAM_TYPE(ReferenceSlotList, hmi::param::TypedParamList<ReferenceSlot>)

public:
    // The property map's keys of the slot count and of the count the label
    // shows.
    static const QString &countKey();
    static const QString &labelCountKey();
    static const QString &slotPrefix();

    // Without a property map the list holds no slot.
    ReferenceSlotList(hmi::param::Param *parent, const QString &name, ProductProfileNode *properties);
    ~ReferenceSlotList() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayText() const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    void resize();

    QPointer<ProductProfileNode> m_properties;
};
