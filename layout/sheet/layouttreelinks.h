#pragma once

struct HLayoutDoc;
struct LayoutContext;
struct StLayoutContext;

// The parts of loading a layout into a tree that need no node class.

// The line written for an item record whose node id matches no pane.
void logLoadMismatch();

// Under the parameter lock links the context's cursor points again, link by
// link, along their axis kinds. The file is the request's when it names one,
// else the one that the document's items holding both cursors share. A link
// that cannot be made (unknown file, cursor, point or axis kind, points that
// do not fit) writes its line and the next one follows.
void linkLayoutCursors(const LayoutContext &context, const HLayoutDoc &document, const StLayoutContext &request);
