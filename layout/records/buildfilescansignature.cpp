#include "layout/records/buildfilescansignature.h"

#include "layout/records/computedscankind.h"
#include "layout/records/filescansignature.h"
#include "layout/records/scanhaszeroreference.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "document/filelist.h"
#include "param/core/paramlocker.h"

void buildFileScanSignature(FileScanSignature &signature, const QString &fileKey)
{
    hmi::param::ParamLocker locker;
    signature = FileScanSignature();
    FileList *files = fileList();
    FileNode *file = files && !fileKey.isEmpty() && files->hasChild(fileKey)
        ? qobject_cast<FileNode *>(files->child(fileKey))
        : nullptr;
    if (!file || !file->configRoot())
        return;
    ConfigRoot &config = *file->configRoot();
    signature.acquisitionData = file->hasAcquisitionData();
    signature.encoderSetup = config.encoders()->setupValue();
    signature.twoAxis = config.encoders()->isTwoAxisSetup();
    signature.valid = true;
    const QList<KindTaggedNode *> scans = config.scans()->childListOf();
    signature.scanCount = scans.size();
    signature.kind = scans.size() == 1 ? FileScanSignature::OneScan : FileScanSignature::SeveralScans;
    for (KindTaggedNode *scan : scans) {
        signature.scanKinds << computedScanKind(*scan);
        signature.zeroReference = signature.zeroReference || scanHasZeroReference(*scan);
    }
}
