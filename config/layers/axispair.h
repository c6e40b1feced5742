#pragma once

#include <memory> // the pair owns its axes

class CursorMeasurements;
class LayerAxis;

// The two axes of a view with three options, as a view hands them to its
// cursors and layers: the first option is the initial snapToData of a layer.
// A copy owns copies of both axes. A pair made without axes (a layer that no
// view shows yet) reads and clamps nothing.
class AxisPair
{
public:
    // A pair without axes.
    explicit AxisPair(bool option1 = false, bool option2 = false, bool option3 = false);
    AxisPair(const LayerAxis &first, const LayerAxis &second, bool option1, bool option2, bool option3);
    AxisPair(const AxisPair &other);
    AxisPair &operator=(const AxisPair &other);
    // The second axis goes first.
    ~AxisPair();

    // The first axis for side 1, the second for any other side; null in a
    // pair without axes.
    const LayerAxis *axis(int side) const;
    const LayerAxis *first() const { return m_first.get(); }
    const LayerAxis *second() const { return m_second.get(); }
    bool option1() const { return m_options[0]; }
    bool option2() const { return m_options[1]; }
    bool option3() const { return m_options[2]; }

    // Each axis, the first first, brings the point's coordinate into its
    // limits.
    void clampValues(CursorMeasurements &point) const;

private:
    std::unique_ptr<LayerAxis> m_first;
    std::unique_ptr<LayerAxis> m_second;
    bool m_options[3] = {false, false, false};
};
