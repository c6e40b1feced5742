#pragma once

#include "layout/records/hlayoutdoc.h"       // held by value
#include "layout/records/layoutcursorlink.h" // held by value
#include "layout/records/layoutdocnode.h"    // held by value

#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <vector>

class QByteArray;
class ScanList;

// What a layout file, a session file or a file's stored session layout is
// read into, and what a sheet is turned into: sheet groups of layout
// documents, the files they refer to, the links between their cursor points,
// and the layout's path, name and description. Copies are plain values:
// every document of a copy is its own, so that an edit of one copy (also
// through a read-only path, QDomDocument being a shared handle) never shows
// in another. Registered as the metatype "LayoutContext" when the library
// is loaded, as the layout document is as "HLayoutDoc", so that both pass
// queued signals.
struct LayoutContext
{
    enum Kind : int {
        // One scan of one file.
        SingleScan = 0,
        // Several scans of one file.
        SingleFile = 1,
        // Several files, named by the file table.
        MultiFile = 2
    };

    using SheetGroup = std::vector<HLayoutDoc>;

    LayoutContext() = default;
    // Loaded as loadFromFile and loadFromXmlText load; a failure leaves the
    // constructor.
    explicit LayoutContext(const QString &path);
    explicit LayoutContext(const QByteArray &text);

    // Kind 0 and nothing else.
    void clear();
    // Not of several files, and one sheet group of one document for one file
    // record; the leaves of the document are not counted.
    bool isSingleView() const;

    // Through layout XML (layout/xml/): a failed load leaves the context
    // cleared, a failed save leaves the path as it was; every failure is
    // HException code 4 naming the file or the session layout.
    // Clears, then loads the file; the path becomes the path given.
    void loadFromFile(const QString &path);
    // The embedded form; an empty text gives an empty context.
    LayoutContext &loadFromXmlText(const QByteArray &text);
    void saveToFile(const QString &path);
    // The embedded form; empty for an empty context.
    QByteArray toXmlText() const;

    // Every file record takes the id of the open file at the same absolute
    // path (the last of several), and every item with a file index the id
    // of that record; records of files not open keep their ids.
    void bindOpenFiles();
    // Renumbers the items' scan ids onto the scans of a file whose scan list
    // is given, kind class by kind class (scanmatchingclass.h), in order
    // within a class; an id of no mapped scan becomes 0, and the file
    // record takes the list's kinds. False, and no item changed, when the
    // list holds a different number of scans, or of scans of some class.
    bool reorderScanIds(int fileIndex, const ScanList &scans);
    // Under the parameter lock appends the links that the points of the
    // cursors of the first sheet group's items hold to points of other
    // cursors, then normalises the context. A cursor of a file that is not
    // open, or that the file does not hold, is logged and skipped; so is a
    // failed normalisation, the links collected so far staying.
    void collectCursorLinks();

    // Carries the settings of the views of another single-view context over
    // to the views of this one that show the same kind of view of the
    // corresponding scan: each takes the other's options with its own layout
    // of the data directions, depth path and reference A-scan kept, and,
    // with withLayers, the other's cursors and second layers. The options
    // that place a view on its data (zoom, frames shown, origin) are dropped
    // unless keepPlacement. Nothing changes when the other is this context,
    // or either is of several files or not single-view.
    void applySettingsFrom(const LayoutContext &other, bool withLayers, bool keepPlacement);
    // The target's options rebuilt from the source's, as applySettingsFrom
    // gives them to one view.
    static void mergeItemSettings(const LayoutDocItem &source, LayoutDocItem &target, bool keepPlacement);
    // The source's layers onto the target's of the same kind, list by list,
    // in order; the others are added with fresh ids, except those that only
    // their own view's data can make.
    static void mergeLayers(const LayoutDocItem &source, LayoutDocItem &target);

    int kind = SingleScan;
    // Contexts of a file, a session or a sheet hold one group with one
    // document per tab sheet, in tab order.
    std::vector<SheetGroup> sheets;
    QVector<LayoutDocNode> files;
    QList<LayoutCursorLink> cursorLinks;
    QString path;
    QString layoutName;
    QString layoutDescription;
};

Q_DECLARE_METATYPE(LayoutContext)
Q_DECLARE_METATYPE(HLayoutDoc)
