#pragma once

// Registers the program's CSV exporters with the views' export requests:
// the amplitudes for a view's image data, the depths along the laws for a
// table of frames, the positions for a C-scan, and the frames of a range
// for the A-scans. Called once at start-up.
void installDataExporters();
