#pragma once

#include "layout/records/layoutdocitem.h"   // held by value
#include "layout/records/stlayoutcontext.h" // held by value

#include <QByteArray>
#include <QString>

class QMimeData;

// What a drag onto a pane of a sheet carries, in one of the three pane
// formats, and the bytes of each. Every format starts with the source file
// id, the file current in the main window where the drag started: a pane
// takes a drop only from its own window's file. A drop may come from any
// program, so a payload that runs short or whose documents do not parse
// reads as no payload at all.
struct PanePayload
{
    // In the order in which a pane looks for them: the first one present in
    // a drag decides.
    enum class Format {
        None,
        // An item to be made: its type name, its record and the context.
        NewItem,
        // The content of another pane, which the source pane swaps.
        PaneContent,
        // A layout file to load into the pane, and the context.
        NewLayout,
    };

    Format format = Format::None;
    QString sourceFileId;
    // NewLayout: the layout file; empty for the file's own stored layout.
    QString layoutPath;
    // NewItem: the item factory's name of the item to make.
    QString itemTypeName;
    // NewItem: the item's record; its file key does not travel, the reading
    // item takes the file from the context.
    LayoutDocItem record;
    // NewItem and NewLayout.
    StLayoutContext context;

    static QString mimeType(Format format);

    // The item drag with which a view extracted from a cursor fills another
    // pane: the first record of the view's single-view layout, bound to the
    // cursor of the layer id instead of a scan; the rest of the record stays
    // as the layout gives it.
    static PanePayload extraction(const QString &sourceFileId, const LayoutDocItem &layoutRecord, int cursorLayerId,
                                  const StLayoutContext &context);

    // Empty for Format::None.
    QByteArray toBytes() const;
    // Sets the bytes on the data under the format's MIME type.
    void addTo(QMimeData &data) const;

    // The payload of the format read from the bytes; Format::None when they
    // run short or do not parse. Bytes after the payload are not looked at.
    static PanePayload fromBytes(Format format, const QByteArray &bytes);
    // The payload of the first pane format that the data hold.
    static PanePayload fromMimeData(const QMimeData &data);
};
