/*
 * Hands five process-wide computation objects and functions to the configuration classes that call
 * them.
 */
#include "compute/installcomputations.h"

#include "compute/laws/esbtfocallaws.h"
#include "compute/laws/focallawraypathsolver.h"
#include "compute/laws/focallawrecordbuilder.h"
#include "compute/laws/lawfilepair.h"
#include "compute/tfm/tfmcomputationlibrary.h"

#include "config/scan/esbtlawset.h"
#include "config/scan/focallawsource.h"

void installComputations()
{
    // Stateless, so that one for the whole process serves every thread.
    static const TfmComputationLibrary library;
    // The objects are passed by address, so they are static: the addresses stay valid after this
    // function returns, and a repeated call installs the same objects again.
    FmcReconstructionLibrary::install(&library);
    FocalLawSource::installCustomMaker(&makeCivaLawPair);
    EsbtLawSet::installBeamMaker(&makeEsbtBeamRecords);
    static FocalLawRayPathSolver rayPaths;
    RayPathSolver::install(&rayPaths);
    static FocalLawRecordBuilder lawRecords;
    LawRecordBuilder::install(&lawRecords);
}
