/*
 * Turns layers and annotations into cell texts. cellText handles the view and kind columns itself
 * and finds the others through readingOf, a table of functions indexed by column code. The
 * functions share one signature, so a caller can also fetch a reading once and apply it to many
 * annotations.
 */
#include "gui/annotations/annotationcells.h"

#include "config/layers/annotationcursorproperties.h"

#include "param/core/leaf.h"
#include "param/core/paramref.h"

#include <exception>
#include <iterator>

namespace annotationcells {

namespace {

// Taking the getter as a template argument makes a plain function for each one, with the same type
// as areaText, so both fit in one table without captured state.
template <QString (RegionCursorProperties::*getter)() const>
QString readingText(const RegionCursorProperties &box)
{
    return (box.*getter)();
}

} // namespace

QString nameText(const LayerProperties &layer)
{
    return layer.objectName();
}

QString viewText(const LayerProperties &layer)
{
    // Following the link can throw as well as give null; both end as an empty text, so one broken
    // link does not stop the table or an export.
    try {
        const hmi::param::Param *view = layer.source()->target();
        return view ? view->objectName() : QString();
    } catch (const std::exception &) {
        // A link that names no view of the file shows an empty cell.
        return QString();
    }
}

QString kindText(const LayerProperties &layer)
{
    return EnclosingLayer::kindName(layer.kindValue());
}

QString areaText(const RegionCursorProperties &box)
{
    return hmi::param::Param::valueTextWithUnit(*box.area());
}

ReadingText readingOf(AnnotationColumnCode code)
{
    using R = RegionCursorProperties;
    // In code order: the view and kind have none.
    static const ReadingText readings[] = {
        nullptr,
        nullptr,
        &readingText<&R::columnTextA>,
        &readingText<&R::columnTextB>,
        &readingText<&R::columnTextC>,
        &areaText,
        &readingText<&R::columnTextD>,
        &readingText<&R::columnTextE>,
        &readingText<&R::columnTextF>,
        &readingText<&R::columnTextG>,
        &readingText<&R::columnTextH>,
        &readingText<&R::columnTextJ>,
        &readingText<&R::columnTextI>,
        &readingText<&R::columnTextK>,
        &readingText<&R::columnTextL>,
        &readingText<&R::columnTextM>,
        &readingText<&R::columnTextN>,
        &readingText<&R::columnTextO>,
        &readingText<&R::columnTextP>,
        &readingText<&R::columnTextQ>,
        &readingText<&R::columnTextR>,
        &readingText<&R::columnTextS>,
        &readingText<&R::columnTextT>,
        &readingText<&R::columnTextU>,
        &readingText<&R::columnTextV>,
        &readingText<&R::columnTextW>,
        &readingText<&R::columnTextX>,
        &readingText<&R::columnTextY>,
        &readingText<&R::columnTextZ>,
        &readingText<&R::columnTextAA>,
    };
    // This checks the number of entries, not their order. A new code needs its entry at the same
    // position: entry 5, for example, is the area.
    static_assert(std::size(readings) == AnnotationColumnCodeCount, "one entry per column code");
    // The bounds are tested before indexing, so a value cast from an arbitrary integer gives null.
    return code >= 0 && code < AnnotationColumnCodeCount ? readings[code] : nullptr;
}

QString cellText(const AnnotationCursorProperties &annotation, AnnotationColumnCode code)
{
    // View and kind come first because their table entries are null and would give an empty cell.
    if (code == ViewAnnotationColumn)
        return viewText(annotation);
    if (code == KindAnnotationColumn)
        return kindText(annotation);
    const ReadingText reading = readingOf(code);
    return reading ? reading(annotation) : QString();
}

} // namespace annotationcells
