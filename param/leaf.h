#pragma once

#include "param.h"
#include "typepath.h"

namespace hmi {
namespace param {

// Base of value parameters. The traits pointer designates the leaf itself
// unless a separate traits object is installed; the leaf owns that object.
class Leaf : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(Leaf, Param)

public:
    Leaf(Param *parent, const QString &name);
    ~Leaf() override;

    int kind() const override;
    QDomElement writeXml(XmlSnapshot &snapshot) override;
    void readXml(const QDomElement &element) override;

    Leaf *traits() const { return m_traits; }
    // Installs a separate traits object, which the leaf then owns.
    void setTraits(Leaf *traits);

    virtual bool setValueText(const QString &text);
    virtual QString valueText() const;
    virtual QString secondText() const;
    virtual int integerValue() const;

private:
    Leaf *m_traits;
};

} // namespace param
} // namespace hmi
