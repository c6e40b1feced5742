/*
 * Fills a catalogue signature from an open file's configuration, either for its whole scan list or
 * for one scan treated as a file of its own. Both functions reset the caller's signature first and
 * return with that invalid default when the lookup fails, so a caller can reuse one object.
 */
#include "layout/records/buildfilescansignature.h"

#include "layout/records/computedscankind.h"
#include "layout/records/filescansignature.h"
#include "layout/records/scanhaszeroreference.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/core/paramlocker.h"

void buildFileScanSignature(FileScanSignature &signature, const QString &fileKey)
{
    hmi::param::ParamLocker locker;
    // The kinds are appended below, so without this reset a reused signature would keep those of
    // the previous file.
    signature = FileScanSignature();
    FileNode *file = openFileNodeOf(fileKey);
    if (!file)
        return;
    ConfigRoot &config = *file->configRoot();
    signature.acquisitionData = file->hasAcquisitionData();
    signature.encoderSetup = config.encoders()->setupValue();
    signature.twoAxis = config.encoders()->isTwoAxisSetup();
    signature.valid = true;
    const QList<KindTaggedNode *> scans = config.scans()->childListOf();
    signature.scanCount = scans.size();
    // An empty list ends up as SeveralScans with a count of 0, and is still valid.
    signature.kind = scans.size() == 1 ? FileScanSignature::OneScan : FileScanSignature::SeveralScans;
    for (KindTaggedNode *scan : scans) {
        signature.scanKinds << computedScanKind(*scan);
        signature.zeroReference = signature.zeroReference || scanHasZeroReference(*scan);
    }
}

void buildScanLayoutSignature(FileScanSignature &signature, const QString &fileKey, int scanIndex)
{
    hmi::param::ParamLocker locker;
    signature = FileScanSignature();
    FileNode *file = openFileNodeOf(fileKey);
    if (!file)
        return;
    ConfigRoot &config = *file->configRoot();
    const QList<KindTaggedNode *> scans = config.scans()->childListOf();
    // With three scans the indexes 0 to 2 pass and 3 is refused.
    if (scanIndex < 0 || scanIndex >= scans.size())
        return;
    KindTaggedNode &scan = *scans.at(scanIndex);
    signature.kind = FileScanSignature::OneScan;
    signature.valid = true;
    // Set whatever the file's encoders say; encoderSetup still takes the file's own value, so the
    // two need not agree.
    signature.twoAxis = true;
    signature.scanCount = 1;
    signature.acquisitionData = true;
    signature.encoderSetup = config.encoders()->setupValue();
    signature.scanKinds << computedScanKind(scan);
    signature.zeroReference = scanHasZeroReference(scan);
}
