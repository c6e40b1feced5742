#include "layout/preview/elementvaluetexts.h"

#include "config/views/dataviewoptionkeys.h"
#include "param/enums/enumleaf.h"
#include "param/enums/palettekind.h"

#include <QMetaType>

#include <array>

namespace {

// Indexed by the view type; types that hold no view of their own, or none
// that a layout shows, have none.
constexpr std::array<const char *, 33> kTexts{{
    nullptr,  "A-scan", nullptr, "B-scan", "B-scan", "B-scan", "C-scan", "D-scan", nullptr, "Top",   "End",
    "D-scan", "C-scan", "End",   "Top",    nullptr,  "Strip",  nullptr,  "C-scan", "Side",  "Ampl.", "Thick.",
    "Pos.",   nullptr,  "Strip", "Enc.",   "Extr.",  "Enc.",   "Echo",   "Law",    "Elem.", "Sig.",  nullptr,
}};

} // namespace

QString elementValueText(int elementValue)
{
    if (elementValue < 0 || elementValue >= int(kTexts.size()) || !kTexts[std::size_t(elementValue)])
        return QString();
    return QString::fromLatin1(kTexts[std::size_t(elementValue)]);
}

QString viewKindMarkName(int index)
{
    return hmi::param::enumleaf::storedTexts(qMetaTypeId<TwoWayChoiceF>(), 2).value(index);
}

QString viewKindMarkOptionKey()
{
    return QString::fromLatin1(dataviewoptionkeys::depthAmplitude);
}
