#pragma once

#include <QList>

// The views that the context menu of a 2D view offers to extract from one of
// its cursors, by the view's type and the kind of its scan: from the cursor
// under the mouse when it is of a kind they can follow, else from a new
// cursor of a kind they can.
struct ExtractionEntry
{
    // Translated in the context of the 2D view container.
    const char *text;
    // The view type of the view to make.
    int extract;
    // The single-view layout that describes it, and the entry's icon.
    const char *layoutFile;
    const char *pixmap;
};

struct ExtractionSource
{
    // The view type the view's pane keeps from its layout record.
    int viewCode = -1;
    int scanKind = 0;
    bool twoAxisSetup = false;
    bool cursorHit = false;
    int cursorType = 0;
    bool annotation = false;
};

struct ExtractionOffer
{
    enum Kind {
        None,
        // The entries follow the cursor under the mouse.
        CurrentCursor,
        // Each entry makes a new cursor of its type.
        NewCursor
    };
    struct Item
    {
        const ExtractionEntry *entry;
        int cursorType;
    };

    Kind kind = None;
    QList<Item> items;
};

// The eight views there are single-view layouts of, in the order of the
// view types they make.
const QList<ExtractionEntry> &extractionEntries();
ExtractionOffer extractionOffer(const ExtractionSource &source);
