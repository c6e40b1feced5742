/*
 * Turns two fixed tables of texts into the named value lists that the part section's text members
 * offer. Each list is built from its table on the first call and then returned by reference, so
 * callers share one instance and must not expect a fresh copy.
 */
#include "config/part/parttextchoices.h"

#include <iterator>

namespace parttextchoices {

namespace {

const char *const kCalibrationBlocks[] = {
    "IIW type 1",    "IIW type 2 (V2)", "ISO 2400 (K1)",     "ISO 7963 (K2)",
    "ASME basic",    "ASTM E164 IOW",   "ASTM E2491",        "AWS DSC",
    "AWS SC",        "AWS RC",          "NAVSHIPS",          "DIN 54120",
    "DIN 54122",     "BS 2704 A2",      "BS 2704 A4",        "BS 2704 A5",
    "BS 2704 A7",    "Step wedge",      "Flat-bottom holes", "Side-drilled holes",
    "Notched plate", "Curved block",    "Weld mock-up",      "Nozzle mock-up",
    "Custom block",
};
// Stops the build when an entry is added or dropped without changing the count. It also catches a
// forgotten comma, which would silently join two neighbouring texts into one.
static_assert(std::size(kCalibrationBlocks) == 25, "the calibration blocks offered");

const char *const kSurfaceConditions[] = {"As welded", "Ground", "Machined"};
static_assert(std::size(kSurfaceConditions) == 3, "the surface conditions offered");

// Taking the array by reference keeps its length in the type, so the loop needs no separate count.
// Editing a text changes both the name and the value of its entry.
template <std::size_t N>
hmi::param::NamedValueList sameNameAndValue(const char *const (&texts)[N])
{
    hmi::param::NamedValueList list;
    for (const char *text : texts) {
        const QString entry = QString::fromUtf8(text);
        list.append({entry, entry});
    }
    return list;
}

} // namespace

const hmi::param::NamedValueList &textChoicesA()
{
    static const hmi::param::NamedValueList choices = sameNameAndValue(kCalibrationBlocks);
    return choices;
}

const hmi::param::NamedValueList &textChoicesB()
{
    static const hmi::param::NamedValueList choices = sameNameAndValue(kSurfaceConditions);
    return choices;
}

} // namespace parttextchoices
