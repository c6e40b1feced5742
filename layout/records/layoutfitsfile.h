#pragma once

struct CatalogEntry;
struct FileScanSignature;
struct LayoutContext;

// The layout catalogue's matching of a layout to an open file's signature
// (buildfilescansignature.h).

// Fills the entry's signature from its context: the first file record's scan
// count, every scan asking for the plain scan's code but those that a view of
// the first sheet asks a kind of. A layout of several files, one without a
// file record or a sheet, and a view of a scan beyond the count are logged
// with the layout's path; the first two give a signature that fits no file,
// the view is not counted.
void buildLayoutSignature(CatalogEntry &entry);

// Whether the layout is offered for the file: the number of scans, their
// kinds as a load would match them (matchlayoutscans.h), and what the views
// of the first sheet need of the encoders, the data and the scans.
bool layoutFitsFile(const CatalogEntry &entry, const FileScanSignature &file);

// False for a context that is not a single view; otherwise layoutFitsFile
// of an entry made of a copy.
bool layoutContextFitsFile(const LayoutContext &context, const FileScanSignature &file);
