#pragma once

#include "views/cursors/kinds/gatecursor.h" // base class

class ScanConfig;

// The scan's interface gate on its A-scan: the window and threshold in
// which the view looks for the interface echo. It stands where the scan's
// settings put it and follows them while the user leaves it alone; once
// the user steps or drags it, the next refresh writes its position back
// into the settings. It measures, draws and is hit as a gate, but counts
// its samples from the A-scan's first one, since it finds the interface
// that the other gates count from.
class IftGateCursor : public GateCursor
{
    Q_OBJECT

public:
    static constexpr int iftGateKind = InterfaceGateLayerKind;
    static constexpr int iftColourIndex = 12;
    // The narrowest window written back, in microseconds: a drag of the end
    // onto the start leaves the search a window.
    static constexpr double smallestRange = 0.01;
    // A written-back setting that differs by less is left as it is.
    static constexpr double writeBackTolerance = 1e-9;

    IftGateCursor(int layerId, HView *view, const AxisPair &axes);
    ~IftGateCursor() override;

    // Installs the creator of kind 15 in the cursor manager's table.
    static void registerKind();

    bool positionedFromScan() const { return m_positionedFromScan; }

    // The settings re-read unless the user moved the gate since the last
    // refresh, then the gate's pixels and areas, then its position written
    // back into the settings.
    void prepare() override;
    void step(int steps, int side) override;
    void beginDrag(int x, int y, int part) override;
    void dragTo(int &handle, int x, int y, int part) override;
    // The A-scan's ranges and pixels counted from its first sample.
    void horizontalRange(float &low, float &high) override;
    void verticalRange(float &low, float &high) override;
    void pointPixel(CursorMeasurements *point, int &x, int &y) override;

public slots:
    // The window from the scan's start, range and threshold settings.
    void positionFromScan();

protected:
    void placeAtDefault() override;

private:
    // The scan's settings and its start and velocity; false, with one log
    // line, when the velocity cannot turn times into positions. Under the
    // parameter lock.
    struct ScanGate;
    bool readScanGate(ScanGate *gate) const;
    void writeBackToScan(const ScanGate &gate);

    bool m_positionedFromScan = false;
    bool m_userModified = true;
};
