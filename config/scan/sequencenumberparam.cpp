/*
 * Limits a zero-based selection to the sequences of a custom focal-law pair. The upper bound and
 * the range check share one count, which asks the reader node and so brings it up to date first.
 * Without custom laws the count is 0, which fixes the maximum at 0 and turns the range check off.
 */
#include "config/scan/sequencenumberparam.h"

#include "config/scan/focallawsource.h"
#include "config/scan/scanconfig.h"
#include "config/scan/sequencereadernode.h"

#include "param/core/paramlocker.h"
#include "param/values/prevalidation.h"

#include <QCoreApplication>

#include <exception>

SequenceNumberParam::SequenceNumberParam(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                         SequenceReaderNode *reader)
    : ValueLeaf(parent, name)
    , m_scan(scan)
    , m_reader(reader)
{
}

SequenceNumberParam::~SequenceNumberParam() = default;

int SequenceNumberParam::selectableCount() const
{
    hmi::param::ParamLocker locker;
    // An imported ESBT file is one sequence, each of its laws a beam: only
    // a custom pair offers sequences to choose from.
    if (!m_scan->usesCustomLaws())
        return 0;
    // The pointer belongs to the reader, so it is used here under the lock and not kept.
    const FocalLawSource *pair = m_reader->customLaws();
    try {
        return pair ? pair->sequenceCount() : 0;
    } catch (const std::exception &) {
        // The reader's own validity tells what is wrong with the pair.
        return 0;
    }
}

int SequenceNumberParam::maximum() const
{
    // Counts of 0 and 1 both give 0; five sequences give 4.
    const int count = selectableCount();
    return count > 0 ? count - 1 : 0;
}

void SequenceNumberParam::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // Switching to custom laws keeps the number, which preValidate() then checks against the new
    // pair.
    if (source && source == m_scan->inspectionMember(QStringLiteral("focalLawsSource")) && !m_scan->usesCustomLaws())
        ValueLeaf::setValue(0);
    ValueLeaf::watchedParamChanged(source);
}

int SequenceNumberParam::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    const int count = selectableCount();
    const int n = value();
    // With four sequences, 0 to 3 pass and 4 is refused, reported as law 5 of 4. A count of 0
    // leaves the number to the base check.
    if (count > 0 && (n < 0 || n >= count)) {
        // A null string means that no text is wanted; an empty one that is not null receives it.
        if (message && !message->isNull())
            message->append(QCoreApplication::translate("SequenceNumberParam",
                                                        "Law %1 is selected, and the imported sequence holds %2 laws.")
                                .arg(n + 1)
                                .arg(count));
        return hmi::param::PreValidation::Invalid;
    }
    return ValueLeaf::preValidate(message);
}
