/*
 * Turns the header's list of view types into a constant table indexed by id and answers lookups
 * from it. The id check in rowOf guards hasTrait and describe, so both accept arbitrary numbers,
 * such as ids read from a layout.
 */
#include "param/enums/viewtype.h"

#include <QString>

#include <iterator>

namespace viewtypes {

namespace {

// An empty class argument becomes "", not null, which lets describe test its first character.
#define QUILLON_VIEW_TYPE_ROW(id, meaning, viewClass, title, actions, traits)                                          \
    {meaning##ViewType, #meaning, #viewClass, title, actions, traits, true},
#define QUILLON_UNBUILT_VIEW_TYPE_ROW(id, meaning, viewClass, title, actions, traits)                                  \
    {meaning##ViewType, #meaning, #viewClass, title, actions, traits, false},
constexpr ViewTypeRow kRows[] = {QUILLON_VIEW_TYPES(QUILLON_VIEW_TYPE_ROW, QUILLON_UNBUILT_VIEW_TYPE_ROW)};
#undef QUILLON_VIEW_TYPE_ROW
#undef QUILLON_UNBUILT_VIEW_TYPE_ROW

// Each row sits at its id, so that the id is the index.
constexpr bool rowsAreInIdOrder()
{
    for (int index = 0; index < int(std::size(kRows)); ++index) {
        if (kRows[index].id != index)
            return false;
    }
    return true;
}
// Swapping rows 3 and 4 would put id 4 at index 3 and stop the build.
static_assert(rowsAreInIdOrder(), "every view type has its row, in id order");

} // namespace

const ViewTypeRow *rows()
{
    return kRows;
}

int rowCount()
{
    return int(std::size(kRows));
}

const ViewTypeRow *rowOf(int id)
{
    return id >= 0 && id < rowCount() ? &kRows[id] : nullptr;
}

bool hasTrait(int id, ViewTypeTrait trait)
{
    const ViewTypeRow *row = rowOf(id);
    // A combination of traits matches if one of its bits is set; NoViewTraits never matches.
    return row && (row->traits & trait) != 0;
}

QString describe(int id)
{
    const ViewTypeRow *row = rowOf(id);
    if (!row)
        return QStringLiteral("%1 (no such view type)").arg(id);
    QString text = QStringLiteral("%1 (%2").arg(id).arg(QLatin1String(row->meaning));
    // Type 2 has no class and gives "2 (SecondMetalPath, not built)".
    if (*row->className)
        text += QStringLiteral(", ") + QLatin1String(row->className);
    return text + (row->built ? QStringLiteral(")") : QStringLiteral(", not built)"));
}

} // namespace viewtypes
