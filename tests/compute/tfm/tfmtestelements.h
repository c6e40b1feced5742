#pragma once

// Element sets at hand-chosen positions for the delay and arrival tests.

#include "config/tfm/tfmelementset.h"

#include <QPointF>
#include <QVector>

#include <initializer_list>

namespace tfm_test {

// One element per position, ids and indices 0, 1, 2... in order.
inline QVector<TfmElement> elementsAt(std::initializer_list<QPointF> positions)
{
    QVector<TfmElement> elements;
    int i = 0;
    for (const QPointF &position : positions) {
        elements.append(TfmElement{position, position + QPointF(0.1, 0.0), i, i});
        ++i;
    }
    return elements;
}

inline TfmElementSet::ActiveSet allActive()
{
    return TfmElementSet::ActiveSet().set();
}

// Every element active, every element pairing with every element.
inline TfmElementSet fullSet(std::initializer_list<QPointF> positions)
{
    return TfmElementSet(elementsAt(positions), allActive());
}

} // namespace tfm_test
