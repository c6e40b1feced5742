#include "param/catalogue/dataviewoptionentries.h"

#include "support/hexception.h"

namespace dataviewoptionentries {

bool anyShowOptionShown(const hmi::param::Param &node)
{
    const hmi::param::Param *group = node.parentParam();
    if (!group)
        throw HException(QStringLiteral("%1 is not in an options group").arg(node.path()), HException::MissingElement);
    using ShowOption = hmi::param::OptionFlagsHolder<hmi::param::LeafParam<hmi::param::FlagKind>>;
    for (const char *key : {"tcgShow", "dacShow", "dgsShow"}) {
        const auto *show = dynamic_cast<const ShowOption *>(group->findChild(QLatin1String(key)));
        if (show && show->firstOptionFlag())
            return true;
    }
    return false;
}

} // namespace dataviewoptionentries

namespace Parameter {
QUILLON_CATALOGUE_ENTRY_BASES_DATA_VIEW_OPTION(QUILLON_CATALOGUE_CLASS_DEFINITION)
QUILLON_CATALOGUE_ENTRIES_DATA_VIEW_OPTION(QUILLON_CATALOGUE_CLASS_DEFINITION)
} // namespace Parameter
