#pragma once

#include "param/core/computedparam.h" // base class
#include "param/core/typepath.h"

#include <QVariantHash>

class ProductIdLeaf;

// The settings of the product profile of a configuration's product id, copied
// when the id changes; valid when the product has settings.
class ProductProfileNode : public hmi::param::ComputedParam
{
    HMI_PARAM_TYPE(ProductProfileNode, hmi::param::ComputedParam)

public:
    ProductProfileNode(hmi::param::Param *parent, const QString &name, ProductIdLeaf *productId);

    bool isValid(QString *message = nullptr) override;
    // Brought up to date first; the caller holds the lock.
    const QVariantHash &settings();

protected:
    bool compute() override;

private:
    ProductIdLeaf *m_productId;
    QVariantHash m_settings;
};
