#pragma once

#include "param/core/param.h"
#include "param/core/typepath.h"

#include <QMetaType> // Traits travels in variants
#include <QVariant>  // Traits holds variants
#include <QVector>   // Traits is a vector

namespace hmi {
namespace param {

class NamedValueList;

// Base of value parameters. The traits pointer designates the leaf itself
// unless a separate traits object is installed; the leaf owns that object.
class Leaf : public Param
{
    Q_OBJECT
    HMI_PARAM_TYPE(Leaf, Param)
    Q_PROPERTY(QVariant value READ variantValue WRITE setValueFromVariant)
    Q_PROPERTY(QString text READ valueText WRITE setValueText)
    Q_PROPERTY(bool enumerated READ isEnumerated)
    Q_PROPERTY(QVariant editTraits READ editTraits)

public:
    // What editors take a leaf's range from: lower limit, upper limit,
    // default value, single step and decimals, in this order.
    class Traits : public QVector<QVariant>
    {
    public:
        using QVector<QVariant>::QVector;
    };
    static Traits makeTraits(const QVariant &lower, const QVariant &upper, const QVariant &defaultValue,
                             const QVariant &step, const QVariant &decimals);
    // The id of the metatype "hmi::param::Leaf::Traits", registered on first use.
    static int traitsMetaTypeId();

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
    // The value's text without rounding, the form to store it in.
    virtual QString plainValueText() const;
    // Decimal places of the value; for a text, its maximum length.
    virtual int decimals() const;
    // The text by which the leaf is named to the user, and its short, long
    // and extra forms (all the label unless a class words them apart).
    virtual QString labelText() const;
    virtual QString shortLabelText() const { return labelText(); }
    virtual QString longLabelText() const { return labelText(); }
    virtual QString extraLabelText() const { return labelText(); }

    // The display unit of the value (a unitName code); 0 when it has none.
    virtual int unitCode() const;
    // The value as shown: its value text with the unit symbol.
    QString displayText() const override;
    // Whether the value is picked from a list rather than typed.
    virtual bool isEnumerated() const;
    // The editors' record (a Traits variant); editLimits gives the narrower
    // editing limits. Invalid for leaves without limits.
    virtual QVariant traits(bool editLimits) const;
    // The values the leaf offers for choice; with filter set, only those it
    // accepts in its present state. Empty for leaves without choices.
    virtual NamedValueList allowedValues(bool filter) const;
    virtual bool setVariant(const QVariant &value);

    // Sets the value named by the label among the allowed values; any other
    // text is offered to setVariant as it stands.
    Q_INVOKABLE void setValueByLabel(const QString &label);

private:
    QVariant editTraits() const { return traits(true); }

    Leaf *m_traits;
};

} // namespace param
} // namespace hmi

Q_DECLARE_METATYPE(hmi::param::Leaf::Traits)
