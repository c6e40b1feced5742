#pragma once

#include <QString>

// One cursor of a view for a replay bar: the view container lists these, one
// per cursor whose position the bar under the view shows and sets.
struct CursorBarSpec
{
    // Set by the view that lists the cursor; the bar keeps it.
    bool flag = false;
    // The layer kind whose position leaf the bar edits.
    int cursorKind = 0;
    QString fileId;
    // The view whose cursors are meant, and the cursor's place among them.
    QString viewName;
    int cursorIndex = 0;
    // Kept for the view container; the bar does not read it.
    int extra = 0;
};
