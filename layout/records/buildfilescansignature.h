#pragma once

class QString;
struct FileScanSignature;

// Describes the scans of the open file of the id, under the parameter lock,
// for the layout catalogue. A file id that names no open file gives a
// signature of kind FileScanSignature::Unusable.
void buildFileScanSignature(FileScanSignature &signature, const QString &fileKey);

// Describes one scan of the open file as a file of that scan alone, with
// acquisition data and both description flags set, as a scan's own layout
// list matches layouts. Unusable for a file id or scan index of nothing.
void buildScanLayoutSignature(FileScanSignature &signature, const QString &fileKey, int scanIndex);
