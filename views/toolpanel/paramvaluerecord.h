#pragma once

#include <QString>
#include <QVariant>

// What a parameter value label reads of its node in one hold of the
// parameter lock: the value and how to show it. Without a node the value is
// invalid, the type 0, the unit empty and both flags false.
struct ParamValueRecord
{
    QVariant value;
    // The node's value type id: QMetaType::Bool, Int, Double, QString or a
    // registered enumeration type; 0 when the node reports none.
    int valueType = 0;
    QString unitText;
    int decimals = 0;
    // The highlight node's value.
    bool highlighted = false;
    bool valid = false;
};
