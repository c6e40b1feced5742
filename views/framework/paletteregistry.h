#pragma once

#include "views/framework/paletterecord.h" // returned and stored by value

#include <QMap>
#include <QMutex>
#include <QStringList>

#include <optional>

// The application's palette table: a copy of every palette by name, in name
// order. It always holds the default palette, which starts as the program's
// own built-in "Rainbow"; a palette file of that name may replace it, but
// nothing removes it. The palette names that the preferences offer follow
// the table. Every member takes the table's mutex and returns copies.
class PaletteRegistry
{
public:
    // The palette that stands in for one the table does not hold.
    static QString defaultPaletteName();

    bool contains(const QString &name) const;
    std::optional<PaletteRecord> find(const QString &name) const;
    // The table's palette under the default name.
    PaletteRecord defaultPalette() const;
    QStringList names() const;

    // Stores a copy under the record's name, replacing a palette of that name.
    void insert(const PaletteRecord &record);
    // False for the default palette, which stays, and for a name the table
    // does not hold.
    bool remove(const QString &name);

private:
    friend PaletteRegistry &paletteRegistry();
    PaletteRegistry();

    mutable QMutex m_mutex;
    QMap<QString, PaletteRecord> m_palettes;
};

// The one table of the process.
PaletteRegistry &paletteRegistry();
