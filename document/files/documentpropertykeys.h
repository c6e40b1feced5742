#pragma once

#include <QString>

// The keys of the document properties of configuration and data files. They
// are the file format: never change one. Where a child of the file node
// holds the value, the key is that child's name.
namespace DocumentPropertyKeys {

// The version of the file layout that this program writes.
constexpr unsigned kFormatVersion = 11;

QString writerVersion();
QString savedSystemText();
QString formatVersion();
QString configuration();
QString firstAuxiliary();
QString sessionLayout();
QString secondAuxiliary();
QString instrumentVersion();
QString instrumentSettings();
QString recordingDate();
QString recordingSystemText();
QString framesRekeyed();

} // namespace DocumentPropertyKeys
