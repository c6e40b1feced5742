#pragma once

#include "param/core/paramref.h" // base class

namespace Parameter {

class AutoSelectEffectiveName;

// A reference to one item of a list that may instead hold the automatic
// choice, autoMarker(): it then designates the item its effective name child
// resolves to, and shows itself and that item with the automatic text. The
// items it accepts are AutoSelectItem nodes (autoselectitem.h).
class AutoSelectReference : public hmi::param::ParamRef
{
    HMI_PARAM_TYPE(AutoSelectReference, hmi::param::ParamRef)

public:
    // The form the factory creates, without container.
    AutoSelectReference(hmi::param::Param *parent, const QString &name);
    // Holding the automatic choice from the start.
    AutoSelectReference(hmi::param::Param *parent, const QString &name, hmi::param::Param *container);
    ~AutoSelectReference() override;

    // The value that leaves the choice to the automatic rule.
    static const QString &autoMarker();

    QString elementTypeName() const override { return typeName(); }
    int extraFlags() const override;
    unsigned version() const override { return 2; }
    QString defaultValue() const override { return autoMarker(); }

    AutoSelectEffectiveName *effectiveName() const { return m_effectiveName; }
    // Under the lock.
    bool holdsAutomaticChoice() const;
    // The automatic text on the item chosen now; the designated node's text
    // when the chosen item cannot be found.
    QString automaticText() const;
    // The automatic text while the choice is automatic, else the text of the
    // designated node.
    QString shownText() const;
    QString pathText() const override { return shownText(); }

    // The automatic choice first, then one pair per item.
    hmi::param::NamedValueList allowedValues(bool filter) const override;
    // Only enabled items of the list that the filter takes.
    bool setTarget(hmi::param::Param *node) override;
    bool acceptsTarget(hmi::param::Param *node) const override;
    // The default is valid without looking for an item.
    int preValidate(QString *message) override;
    // Nothing while the list's owner keeps the reference out of the file.
    QDomElement writeXml(hmi::param::XmlSnapshot &snapshot) override;

    // The marker is stored as it stands; any other name is a request for
    // an item.
    bool setValue(const QString &value) override;
    bool accept(const QString &candidate) const override;
    void watchedParamChanged(hmi::param::Param *source) override;

private:
    AutoSelectEffectiveName *m_effectiveName;
};

} // namespace Parameter
