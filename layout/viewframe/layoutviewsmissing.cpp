/*
 * Walks the items of the first sheet's first entry and collects a text for each that cannot be
 * made. Item types are checked against the item factory; view frames are checked further, their
 * subtype being translated for the request before the view registry is asked for a creator.
 */
#include "layout/viewframe/layoutviewsmissing.h"

#include "layout/items/layoutitemfactory.h"
#include "layout/records/layoutcontext.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/viewtyperegistry.h"
#include "layout/viewframe/viewtypetranslation.h"

#include "param/enums/viewtype.h"

#include <QCoreApplication>

QStringList layoutViewsMissing(const LayoutContext &layout, const StLayoutContext &request)
{
    QStringList missing;
    if (layout.sheets.empty() || layout.sheets.front().empty())
        return missing;
    for (const LayoutDocItem &item : layout.sheets.front().front().items) {
        QString text;
        if (!LayoutItemFactory::isRegistered(item.itemType)) {
            text = item.itemType;
        } else if (item.itemType == QLatin1String("HViewFrame")) {
            const int viewType = viewtypetranslation::translateViewType(item.subtype, request);
            if (!ViewTypeRegistry::creator(viewType))
                text = QCoreApplication::translate("LayoutViewsMissing", "view type %1")
                           .arg(viewtypes::describe(viewType));
        }
        // An empty text means the item can be made; three panes of one missing type give a single
        // entry.
        if (!text.isEmpty() && !missing.contains(text))
            missing << text;
    }
    return missing;
}
