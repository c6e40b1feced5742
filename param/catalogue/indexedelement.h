#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

namespace Parameter {

// An element of a numbered series: its label, second label and group label
// carry its number, its position plus one, so that the first element reads
// "1". The position may change (an element moved in its list), and the
// texts follow at the next call.
class IndexedElement : public hmi::param::Param
{
    HMI_PARAM_TYPE(IndexedElement, hmi::param::Param)

public:
    IndexedElement(hmi::param::Param *parent, const QString &name, qint32 position = 0);
    ~IndexedElement() override;

    QString elementTypeName() const override { return typeName(); }
    QString displayName() const override;
    QString translatedSecondText() const override;
    QString translatedThirdText() const override;
    QString descriptionText() const override;
    int extraFlags() const override;
    unsigned version() const override { return 2; }

    qint32 position() const;
    void setPosition(qint32 position);

private:
    qint32 m_position;
};

} // namespace Parameter
