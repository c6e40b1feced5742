#pragma once

class HView;
class LayoutItem;

namespace hmi {
namespace gui {

// The 2D view that an item shows, found as its container finds it: the view
// structure of the item's id in the item's file, and the view drawn for it.
// Null for no item, a file or structure that is not there, or a structure
// that no view draws. Takes the parameter lock.
HView *dataViewOf(const LayoutItem *item);
// After a command on its cursors: gives the item's view frame the focus back
// and repaints its view. Nothing for an item that is no view frame.
void refocusViewFrame(LayoutItem *item);

} // namespace gui
} // namespace hmi
