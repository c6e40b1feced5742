#pragma once

#include "param/core/paramref.h" // base class
#include "param/core/typepath.h"

#include "config/inspection/storednamelistcache.h" // the product list

#include <QPointer>

class AcquisitionDataFlag;
class ProductProfileNode;

// The hardware profile a configuration is made for: a reference into the
// local device's list of hardware profiles. It offers and accepts only the
// profiles of the products the configuration's property map names (or a
// profile that every configuration accepts), and a profile brought in with
// a file only in that file. Its default is the default profile, else the
// first profile of the first product named, else the first profile. When
// the property map changes, a configuration without recorded data moves to
// the new default.
class HardwareProfileRef : public hmi::param::ParamRef
{
    HMI_PARAM_TYPE(HardwareProfileRef, hmi::param::ParamRef)

public:
    // The property map's key of the configuration's products, a text list.
    static const QString &productListKey();

    // Without a device list there is no profile to designate; without a
    // property map the configuration names no product.
    HardwareProfileRef(hmi::param::Param *parent, const QString &name, ProductProfileNode *properties,
                       AcquisitionDataFlag *acquisitionData);
    ~HardwareProfileRef() override;

    // The default name; empty without a usable list or when the lookup fails.
    QString referenceDisplayText() const;
    // The configuration's products, read again after the map changed.
    QStringList productList() const;

    bool acceptsTarget(hmi::param::Param *node) const override;
    // Refuses a profile that the configuration does not accept.
    bool setTarget(hmi::param::Param *node) override;
    // Valid while the name designates a profile of the list; a stored
    // profile of another product stays valid, so that a file made for it
    // still opens.
    int preValidate(QString *message) override;
    // The profiles, filtered by acceptance and enabled state on request,
    // then the empty selection.
    hmi::param::NamedValueList allowedValues(bool filter) const override;
    // Without a list to designate from (a tree without its device list)
    // a name is not taken.
    bool setValue(const QString &value) override;
    void watchedParamChanged(hmi::param::Param *source) override;

    // The label of the empty selection.
    static QString emptySelectionText();

private:
    QPointer<ProductProfileNode> m_properties;
    QPointer<AcquisitionDataFlag> m_acquisitionData;
    mutable StoredNameListCache m_products;
};
