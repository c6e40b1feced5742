#pragma once

#include <QStringList>

struct LayoutContext;
struct StLayoutContext;

// What of the first sheet of a layout cannot be made for the file the
// request is for: the item types that no creator is registered for, and the
// views whose type, translated for the file, has no view creator. Empty
// when every pane can be filled; the texts name the type for a tool tip.
QStringList layoutViewsMissing(const LayoutContext &layout, const StLayoutContext &request);
