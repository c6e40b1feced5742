#pragma once

// The probe_file and wedge_file targets: the bytes are written to a file and
// loaded into the second probe of a fresh open file, or into its wedge. A
// refused file must leave the configuration's XML exactly as it was; an
// accepted one must leave a probe that saves to a file again.

#include "fuzzenvironment.h"
#include "openfileenvironment.h"

#include "gui/editors/probewedgefiles.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

inline int fuzzProbeOrWedgeFile(const uint8_t *data, size_t size, bool wedge)
{
    setUpFuzzEnvironment();
    setUpOpenFileEnvironment();
    const QDir scratch(fuzzScratchFolder());
    const QString path = scratch.filePath(wedge ? QStringLiteral("input.utwedge") : QStringLiteral("input.utprobe"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(fuzzBytes(data, size));
    }
    FileNode *file = nullptr;
    QString fileId;
    QString probeKey;
    QString before;
    {
        hmi::param::ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        file->configRoot()->probes()->append(QString());
        if (!hmi::param::ParamSys::commitOrRejectPending())
            std::abort();
        fileId = file->objectName();
        probeKey = file->configRoot()->probes()->childAt(1)->objectName();
        before = hmi::param::XmlSnapshot(file->configRoot()).toString(-1);
    }
    const bool loaded =
        wedge ? hmi::gui::loadWedgeFile(path, fileId, probeKey) : hmi::gui::loadProbeFile(path, fileId, probeKey);
    if (!loaded) {
        hmi::param::ParamLocker locker;
        if (hmi::param::XmlSnapshot(file->configRoot()).toString(-1) != before) {
            std::fprintf(stderr, "a refused file changed the configuration\n");
            std::abort();
        }
    } else {
        const QString saved = scratch.filePath(QStringLiteral("saved"));
        if (!(wedge ? hmi::gui::saveWedgeFile(saved, fileId, probeKey)
                    : hmi::gui::saveProbeFile(saved, fileId, probeKey))) {
            std::fprintf(stderr, "an accepted file left a probe that does not save\n");
            std::abort();
        }
    }
    {
        hmi::param::ParamLocker locker;
        fileList()->remove(file);
        hmi::param::ParamSys::commitOrRejectPending();
    }
    dropUserMessages();
    return 0;
}
