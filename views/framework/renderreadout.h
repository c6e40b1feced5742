#pragma once

// What one rendering tells the cursors' readout besides its blocks and the
// two values of its render state: the samples across the rendered range,
// the scan step of the first block, the offset of the view's sample indexes
// and whether depths come from the blocks' own scales. Taken on the render
// thread with the blocks, read on the GUI thread.
struct RenderReadout
{
    unsigned renderedSampleCount = 0;
    int firstScanStep = 0;
    int sampleIndexOffset = 0;
    bool blockScaledDepth = false;
};
