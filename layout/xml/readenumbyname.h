#pragma once

#include "param/enums/enumvaluefromname.h" // the name-to-value table of E

class QDomDocument;
class QString;

// The attribute that the parameter XML writes a leaf's value into.
const QString &leafValueAttribute();

// The value text of the first element of the tag, in document order, as the
// parameter XML stores a leaf's value: true with the text stored, false when
// there is no such element or it has no value attribute.
bool firstLeafValueText(const QDomDocument &document, const QString &tagName, QString &text);

// An enumerated setting stored by the name of its value, as a leaf of E
// writes it: true with the value stored; false, value untouched, when there
// is no such element, it holds no value or the text names no value of E.
template <typename E>
bool readEnumByName(const QDomDocument &document, const QString &tagName, E &value)
{
    QString name;
    int index = 0;
    if (!firstLeafValueText(document, tagName, name) || !hmi::param::enumValueFromName<E>(name, index))
        return false;
    value = static_cast<E>(index);
    return true;
}
