#pragma once

#include "param/core/paramlist.h"

// A list that holds its one element from its owner's construction on and
// reads every stored element into it, whatever key the element was saved
// under. A document of an older form that holds no element leaves the
// element as it is.
class SingleWedgeList : public hmi::param::ParamList
{
    Q_OBJECT
    HMI_PARAM_TYPE(SingleWedgeList, hmi::param::ParamList)

public:
    SingleWedgeList(hmi::param::Param *parent, const QString &name);
    ~SingleWedgeList() override;

    QString elementTypeName() const override { return typeName(); }
    // The first stored element is read into the current element; further
    // ones are left, with one warning naming the list's owner.
    void readXml(const QDomElement &element) override;

protected:
    // What a stored list without an element stands for; the element stays
    // as it is.
    virtual void readWithoutElement() {}
};
