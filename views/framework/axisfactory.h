#pragma once

#include <memory> // the kind object is handed over

class AxisKind;

// Makes the kind objects of the display axes, with their initial settings
// and the current appearance colours.
class AxisFactory
{
public:
    // The kind object of the id (0 to 8, TenWayChoice); null for any other.
    static std::unique_ptr<AxisKind> create(int kindId);
};
