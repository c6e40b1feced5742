#include "layout/records/layoutcontext.h"

void LayoutContext::clear()
{
    *this = LayoutContext();
}

bool LayoutContext::isSingleView() const
{
    return kind != MultiFile && sheets.size() == 1 && sheets.front().size() == 1 && files.size() == 1;
}
