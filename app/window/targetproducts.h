#pragma once

#include "param/units/namedvaluelist.h" // returned by value

class QString;
class QWidget;

// The products a new file may target, as (label, product id) pairs: the
// known products, "arkoplus" and "tellio" first, whose profile names the
// maker, does not forbid new files ("limits/disableNewFileInQuillon") and is
// not of the "arkoplus" hardware family, labelled with their "uiName"; then
// always "Arko+/Arko3" ("arko3"). A profile that cannot be read is logged
// and left out.
hmi::param::NamedValueList targetProductList();

// Asks the user for a target product, the one of the id preselected (the
// last one chosen for an empty id; none when it is not offered), and
// remembers the choice as "lastproductid". Two products of one label give
// the first one's id. Empty when the user cancelled, and nothing is
// remembered then.
QString askTargetProduct(QWidget *parent, const QString &productId);
