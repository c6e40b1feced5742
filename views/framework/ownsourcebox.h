#pragma once

class LayerProperties;

// The master that a view which reads a box from it gets when it made its
// data-source layer itself, with one point: the four corners of a box over
// the beams of the layer's scan by the profile that the view lays its
// samples out by, so that it holds every sample, read along x and z as a box
// over the beams is. Point 0 holds the low x and z, point 1 the low x and
// high z, point 2 the high x and low z, point 3 the high x and z.
class OwnSourceBox
{
public:
    static constexpr int cornerCount = 4;

    // Gives a layer of fewer points the corners; a layer that holds them
    // keeps its place. Under the caller's lock; throws HException, naming
    // the layer, when its scan has no beams or the corners are refused.
    static void fit(LayerProperties &layer);
};
