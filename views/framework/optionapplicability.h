#pragma once

#include "config/referenceascan.h" // the samples are returned by value

#include <optional>

class DataViewParams;

// Which display options of a 2-D view mean something for its view type and
// scan, and the options that a view frame carries into its view. Every write
// goes through the option's own setters, so a second run changes nothing and
// tells nobody.
namespace optionapplicability {

// The eight display switches of a view frame, one bit each, mirroring the
// ruler, grid and circular-ruler options.
enum DisplaySwitch {
    TopRulerSwitch = 1 << 0,
    BottomRulerSwitch = 1 << 1,
    LeftRulerSwitch = 1 << 2,
    RightRulerSwitch = 1 << 3,
    VerticalGridSwitch = 1 << 4,
    HorizontalGridSwitch = 1 << 5,
    GridDotsSwitch = 1 << 6,
    CircularRulerSwitch = 1 << 7,
};

// The switches that the options of the view hold, under the lock; 0 for a
// null structure.
int displaySwitchesOf(const DataViewParams *viewParams);

// Whether a view of the type offers the three grid switches; a frame
// without a view offers them.
bool gridSwitchesOffered(std::optional<int> viewType);

// Writes the switches into the options through their setters, under the
// lock: the rulers marked shown, the grids shown exactly when offered.
// Nothing for a null structure.
void writeDisplaySwitches(DataViewParams *viewParams, int switches, bool gridsOffered);

// Marks each option shown or hidden for the view type and the scan of the
// view's scan key, resets the options that mean nothing there, and answers
// the display switches, which the frame takes over as pending. Without a
// view type (the frame has no view yet) only the options that few types
// offer are hidden. A null structure is logged and answers nothing.
std::optional<int> applyOptionApplicability(DataViewParams *viewParams, std::optional<int> viewType);

// The envelope option that the view's first render switch follows; false
// for a null structure.
bool envelopeModeOf(const DataViewParams *viewParams);

// The samples of the reference A-scan that the view's option names, from the
// file's list of reference A-scans; empty for the no-reference text, for a
// null structure and for a name the list does not hold (logged).
ReferenceAScan::Samples referenceAScanSamplesOf(const DataViewParams *viewParams);

} // namespace optionapplicability
