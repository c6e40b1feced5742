#pragma once

#include "param.h"
#include "typepath.h"

namespace hmi {
namespace param {

class NamedValueList;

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

    // The display unit of the value (a unitName code); 0 when it has none.
    virtual int unitCode() const;
    // The value as shown: its value text with the unit symbol.
    virtual QString displayText() const;
    // The values the leaf offers for choice; with filter set, only those it
    // accepts in its present state. Empty for leaves without choices.
    virtual NamedValueList allowedValues(bool filter) const;
    virtual bool setVariant(const QVariant &value);

    // Sets the value named by the label among the allowed values; any other
    // text is offered to setVariant as it stands.
    Q_INVOKABLE void setValueByLabel(const QString &label);

private:
    Leaf *m_traits;
};

} // namespace param
} // namespace hmi
