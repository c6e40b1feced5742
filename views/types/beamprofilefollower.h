#pragma once

#include <array>

class DataViewParams;
class HView;

namespace hmi {
namespace param {
class Trigger;
} // namespace param
} // namespace hmi

// What a beam cross-section with profile lines follows: its master and
// reference cursors (their first points and their links), and its display
// options (showBScan and the four line colours). Each has a trigger that
// calls the view's slot from the event loop. GUI thread only; the view
// outlives it.
class BeamProfileFollower
{
public:
    // The triggers call the view's slots; the display trigger watches the
    // display options at once. Takes the parameter lock.
    BeamProfileFollower(HView *view, const char *sourcesSlot, const char *displaySlot);
    // Under the parameter lock.
    ~BeamProfileFollower();
    BeamProfileFollower(const BeamProfileFollower &) = delete;
    BeamProfileFollower &operator=(const BeamProfileFollower &) = delete;

    // The source trigger watches the first points and the links of both
    // cursors anew; true when the reference link designates a cursor layer.
    // The caller holds the parameter lock.
    bool watchSources(DataViewParams &params);
    // The cached showBScan and the line colours of the options, current,
    // minimum, maximum and average; the display trigger acknowledged. The
    // caller holds the parameter lock.
    void readDisplayOptions(DataViewParams &params, std::array<qint32, 4> &colours);
    bool showsBScan() const { return m_showBScan; }
    // The trigger that the cursor part of the decoder settings subscribes
    // to the other layers of both chains.
    hmi::param::Trigger *sourceTrigger() const { return m_ptrSourceTrigger; }

private:
    hmi::param::Trigger *m_ptrSourceTrigger = nullptr;
    hmi::param::Trigger *m_ptrDisplayTrigger = nullptr;
    bool m_showBScan = true;
};
