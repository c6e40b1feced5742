#include "layout/records/layoutcontext.h"

namespace {

// Before main runs: sheets and previews queue contexts from the start.
const int g_layoutContextTypeId = qRegisterMetaType<LayoutContext>("LayoutContext");
const int g_layoutDocTypeId = qRegisterMetaType<HLayoutDoc>("HLayoutDoc");

} // namespace

void LayoutContext::clear()
{
    *this = LayoutContext();
}

bool LayoutContext::isSingleView() const
{
    return kind != MultiFile && sheets.size() == 1 && sheets.front().size() == 1 && files.size() == 1;
}
