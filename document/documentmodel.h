#pragma once

// The start and the end of the document model.

// Builds the registries of the configuration's structure types (welds,
// probes, wedges and scans, with the names that older files carry) now, in
// the start-up thread, so that a refused registration stops the start rather
// than the first file that is opened. Further calls find them built.
void registerConfigurationTypes();

// Registers the configuration types and installs the frame count of a node's
// file (installFileStoreFrameCount), then under the parameter lock appends one
// file node with default content to the list of open files. Called once at
// start-up, after the list of open files exists.
void initDocumentModel();

// Under the parameter lock removes the file nodes from the list of open
// files, the last first, until it is empty. Called at shut-down, before the
// hardware layer and the parameter tree are taken down.
void removeAllFileNodes();
