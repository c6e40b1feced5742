/*
 * Keeps one process-wide pointer to the installed computations; it owns nothing, so the library
 * must stay alive until it is replaced or uninstalled.
 */
#include "config/fmc/fmcreconstructionlibrary.h"

namespace {

const FmcReconstructionLibrary *g_fmcReconstructionLibrary = nullptr;

} // namespace

FmcReconstructionLibrary::~FmcReconstructionLibrary() = default;

void FmcReconstructionLibrary::install(const FmcReconstructionLibrary *library)
{
    g_fmcReconstructionLibrary = library;
}

const FmcReconstructionLibrary *FmcReconstructionLibrary::installed()
{
    return g_fmcReconstructionLibrary;
}
