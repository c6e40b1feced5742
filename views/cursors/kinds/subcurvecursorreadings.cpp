#include "views/cursors/kinds/subcurvecursor.h"

#include "views/framework/hview.h"

#include "document/filenode.h"

#include "config/layers/coordinatereadings.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/values/computeddoubleupsilonsource.h"
#include "param/values/derivedleaf.h"
#include "param/values/limitedvalueleaf.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <functional>

using hmi::param::Param;
using hmi::param::ParamList;
using hmi::param::ParamLocker;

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

const QChar alongFirstAxis(0x21D2);
const QChar alongThirdAxis(0x21D3);
const QChar alongPath(0x21D8);
const QChar depthFold(0x22BB);
// A path position is shown to a tenth of a millimetre.
constexpr int pathDecimals = 1;
constexpr bool pathLinked = false;

QString readingFailureText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const HException *>(&error))
        return own->message();
    return QString::fromLocal8Bit(error.what());
}

template <typename T>
T *member(T *node, const char *what)
{
    if (!node)
        throw HException(QStringLiteral("it has no %1").arg(QLatin1String(what)), HException::MissingObject);
    return node;
}

// The list's structure is committed, and so announced once, on every way
// out of the creation.
class StructureChange
{
public:
    explicit StructureChange(ParamList &list)
        : m_list(list)
    {
        list.takeSnapshot();
    }
    ~StructureChange() { m_list.commitStructure(); }
    StructureChange(const StructureChange &) = delete;
    StructureChange &operator=(const StructureChange &) = delete;

private:
    ParamList &m_list;
};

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
        ParamList *list = view()->fileNode()->excludedList();
        StructureChange change(*list);
        while (!m_curveReadings.isEmpty()) {
            Param *node = m_curveReadings.takeFirst();
            if (node && node->parentParam() == list)
                list->remove(node);
        }
    } catch (const std::exception &error) {
        m_curveReadings.clear();
        logError(QStringLiteral("Curve %1 of file %2 cannot remove its echo readings: %3")
                     .arg(id(), view()->fileKey(), readingFailureText(error)));
    }
}

void SubCurveCursor::createLinkedReadings()
{
    rebuildDerivedNodes();
    removeLinkedReadings();
    try {
        ParamLocker locker;
        auto *own = dynamic_cast<TwoPointCursorProperties *>(layer());
        if (!own) {
            logError(QStringLiteral("[%1] Curve %2 of view %3 has no two-point layer for its echo readings")
                         .arg(QLatin1String(currentThreadLogName()), id(), view()->viewKey()));
            return;
        }
        ParamList *list = view()->fileNode()->excludedList();
        StructureChange change(*list);
        const QString name = own->shortText()->valueText();
        const QString echo = name + QLatin1String(echoText);
        // Each reading on its own: one that cannot be made leaves the
        // others.
        const auto make = [&](const char *suffix, const std::function<Param *(CursorMeasurements &)> &create) {
            try {
                CursorMeasurements *point = member(own->firstPoint(), "first measurement point");
                m_curveReadings.append(create(*point));
            } catch (const std::exception &error) {
                logError(QStringLiteral("[%1] Curve %2 of view %3 has no reading %4: %5")
                             .arg(QLatin1String(currentThreadLogName()), id(), view()->viewKey(),
                                  name + QLatin1String(suffix), readingFailureText(error)));
            }
        };
        make(amplitudeSuffix, [&](CursorMeasurements &point) {
            return new hmi::param::ComputedLeafDeltaSource(list, name + QLatin1String(amplitudeSuffix),
                                                           point.amplitude(), name + QLatin1String(amplitudeText), true,
                                                           true);
        });
        make(downSuffix, [&](CursorMeasurements &point) {
            TripleParam *coordinates = member(point.dataCoordinates(), "coordinates");
            auto *down = new ComputedDoubleUpsilonSource(list, name + QLatin1String(downSuffix), &point,
                                                         coordinates->third()->objectName(), true, true);
            down->setDisplayText(echo + alongThirdAxis);
            return down;
        });
        make(foldSuffix, [&](CursorMeasurements &point) {
            return new hmi::param::DerivedStringLeaf(list, name + QLatin1String(foldSuffix), point.depth(),
                                                     echo + alongThirdAxis + depthFold, true, true);
        });
        make(pathSuffix, [&](CursorMeasurements &point) {
            auto *path = new LimitedValueLeaf(list, name + QLatin1String(pathSuffix), &point,
                                              member(point.ultrasoundPosition(), "path position")->objectName(),
                                              pathDecimals, pathDecimals, pathLinked);
            path->setDisplayText(echo + alongPath);
            return path;
        });
        make(acrossSuffix, [&](CursorMeasurements &point) {
            TripleParam *coordinates = member(point.dataCoordinates(), "coordinates");
            auto *across = new ComputedDoubleUpsilonSource(list, name + QLatin1String(acrossSuffix), &point,
                                                           coordinates->first()->objectName(), true, true);
            across->setDisplayText(echo + alongFirstAxis);
            return across;
        });
        make(nameSuffix, [&](CursorMeasurements &) {
            return new hmi::param::DerivedStringLeaf(list, name + QLatin1String(nameSuffix), own->shortText(),
                                                     name + QLatin1String(nameText), true, true);
        });
    } catch (const std::exception &error) {
        logError(QStringLiteral("[%1] Curve %2 of view %3 cannot publish its echo readings: %4")
                     .arg(QLatin1String(currentThreadLogName()), id(), view()->viewKey(), readingFailureText(error)));
    }
}
