/*
 * Turns a product id into that product's settings hash, computed on demand: the id leaf is
 * registered as an input, settings() updates the node before handing out the stored hash, and
 * compute() refills it.
 */
#include "config/productprofilenode.h"

#include "config/productidleaf.h"

#include "support/hexception.h"
#include "support/logging.h"
#include "support/productprofile.h"

#include <QCoreApplication>

ProductProfileNode::ProductProfileNode(hmi::param::Param *parent, const QString &name, ProductIdLeaf *productId)
    : ComputedParam(parent, name)
    , m_productId(productId)
{
    addInput(productId);
}

bool ProductProfileNode::isValid(QString *message)
{
    if (!settings().isEmpty())
        return true;
    // The text is composed only for a caller whose string is not null; a null QString stays null.
    if (message && !message->isNull())
        *message =
            QCoreApplication::translate("ConfigRoot", "The product %1 has no profile.").arg(m_productId->value());
    return false;
}

const QVariantHash &ProductProfileNode::settings()
{
    updateIfNeeded();
    return m_settings;
}

bool ProductProfileNode::compute()
{
    try {
        m_settings = productProfile(m_productId->value());
    } catch (const HException &e) {
        // An unreadable profile gives no settings, as an unknown product does.
        logWarning(e.message());
        m_settings.clear();
    }
    return true;
}
