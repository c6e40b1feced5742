/*
 * Turns each propagation mode's delays into indexes into the recorded A-scans and joins them with
 * the mode's pair list. buildReconstructionTables calls computeDelayTables, which runs
 * delayTableForModel for one model after another; that computes the raw delays and has
 * subtractGroupOffsets lower them in place. Cancelling throws nothing: the functions return early
 * with partial results.
 */
#include "compute/tfm/delaytables.h"

#include "compute/tfm/tfmdelaymodel.h"
#include "config/tfm/tfmsetup.h"
#include "config/tfm/transmitreceivepairs.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// A null flag reads as not cancelled. Relaxed order is enough because only the flag's own value
// matters here.
bool isSet(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

// The difference is taken in 64 bits, so it cannot wrap before it is clamped: delay 100 with
// offset -32700 gives 32800, held to 32767. Delay 100 with offset 300 gives -200, which afterwards
// looks like any other negative entry.
qint16 lowered(qint16 delay, int offset)
{
    const long long value = (long long)delay - offset;
    return qint16(std::clamp<long long>(value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

} // namespace

void subtractGroupOffsets(const QVector<int> &groupOffsets, const TfmElementSet &elements, DelayTable &table,
                          const std::atomic<bool> *cancel)
{
    const TfmPairGroups groups = buildTransmitReceivePairs(elements);
    Eigen::Index pairs = 0;
    for (const TfmPairGroup &group : groups)
        pairs += Eigen::Index(group.size());
    // Both size checks run before the first write, so a table that fails them is left unchanged.
    if (pairs != table.cols())
        throw std::invalid_argument("a delay table of " + std::to_string(table.cols()) + " pairs cannot be lowered by "
                                    + "the offsets of " + std::to_string(pairs) + " pairs");
    if (groupOffsets.size() < elements.size())
        throw std::invalid_argument(std::to_string(groupOffsets.size()) + " sample offsets for "
                                    + std::to_string(elements.size()) + " elements");
    for (const TfmPairGroup &group : groups) {
        if (isSet(cancel))
            return;
        if (group.empty())
            continue;
        // The first pair's transmitter stands for the whole group, so all pairs of a group must
        // share it.
        const int transmitter = group.front().transmitter.index;
        if (transmitter < 0 || transmitter >= groupOffsets.size())
            throw std::out_of_range("an element's index is not its place in the element list");
        const int offset = groupOffsets.at(transmitter);
        if (offset == 0)
            continue;
        for (const TfmPairRecord &pair : group) {
            // A missing path stays missing whatever the offset's sign.
            for (qint16 &delay : table.col(pair.pairIndex)) {
                if (delay >= 0)
                    delay = lowered(delay, offset);
            }
        }
    }
}

DelayTable delayTableForModel(const PathDelayModel &model, const TfmSetup &setup, const std::atomic<bool> *cancel)
{
    // The pointer form of dynamic_cast yields null for another kind of model, which allows the
    // clearer exception below.
    const auto *delays = dynamic_cast<const TfmDelayModel *>(&model);
    if (!delays)
        throw std::invalid_argument("a delay model without delay tables");
    // A table cut short by the flag is not to be used: the caller reads the
    // flag again before it does.
    DelayTable table = std::move(*delays->computeDelays(setup.box().allPoints(), cancel, true));
    subtractGroupOffsets(setup.groupOffsets(), setup.elementSet(), table, cancel);
    return table;
}

std::vector<DelayTable> computeDelayTables(const TfmSetup &setup, const std::atomic<bool> *cancel)
{
    std::vector<DelayTable> tables;
    tables.reserve(setup.models().size());
    for (const std::unique_ptr<PathDelayModel> &model : setup.models()) {
        tables.push_back(delayTableForModel(*model, setup, cancel));
        // Read after the push, so a cancelled run still returns the table it was working on, and
        // the result may be shorter than the list of models.
        if (isSet(cancel))
            break;
    }
    return tables;
}

std::vector<ReconstructionTable> buildReconstructionTables(const TfmSetup &setup, const std::atomic<bool> *cancel)
{
    // Checked before the costly delay computation. Surplus pair lists are accepted and ignored.
    if (std::size_t(setup.pairLists().size()) < setup.models().size())
        throw std::invalid_argument(std::to_string(setup.pairLists().size()) + " pair lists for "
                                    + std::to_string(setup.models().size()) + " propagation modes");
    std::vector<DelayTable> delays = computeDelayTables(setup, cancel);
    std::vector<ReconstructionTable> tables;
    tables.reserve(delays.size());
    const auto rows = quint32(setup.box().rowCount());
    const auto columns = quint32(setup.box().columnCount());
    // Bounded by the delay tables, not the models, since a cancelled run may have made fewer;
    // entry i still belongs to model i.
    for (std::size_t i = 0; i < delays.size(); ++i)
        tables.emplace_back(rows, columns, std::move(delays[i]), setup.pairLists().at(int(i)));
    return tables;
}
