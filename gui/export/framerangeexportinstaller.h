#pragma once

// Makes the views' frame-range export requests write through
// FrameRangeCsvExporter: the start-up of the program calls it once.
void installFrameRangeExport();
