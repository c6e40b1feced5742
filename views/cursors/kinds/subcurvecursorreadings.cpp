/*
 * Keeps a sub-curve cursor's echo readings as derived nodes in the file's list. Attaching runs the
 * base's attach and then createLinkedReadings, which rebuilds the cursor's own nodes, removes the
 * echo readings of an earlier run and makes new ones from the layer's first measurement point.
 * m_curveReadings connects the two halves: creation fills it and removal works from it. Both take
 * the parameter lock themselves and log a failure instead of passing it on.
 */
#include "views/cursors/cursorfailuretext.h"
#include "views/cursors/kinds/subcurvecursor.h"

#include "views/cursors/kinds/cursorreadingnodes.h"

#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/values/derivedleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <functional>

using hmi::param::Param;
using hmi::param::ParamList;
using hmi::param::ParamLocker;
using namespace cursorreadingnodes;

// Appended to the layer's short text to form a reading's key: a layer "A" gives "A_curve_amp".
const char *const SubCurveCursor::amplitudeSuffix = "_curve_amp";
const char *const SubCurveCursor::downSuffix = "_curve_depth_axis";
const char *const SubCurveCursor::foldSuffix = "_curve_folding";
const char *const SubCurveCursor::pathSuffix = "_curve_path";
const char *const SubCurveCursor::acrossSuffix = "_curve_along";
const char *const SubCurveCursor::nameSuffix = "_curve_name";
const char *const SubCurveCursor::amplitudeText = " echo (%)";
const char *const SubCurveCursor::echoText = " echo ";
const char *const SubCurveCursor::nameText = " curve";

namespace {

// Turns a missing node into an exception, which the handler in make logs for that one reading.
template <typename T>
T *member(T *node, const char *what)
{
    if (!node)
        throw HException(QStringLiteral("it has no %1").arg(QLatin1String(what)), HException::MissingObject);
    return node;
}

} // namespace

void SubCurveCursor::attach(HViewCursorManager &manager)
{
    CurveCursor::attach(manager);
    createLinkedReadings();
}

void SubCurveCursor::removeLinkedReadings()
{
    if (m_curveReadings.isEmpty())
        return;
    try {
        ParamLocker locker;
        removeFrom(*view()->fileNode()->excludedList(), m_curveReadings);
    } catch (const std::exception &error) {
        // A failed removal also forgets the readings, so the next creation starts from an empty
        // list.
        m_curveReadings.clear();
        logError(QStringLiteral("Curve %1 of file %2 cannot remove its echo readings: %3")
                     .arg(id(), view()->fileKey(), cursorFailureText(error)));
    }
}

void SubCurveCursor::createLinkedReadings()
{
    // The cursor's own nodes are rebuilt first because the echo's follow them in the list.
    // Removing the earlier echo readings next makes a repeated call replace them, not add a second
    // set.
    rebuildDerivedNodes();
    removeLinkedReadings();
    try {
        ParamLocker locker;
        auto *own = dynamic_cast<TwoPointCursorProperties *>(layer());
        // The earlier readings are already gone here, so a layer of another type leaves the cursor
        // with none.
        if (!own) {
            logError(QStringLiteral("[%1] Curve %2 of view %3 has no two-point layer for its echo readings")
                         .arg(QLatin1String(currentThreadLogName()), id(), view()->viewKey()));
            return;
        }
        ParamList *list = view()->fileNode()->excludedList();
        // Declared ahead of the first make and alive until the try block ends, so it spans all the
        // additions.
        ListChange change(*list);
        const QString name = own->shortText()->valueText();
        const QString echo = name + QLatin1String(echoText);
        // Each reading on its own: one that cannot be made leaves the
        // others.
        const auto make = [&](const char *suffix, const std::function<Param *(CursorMeasurements &)> &create) {
            try {
                // Fetched for each reading, so without a first point every make logs its own
                // failure, the name's included, although that one ignores the point.
                CursorMeasurements *point = member(own->firstPoint(), "first measurement point");
                // When create throws, nothing is appended, so a failed reading leaves no entry
                // behind.
                m_curveReadings.append(create(*point));
            } catch (const std::exception &error) {
                logError(QStringLiteral("[%1] Curve %2 of view %3 has no reading %4: %5")
                             .arg(QLatin1String(currentThreadLogName()), id(), view()->viewKey(),
                                  name + QLatin1String(suffix), cursorFailureText(error)));
            }
        };
        make(amplitudeSuffix, [&](CursorMeasurements &point) {
            return new hmi::param::ComputedLeafDeltaSource(list, name + QLatin1String(amplitudeSuffix),
                                                           point.amplitude(), name + QLatin1String(amplitudeText), true,
                                                           true);
        });
        make(downSuffix, [&](CursorMeasurements &point) {
            return downReading(*list, name + QLatin1String(downSuffix), point, echo);
        });
        make(foldSuffix, [&](CursorMeasurements &point) {
            return foldReading(*list, name + QLatin1String(foldSuffix), point, echo);
        });
        make(pathSuffix, [&](CursorMeasurements &point) {
            return pathReading(*list, name + QLatin1String(pathSuffix), point, echo);
        });
        make(acrossSuffix, [&](CursorMeasurements &point) {
            return acrossReading(*list, name + QLatin1String(acrossSuffix), point, echo);
        });
        // Takes the short text node itself as its source, where the readings above take values of
        // the measurement point.
        make(nameSuffix, [&](CursorMeasurements &) {
            return new hmi::param::DerivedStringLeaf(list, name + QLatin1String(nameSuffix), own->shortText(),
                                                     name + QLatin1String(nameText), true, true);
        });
    } catch (const std::exception &error) {
        logError(QStringLiteral("[%1] Curve %2 of view %3 cannot publish its echo readings: %4")
                     .arg(QLatin1String(currentThreadLogName()), id(), view()->viewKey(), cursorFailureText(error)));
    }
}
