/*
 * Looks up the culling leaf of a view's options by its key and writes it only where the value
 * would change and no other transaction holds it.
 */
#include "views/types/interfaceculling.h"

#include "config/views/dataviewoptionkeys.h"
#include "config/views/dataviewoptions.h"

#include "param/core/leaf.h"

namespace interfacecullingdetail {

hmi::param::Leaf *cullingLeaf(DataViewOptions &options)
{
    // The cast is unchecked: the member under this key has to be a Leaf.
    return static_cast<hmi::param::Leaf *>(options.child(QLatin1String(dataviewoptionkeys::iftCulling)));
}

} // namespace interfacecullingdetail

void copyInterfaceCulling(DataViewOptions &source, DataViewOptions &target)
{
    const QVariant value = interfacecullingdetail::cullingLeaf(source)->variantValue();
    hmi::param::Leaf *ours = interfacecullingdetail::cullingLeaf(target);
    // Equal values are not written, so an unchanged option causes no needless edit.
    if (!ours->isLockedByOtherTransaction() && ours->variantValue() != value)
        ours->setVariant(value);
}

void switchOnInterfaceCulling(DataViewOptions &options)
{
    hmi::param::Leaf *culling = interfacecullingdetail::cullingLeaf(options);
    if (!culling->isLockedByOtherTransaction() && !culling->variantValue().toBool()) {
        culling->setVariant(true);
        // Marked explicitly here, which copyInterfaceCulling does not do.
        culling->markChanged();
    }
}
