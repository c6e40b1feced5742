#pragma once

class QString;

// Where the layer finds its device definitions: one XML file per device,
// built into the layer's resources, and a user's own copies of them, which
// take precedence.

// The built-in definitions; each file that matches the filter makes one
// device, named by the prefix followed by the file's base name.
QString hclDefinitionDirectory();
QString hclDefinitionFilter();
QString hclObjectNamePrefix();

// The user's folder of the layer under the home directory, and its folder
// of definition copies.
QString hclUserFolder();
QString hclUserDefinitionFolder();

// The definition file of the device of that text: the user's copy when one
// exists, else the built-in file.
QString hclDefinitionPath(const QString &text);

// Tests only: puts the user's folder of the layer elsewhere, so that tests
// leave the home directory alone. Honoured only while QStandardPaths' test
// mode is on; returns whether it was.
bool setHclUserFolderForTests(const QString &folder);
