#include "views/cursors/kinds/cursorreadingnodes.h"

#include "config/layers/coordinatereadings.h"
#include "config/layers/cursormeasurements.h"
#include "config/layers/cursorreadings.h"
#include "config/layers/tripleparam.h"

#include "param/core/paramlist.h"
#include "param/values/computeddoubleupsilonsource.h"
#include "param/values/derivedleaf.h"
#include "param/values/limitedvalueleaf.h"

#include "support/hexception.h"

using hmi::param::Param;
using hmi::param::ParamList;

namespace cursorreadingnodes {

const QChar alongFirstAxis(0x21D2);
const QChar alongThirdAxis(0x21D3);
const QChar alongPath(0x21D8);
const QChar depthFold(0x22BB);

namespace {

template <typename T>
T *member(T *node, const CursorMeasurements &point, const char *what)
{
    if (!node)
        throw HException(QStringLiteral("the point %1 has no %2").arg(point.objectName(), QLatin1String(what)),
                         HException::MissingObject);
    return node;
}

} // namespace

ListChange::ListChange(ParamList &list)
    : m_list(list)
{
    list.takeSnapshot();
}

ListChange::~ListChange()
{
    m_list.commitStructure();
}

void removeFrom(ParamList &list, QList<QPointer<Param>> &readings)
{
    ListChange change(list);
    while (!readings.isEmpty()) {
        Param *node = readings.takeFirst();
        if (node && node->parentParam() == &list)
            list.remove(node);
    }
}

Param *downReading(ParamList &list, const QString &name, CursorMeasurements &point, const QString &text,
                   const QString &word)
{
    TripleParam *coordinates = member(point.dataCoordinates(), point, "coordinates");
    return new ComputedDoubleUpsilonSource(&list, name, &point, coordinates->third()->objectName(),
                                           text + alongThirdAxis + word, true, true);
}

Param *foldReading(ParamList &list, const QString &name, CursorMeasurements &point, const QString &text,
                   const QString &word)
{
    return new hmi::param::DerivedStringLeaf(&list, name, point.depth(), text + alongThirdAxis + depthFold + word, true,
                                             true);
}

Param *pathReading(ParamList &list, const QString &name, CursorMeasurements &point, const QString &text,
                   const QString &word)
{
    return new LimitedValueLeaf(&list, name, &point,
                                member(point.ultrasoundPosition(), point, "path position")->objectName(),
                                text + alongPath + word, positionDecimals, positionDecimals, positionLinked);
}

Param *acrossReading(ParamList &list, const QString &name, CursorMeasurements &point, const QString &text,
                     const QString &word)
{
    TripleParam *coordinates = member(point.dataCoordinates(), point, "coordinates");
    return new ComputedDoubleUpsilonSource(&list, name, &point, coordinates->first()->objectName(),
                                           text + alongFirstAxis + word, true, true);
}

} // namespace cursorreadingnodes
