#pragma once

#include "gui/menudefinition/menurow.h"

#include <QMap>
#include <QVector>

class QByteArray;
class QStringList;

namespace hmi {
namespace gui {

// The menu definition: for each parameter editor a named section of rows
// (parameter paths with markers, group headers "(name)", their members
// ">path" and includes "<section>") that expands into the paths the editor
// shows. Filled once from a line-based text; read-only afterwards.
class MenuDefinition
{
public:
    // An expansion that walks more rows than this (includes counted) fails:
    // far above the largest shipped section, it stops a definition whose
    // includes fan out from growing without bound.
    static const int maxExpandedRows = 65536;
    // The same bound on the characters of the expanded rows, for a fan-out
    // of long rows.
    static const int maxExpandedCharacters = 1 << 24;

    // Replaces the whole content by the sections of the text. A header line
    // without "]" throws HException (code Internal); a row flag other than
    // "LOCKABLE" or "HIDEABLE" throws std::runtime_error. Both messages name
    // the source and the 1-based line; what was read before stays.
    void parse(const QByteArray &bytes, const QString &sourceName);

    // Whether the section exists and holds at least one row.
    bool hasSection(const QString &name) const;
    // The section names in order, empty sections included.
    QStringList sectionNames() const;
    // The rows of the section as written; empty for an unknown section.
    QVector<MenuRow> sectionRows(const QString &name) const;

    // The section's rows with the includes expanded, group headers turned
    // into the paths of their entries ("%FILE%/misc/<name>"), "%FILE%"
    // replaced by fileReplacement, the marker (when not empty) by its
    // replacement, and "/@" appended. Throws std::runtime_error for an
    // unknown section, a member row with no group open, a "%FILE%" row
    // without a file replacement, an include cycle (naming the chain) and
    // an expansion beyond maxExpandedRows or maxExpandedCharacters.
    QVector<MenuRow> expandSection(const QString &name, const QString &fileReplacement, const QString &marker,
                                   const QString &replacement) const;

private:
    QMap<QString, QVector<MenuRow>> m_sections;
};

} // namespace gui
} // namespace hmi
