#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/resource.h>

// How far the largest resident size of the process has grown since the
// object was made, in kilobytes: the kernel's peak is first set back to the
// present size, so that a larger peak of an earlier test hides nothing.
// Where the peak cannot be set back, the growth is measured against the
// earlier peak.
class PeakResidentGrowth
{
public:
    PeakResidentGrowth()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        m_start = peakKilobytes();
    }

    long kilobytes() const { return peakKilobytes() - m_start; }

private:
    static long peakKilobytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("VmHWM:"))
                    return line.mid(6).simplified().split(' ').value(0).toLong();
            }
        }
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    long m_start = 0;
};
