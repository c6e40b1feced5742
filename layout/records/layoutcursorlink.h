#pragma once

#include "param/catalogue/crossreference.h" // the one record of a link

// A link between two cursor points of a layout: the record that the cursor
// points' members append (appendCrossReference) is the one a layout stores.
// Its fields, in the order the layout keeps them: ownerLayerId (the id of
// the cursor whose coordinate refers to another one) and ownerIndex (its
// point), referencedLayerId and referencedIndex (the referenced cursor and
// point), and code (the axis kind of the coordinate).
using LayoutCursorLink = CrossReference;
