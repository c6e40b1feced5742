#pragma once

// What the acquisition found on one frame of a thickness measurement: the
// positions of three echoes and a fourth position, in samples times the
// divisor, and whether the frame's measurement is void.
struct ThicknessRecord
{
    double echo1 = 0.0;
    double echo2 = 0.0;
    double echo3 = 0.0;
    double position = 0.0;
    double divisor = 1.0;
    bool invalid = true;
};
