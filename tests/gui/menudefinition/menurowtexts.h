#pragma once

#include "gui/menudefinition/menurow.h"

#include <QStringList>
#include <QVector>

// A row as the file writes it: the text, then " LOCKABLE" and " HIDEABLE".
inline QString menuRowText(const hmi::gui::MenuRow &row)
{
    QString text = row.text;
    if (row.lockable)
        text += QStringLiteral(" LOCKABLE");
    if (row.hideable)
        text += QStringLiteral(" HIDEABLE");
    return text;
}

inline QStringList menuRowTexts(const QVector<hmi::gui::MenuRow> &rows)
{
    QStringList texts;
    for (const hmi::gui::MenuRow &row : rows)
        texts << menuRowText(row);
    return texts;
}
