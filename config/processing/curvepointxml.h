#pragma once

#include "config/processing/curvepoint.h"

#include <QSharedPointer>

class QDomDocument;
class QDomElement;
class SampleAxis;

// The XML form of a curve's points: a list element with one element per
// point, each holding its position and value as element text. A reader also
// takes a point's sample index instead of its position; the other of the two
// is derived on the axis.

QDomElement writeCurvePoint(QDomDocument &document, const CurvePoint &point);
QDomElement writeCurvePointList(QDomDocument &document, const CurvePointList &points);

// Throws HException code 5 for a point that cannot be read.
CurvePoint readCurvePoint(const SampleAxis &axis, const QDomElement &element);
// Never throws for bad content: logs why and returns an empty list, also
// when only a later point is damaged.
CurvePointList readCurvePointList(const SampleAxis &axis, const QDomElement &element);

// The tag of the list element, in lower case, as the readers compare it.
const QString &curvePointListTag();
