#pragma once

class QString;
struct FileScanSignature;

// Describes the scans of the open file of the id, under the parameter lock,
// for the layout catalogue. A file id that names no open file gives a
// signature of kind FileScanSignature::Unusable.
void buildFileScanSignature(FileScanSignature &signature, const QString &fileKey);
