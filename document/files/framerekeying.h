#pragma once

class ConfigRoot;
class FrameStore;

// Data files of format versions 0 to 4 keyed the frames of an encoded
// acquisition otherwise than by the cell of the encoder grid at which each
// frame was taken. Re-keys the store's index by grid cell, once: a writable
// file gets the flag property and is written back through a copy beside it
// that replaces it whole, so that a failure leaves the file as it was (the
// failure is logged naming the file, and the index stays re-keyed in memory,
// as for a read-only file). A frame without a usable header leaves the index
// untouched. Does nothing for a configuration outside a file list.
void rekeyFramesByGridPosition(FrameStore *store, ConfigRoot *root);
