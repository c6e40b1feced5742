#include "corpusseeds.h"

#include "seedwriting.h"

#include <QByteArray>
#include <QString>

using namespace hmi::param;

namespace corpuswriter {

// The kernel's memory information as /proc/meminfo gives it, and texts that
// give no figure.
void writeAvailableMemorySeeds()
{
    const QString target = QStringLiteral("available_memory");
    writeSeed(target, QStringLiteral("kernel_form"),
              QByteArray("MemTotal:       16318204 kB\nMemFree:         1220300 kB\nMemAvailable:    9876543 kB\n"
                         "Buffers:          204800 kB\nHugePages_Total:       0\n"));
    writeSeed(target, QStringLiteral("older_kernel"),
              QByteArray("MemTotal: 1024 kB\nMemFree: 512 kB\nCached: 128 kB\n"));
    writeSeed(target, QStringLiteral("other_unit"), QByteArray("MemAvailable: 12 MB\n"));
}

} // namespace corpuswriter
