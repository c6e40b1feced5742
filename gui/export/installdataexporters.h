#pragma once

// Registers the program's CSV exporters with the views' export requests:
// the amplitudes for a view's image data, the depths along the laws for a
// table of frames, the positions for a C-scan. Called once at start-up.
void installDataExporters();
