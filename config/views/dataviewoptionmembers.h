#pragma once

// The member classes of a 2D data view's options whose behaviour goes beyond
// their catalogue rows: the computed ruler and grid choices, the visible
// frame count, the scrolling mode whose default follows the view type, the
// node that follows the shown value, the reference A-scan that follows the
// file's references, and the eight displayed thresholds.

#include "param/catalogue/dataviewoptionentries.h"
#include "param/catalogue/view3doptionentries.h" // the threshold rows
#include "param/enums/viewtype.h"                // the encoded view's kind

#include <QPointer>

class KindTaggedNode;

namespace dataviewoptionmembers {

// The ruler choice of a mask of the four ruler toggles (bit 1 the third
// toggle, 2 the fourth, 4 the first, 8 the second), and the mask of a choice
// (0 outside 1 to 11).
int rulersOfMask(int mask);
int maskOfRulers(int rulers);

// The grid choice of the three grid toggles; false when the toggles give no
// choice (the third with either of the others).
bool gridsOfToggles(bool first, bool second, bool third, int &grids);

// The frames that a zoom shows of a file of the count: at the zoom scale all
// of them, never more than the count; all of them for a zoom that is not a
// positive number, none for a negative scale.
unsigned visibleFrames(unsigned frameCount, double zoom, double zoomScale);

// The name of a displayed threshold of an options group: the title of the
// group's view, its lines joined (a fixed word for an untitled view and for
// the A-scan), and "low" or "high".
QString thresholdName(const hmi::param::Param &threshold, bool low);

// The preferences' amplitude range, which sets the views' full scale; null
// in a tree without it.
hmi::param::Param *amplitudeRangePreference();
// The rectification setting of a scan; null for a scan without one.
hmi::param::Leaf *rectificationOf(KindTaggedNode &scan);

} // namespace dataviewoptionmembers

// The ruler choice, computed from the four ruler toggles; choosing a ruler
// sets the toggles of its mask and clears the others.
class RulersOption : public Parameter::Rulers
{
    HMI_PARAM_TYPE(RulersOption, Parameter::Rulers)

public:
    using Rulers::Rulers;
    ~RulersOption() override;

    // Always true: the toggles store what changes.
    bool setValue(const TwelveWayChoice &value) override;
    // A choice outside 1 to 11 clears the toggles; a choice within them
    // only when each toggle of its mask is enabled or already set.
    bool accept(const TwelveWayChoice &value) const override;
    // While any toggle can be set.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

protected:
    bool recompute() override;
};

// The grid choice, computed from the three grid toggles; a combination that
// names no choice keeps the last one.
class GridsOption : public Parameter::Grids
{
    HMI_PARAM_TYPE(GridsOption, Parameter::Grids)

public:
    using Grids::Grids;
    ~GridsOption() override;

    // Sets the toggles of the choice (0 clears them); a choice above 4
    // changes nothing. Always true.
    bool setValue(const FiveWayChoiceB &value) override;
    // A choice whose toggles are all enabled; none above 4.
    bool accept(const FiveWayChoiceB &value) const override;
    // While any toggle can be set.
    bool isEnabled(const hmi::param::Param *askingChild = nullptr) const override;

protected:
    bool recompute() override;
};

// The number of frames the view shows at its zoom.
class VisibleFrameCountOption : public Parameter::EntryB010
{
    HMI_PARAM_TYPE(VisibleFrameCountOption, Parameter::EntryB010)

public:
    using EntryB010::EntryB010;
    ~VisibleFrameCountOption() override;

protected:
    bool recompute() override;
};

// The zoom, whose highest value follows the view's frames: at that zoom
// fewestShownFrames frames stay shown, and it never exceeds highestZoom; a
// view of fewer frames than that keeps the zoom scale. Without a view the
// frames count as none.
class ZoomOption : public Parameter::Zoom
{
    HMI_PARAM_TYPE(ZoomOption, Parameter::Zoom)

public:
    static constexpr double fewestShownFrames = 10.0;
    static constexpr double highestZoom = 100.0;

    using Zoom::Zoom;
    ~ZoomOption() override;

    double maximum() const override;
};

