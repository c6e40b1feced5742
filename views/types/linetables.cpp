/*
 * Picks the table builder for a view's lines from two choices: whether side 1 is the lead or the
 * cross range in the current layout mode, and whether the table counts samples or skips.
 */
#include "views/types/linetables.h"

#include "views/framework/imagebuffer.h"
#include "views/framework/viewgeometry.h"
#include "views/types/siderange.h"

void buildLineTables(const DataMapping &mapping, ViewGeometry &geometry, LineTableCount count)
{
    // Any count other than Samples takes the Skips builders.
    const bool samples = count == LineTableCount::Samples;
    switch (sideRange(1, geometry.layoutMode)) {
    case SideRange::Lead:
        if (samples)
            ImageBuffer::buildColumnTable(mapping, &geometry);
        else
            ImageBuffer::buildPixelTableSkips(mapping, &geometry);
        break;
    case SideRange::Cross:
        if (samples)
            ImageBuffer::buildRowTable(mapping, &geometry);
        else
            ImageBuffer::buildRowTableSkips(mapping, &geometry);
        break;
    case SideRange::Neither:
        // The geometry keeps the tables it had.
        break;
    }
}
