#pragma once

#include "layout/records/catalogentry.h" // held by value

#include <QList>
#include <QString>

struct FileScanSignature;

// The layout files of one folder (the user's layouts or the program's own),
// each read with the scans it needs, and those that fit an open file. The
// folder's own files are read, then those of its subfolders one level down;
// deeper ones are not. A file that does not read is logged with its path
// and left out.
class LayoutFileCatalog
{
public:
    // The names under which layouts are saved.
    static QString layoutFilePattern();

    // An empty path, or a folder that does not exist, gives an empty catalogue.
    explicit LayoutFileCatalog(const QString &folder);

    // The layouts that fit the file, sorted by layout name (code unit by
    // code unit, so capitals first). Nothing, and an error line, for a
    // signature of no use.
    void filterForFile(const FileScanSignature &file);
    const QList<LayoutContext> &matchingLayouts() const { return m_matching; }
    // Every layout read, in reading order.
    const QList<CatalogEntry> &entries() const { return m_all; }

private:
    void readFolder(const QString &folder);

    QList<CatalogEntry> m_all;
    QList<LayoutContext> m_matching;
};