// The scrolling mode of encoded data: 1 by default in the views of type 27,
// 0 in the others; it takes that default again when the view type changes.
class EncodedScrollingModeOption : public Parameter::EncodedScrollingMode
{
    HMI_PARAM_TYPE(EncodedScrollingModeOption, Parameter::EncodedScrollingMode)

public:
    using EncodedScrollingMode::EncodedScrollingMode;
    ~EncodedScrollingModeOption() override;

    // The view type for which the default is 1.
    static constexpr int encodedViewType = CursorProjectionTopViewType;

    TwoWayChoiceG defaultValue() const override;
    void watchedParamChanged(hmi::param::Param *source) override;
};

// The reference A-scan shown beside the view's own: it watches the file's
// list of reference A-scans, where the view is in a file, and tells its
// observers of every change of that list.
class ReferenceAScanOption : public Parameter::ReferenceAScan
{
    HMI_PARAM_TYPE(ReferenceAScanOption, Parameter::ReferenceAScan)

public:
    ReferenceAScanOption(hmi::param::Param *parent, const QString &name, const QString &initial);
    ~ReferenceAScanOption() override;

    void watchedParamChanged(hmi::param::Param *source) override;
};

// The plain node that follows the choice between amplitude and depth.
class ThresholdModeNode : public Parameter::EntryB022
{
    HMI_PARAM_TYPE(ThresholdModeNode, Parameter::EntryB022)

public:
    using EntryB022::EntryB022;
    ~ThresholdModeNode() override;
};

// The displayed depth thresholds: each follows the group's low or high
// threshold base, as it stands, and the group's choice between amplitude and
// depth. A threshold is named after its view, with "low" or "high".
#define QUILLON_DATA_VIEW_THRESHOLD_CLASS(Name, Base)                                                                  \
    class Name : public Parameter::Base                                                                                \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Parameter::Base)                                                                          \
                                                                                                                       \
    public:                                                                                                            \
        Name(hmi::param::Param *parent, const QString &name, bool low);                                                \
        ~Name() override;                                                                                              \
        QString displayName() const override { return dataviewoptionmembers::thresholdName(*this, isLow()); }          \
                                                                                                                       \
    protected:                                                                                                         \
        double convertFromSource(double sourceValue) const override { return sourceValue; }                            \
        double convertToSource(double shownValue) const override { return shownValue; }                                \
    };

// The displayed amplitude thresholds: the group's low or high threshold
// base on the scale that the view's scan shows (SignedAmplitudeRange). They
// follow the base, the choice between amplitude and depth, the
// rectification of the view's scan and the preferences' amplitude range,
// which sets the full scale.
#define QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_CLASS(Name)                                                              \
    class Name : public Parameter::AmplitudeThreshold                                                                  \
    {                                                                                                                  \
        HMI_PARAM_TYPE(Name, Parameter::AmplitudeThreshold)                                                            \
                                                                                                                       \
    public:                                                                                                            \
        Name(hmi::param::Param *parent, const QString &name, bool low);                                                \
        ~Name() override;                                                                                              \
        /* Follows the rectification of this scan from now on, and no longer */                                        \
        /* that of the scan before; none for a null scan. Under the lock. */                                           \
        void followScan(KindTaggedNode *scan);                                                                         \
        QString displayName() const override { return dataviewoptionmembers::thresholdName(*this, isLow()); }          \
                                                                                                                       \
    protected:                                                                                                         \
        double convertFromSource(double sourceValue) const override;                                                   \
        double convertToSource(double shownValue) const override;                                                      \
                                                                                                                       \
    private:                                                                                                           \
        QPointer<hmi::param::Leaf> m_scanSetting;                                                                      \
    };

QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_CLASS(AmplitudeThresholdOption)
QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_CLASS(AuxiliaryAmplitudeThresholdOption)
QUILLON_DATA_VIEW_THRESHOLD_CLASS(DepthThresholdOption, DepthThreshold)
QUILLON_DATA_VIEW_THRESHOLD_CLASS(AuxiliaryDepthThresholdOption, DepthThreshold)

#undef QUILLON_DATA_VIEW_AMPLITUDE_THRESHOLD_CLASS
#undef QUILLON_DATA_VIEW_THRESHOLD_CLASS
