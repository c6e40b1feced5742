#pragma once

// Installs, for the whole process, the count of recorded frames that the
// configuration asks of the file holding a node: the frames of that file's
// acquisition store, none for a node outside every open file or a file whose
// store is not open. The document model calls it at its start.
void installFileStoreFrameCount();
