#pragma once

#include <utility>
#include <vector>

// The sound velocities of the legs of one propagation path, in path order
// (one per letter of the mode's path code), and the velocity in the wedge
// the path crosses first (mm/µs). Compared exactly; NaN never equals.
struct PathLegs
{
    // The wedge velocity of a path that crosses no wedge: a common wedge
    // material's, never used by the contact computations.
    static constexpr double defaultWedgeVelocity = 2.33;

    PathLegs() = default;
    explicit PathLegs(std::vector<double> legs, double wedge = defaultWedgeVelocity)
        : velocities(std::move(legs))
        , wedgeVelocity(wedge)
    {
    }

    // Not on a path without legs.
    double firstLegVelocity() const { return velocities.front(); }
    double lastLegVelocity() const { return velocities.back(); }
    int legCount() const { return int(velocities.size()); }

    bool operator==(const PathLegs &other) const
    {
        return velocities == other.velocities && wedgeVelocity == other.wedgeVelocity;
    }
    bool operator!=(const PathLegs &other) const { return !(*this == other); }

    std::vector<double> velocities;
    double wedgeVelocity = defaultWedgeVelocity;
};
