/*
 * Resets a document in place through its members' own clear functions.
 */
#include "layout/records/hlayoutdoc.h"

void HLayoutDoc::clear()
{
    name.clear();
    splitDescription.clear();
    items.clear();
}
