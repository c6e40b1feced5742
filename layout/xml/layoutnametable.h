#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The names under which layout XML stores the codes of one enumeration: the
// view type of a "HViewFrame" item, the kind of 3D view of a
// "LayoutItemModel3D" item, the kind of a cursor layer. Exactly one name per
// code and no name twice, so that every code reads back as itself; the names
// are held normalised (normalizeEnumName) and a text is normalised before it
// is looked up. The three tables are built on first use from the
// enumerations' registered labels, which static initialisation registers (so
// no static initialiser may ask them), and never change afterwards: lookups
// take no lock.
class LayoutNameTable
{
public:
    // The names of codes 0, 1, 2 ..., normalised here.
    explicit LayoutNameTable(const QStringList &names);

    // View types 0 to 33.
    static const LayoutNameTable &viewTypeNames();
    // Kinds of 3D view 0 to 7.
    static const LayoutNameTable &model3DKindNames();
    // Layer kinds 0 (a view's own layer) to 16.
    static const LayoutNameTable &layerKindNames();

    // Codes run from 0 to count() - 1.
    int count() const { return m_names.size(); }
    // The name of the code; empty for a code outside the table.
    QString nameOf(int code) const;
    // The code of the first name that the text matches once normalised:
    // true with the code stored; false, code untouched, when none does.
    bool codeOf(const QString &text, int &code) const;

private:
    QStringList m_names;
    QHash<QString, int> m_codes;
};
