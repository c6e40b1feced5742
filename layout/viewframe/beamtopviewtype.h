#pragma once

// Makes the view frames create the two beam top views for their view-type
// ids.
void registerBeamTopViewTypes();
