#pragma once

#include "param/enums/enumtypes.h" // the type's declaration in the catalogue

// The kind of a file the program names or offers, by its extensions
// (lookupInStaticNameTable): the values after PdfFileKind select no
// extension. The auto-save choice of the preferences shares the type without
// giving its values this meaning.
enum ThirteenWayChoice : qint32 {
    // Every kind the program opens or writes, data first.
    AnyFileKind = 0,
    DataFileKind = 1,
    ConfigurationFileKind = 2,
    SessionFileKind = 3,
    ProbeFileKind = 4,
    WedgeFileKind = 5,
    PngImageFileKind = 6,
    // Every image format the program writes, PNG first.
    ImageFileKind = 7,
    PdfFileKind = 8,
};
