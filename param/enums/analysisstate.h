#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The analysis state of an open file: what its acquisition asks of its
// instrument. Any state but StoppedAnalysisState also turns the validation of
// the file's changes on; the loader puts a valid data file into
// AcquiringAnalysisState, in which its link drives no instrument. Files rely
// on the numbers.
enum FourWayChoiceM : qint32 {
    StoppedAnalysisState = 0,
    AcquiringAnalysisState = 1,
    // Acquiring, the instrument's outputs driven; views opened meanwhile show
    // the last frame.
    ShowingLastAnalysisState = 2,
    RecordingAnalysisState = 3,
};
