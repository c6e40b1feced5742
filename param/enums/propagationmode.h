#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The propagation mode of a TFM reconstruction, named by the legs of the
// wave (L longitudinal, T transverse) from transmitter to receiver. Files
// rely on the numbers.
enum SeventeenWayChoiceC : qint32 {
    LLPropagationMode = 0,
    TTPropagationMode = 1,
    LTPropagationMode = 2,
    TLPropagationMode = 3,
    LLLPropagationMode = 4,
    LLTPropagationMode = 5,
    LTLPropagationMode = 6,
    LTTPropagationMode = 7,
    TLLPropagationMode = 8,
    TLTPropagationMode = 9,
    TTLPropagationMode = 10,
    TTTPropagationMode = 11,
    LLLLPropagationMode = 12,
    LLTTPropagationMode = 13,
    TTLLPropagationMode = 14,
    TTTTPropagationMode = 15,
    // No mode: the second to fourth modes of a reconstruction start so.
    NoPropagationMode = 16,
};
