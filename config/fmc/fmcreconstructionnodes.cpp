/*
 * Computes the members that lead from an FMC scan's records to its reconstruction: the recording
 * windows, the pairs that reach the box, the normalisation factors, the set-up built from windows
 * and pairs, and the gain image. Each compute() resets its status, gathers its inputs through a
 * shared helper or from other members, and stores its result last. Failures, including exceptions
 * from the library, become an error text and a status code, and a member that depends on another
 * takes over that member's failure. The getters for the table, items, factors and set-up update
 * under the lock and return by value.
 */
#include "config/fmc/fmcreconstructionnodes.h"

#include "config/fmc/fmcimagemetatype.h"
#include "config/fmc/fmcproberecord.h"
#include "config/fmc/fmcreconstructionlibrary.h"
#include "config/fmc/fmcscanparams.h"
#include "config/fmc/raypathcalculators.h"
#include "config/part/partconfig.h"
#include "config/processing/gaincurveaxis.h"
#include "config/processing/processingnodeb.h"
#include "config/processing/processingworkarea.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanformulas.h"
#include "config/scan/scanrecord.h"
#include "config/tfm/fmcacquisitiongroup.h"
#include "config/tfm/roiboxnode.h"
#include "config/tfm/tfmconfig.h"
#include "config/tfm/tfmsurroundings.h"

#include "param/core/paramlocker.h"
#include "param/core/typednodebypath.h"

#include "support/availablememory.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>

namespace {

// Qt looks translations up by context and source text, so changing this string loses the
// translated messages.
const char *const kReconstructionContext = "FmcScanParams";
constexpr quint64 kMegabyte = 1024 * 1024;

// What every reconstruction member computes from: the records, the box
// shifted for the transmitting probe, the elements of the acquisition
// group, refreshed, and where asked the modes' items and calculators.
struct ReconstructionInputs
{
    ScanRecord record;
    FmcProbeRecord transmitting;
    FmcProbeRecord receiving;
    TfmBox box;
    TfmElementSet elements;
    QVector<PathLegs> items;
    // Made with the address of the elements above, so the elements must be filled first and the
    // struct must not be moved while the calculators are in use.
    PathDelayModel::Models calculators;
};

// Needs the scan record, the transmitting probe's record and the elements in place.
// FmcReconstructionItems calls it separately, because it needs calculators only for a probe on a
// wedge.
void addCalculators(FmcScanParams *scan, ReconstructionInputs &inputs)
{
    inputs.items = fmcPropagationItems(scan, inputs.record, inputs.transmitting);
    inputs.calculators = makeRayPathCalculators(inputs.record, inputs.transmitting, inputs.items, &inputs.elements);
}

// Throws instead of returning null, so callers stay inside a try block and report a missing
// library like any other failed computation.
const FmcReconstructionLibrary &reconstructionLibrary()
{
    const FmcReconstructionLibrary *library = FmcReconstructionLibrary::installed();
    if (!library)
        throw std::logic_error(
            QCoreApplication::translate(kReconstructionContext, "no reconstruction library is installed")
                .toStdString());
    return *library;
}

// The aperture of the earliest echoes: from the first element to the last,
// their crossings within the interface interval.
QVector<ArrivalRequest> reconstructionArrivalRequests(const ReconstructionInputs &inputs,
                                                      const QVector<PathLegs> &items)
{
    const QVector<TfmElement> &elements = inputs.elements.elements();
    // Depends on the transmitting probe alone, so one interval serves the requests of all modes.
    const std::pair<double, double> interval = fmcInterfaceInterval(inputs.transmitting);
    QVector<ArrivalRequest> requests;
    for (const PathLegs &item : items) {
        ArrivalRequest request;
        request.legs = item;
        request.apertureStart = elements.first().position;
        request.apertureEnd = elements.last().position;
        request.surfaceMin = interval.first;
        request.surfaceMax = interval.second;
        request.box = inputs.box;
        request.thickness = inputs.record.thickness;
        // Borrowed, not copied: the requests are usable only while the inputs they were made from
        // exist.
        request.elements = &inputs.elements;
        request.samplingFrequency = fmcCalculatorStep(inputs.record);
        requests.append(request);
    }
    return requests;
}

} // namespace

// --- the common base ----------------------------------------------------------------

FmcReconstructionNode::FmcReconstructionNode(hmi::param::Param *parent, const QString &name, FmcScanParams *scan)
    : ReportingComputedParam(parent, name)
    , m_scan(scan)
{
}

FmcReconstructionNode::~FmcReconstructionNode() = default;

void FmcReconstructionNode::addPartInputs()
{
    hmi::param::ParamLocker locker;
    // Without a part the node simply gets no part inputs.
    if (PartConfig *part = tfmsurroundings::part(m_scan->element())) {
        addInput(part->thickness());
        for (const char *velocity : {"longWaveVelocity", "shearWaveVelocity"}) {
            // The velocities are looked up by name, and one that the part does not have is left
            // out.
            if (hmi::param::Param *member = tfmsurroundings::partMember(part, velocity))
                addInput(member);
        }
    }
}

ReconstructionStatus FmcReconstructionNode::status()
{
    hmi::param::ParamLocker locker;
    // May run compute(), so that the status returned belongs to the present inputs.
    updateIfNeeded();
    return m_status;
}

bool FmcReconstructionNode::failWith(const QString &reason, ReconstructionStatus::Code code)
{
    // The node's path goes in front of the reason, so the message tells which member failed.
    // Returning false lets compute() end with a single return statement.
    m_errorText = QCoreApplication::translate(kReconstructionContext, "%1: %2").arg(path(), reason);
    m_status = ReconstructionStatus{code, 0, 0};
    return false;
}

bool FmcReconstructionNode::failAfter(FmcReconstructionNode *input)
{
    // The text is taken over unchanged and gets no second path in front, so after a chain of
    // failures it still names the member where the trouble began.
    m_errorText = input->errorText();
    m_status = input->status();
    return false;
}

namespace {

// Fills the inputs; false, with the node's error text and status set, when
// a record, the box or the elements cannot be had.
template <typename Fail>
bool reconstructionInputs(FmcScanParams *scan, ReconstructionInputs &inputs, Fail fail, bool calculators)
{
    // The records come first, because the transmitting probe's position decides how the box is
    // shifted.
    if (!scan->fillRecords(inputs.record, inputs.transmitting, inputs.receiving))
        return fail(QCoreApplication::translate(kReconstructionContext, "the scan's records cannot be filled"),
                    ReconstructionStatus::ScanRecordUnavailable);
    RoiBoxNode *roi = scan->tfm()->roiBox();
    inputs.box = scan->tfm()->shiftedRoiBox(inputs.transmitting.position);
    // A box node that is still dirty after its box was asked for could not compute it, so its own
    // error text is passed on.
    if (roi->isDirty())
        return fail(roi->errorText(), ReconstructionStatus::ComputationFailed);
    FmcAcquisitionGroup *acquisition = scan->acquisitionSetup();
    // The element set is read only after a successful refresh; otherwise it could belong to
    // earlier settings.
    if (!acquisition->refresh())
        return fail(acquisition->errorText(), ReconstructionStatus::ComputationFailed);
    inputs.elements = acquisition->elementSet();
    if (calculators)
        addCalculators(scan, inputs);
    return true;
}

// The longest window any transmitter needs: the latest echoes come one per
// transmit group (an active element, in set order), the earliest one per
// element of the set, so each group is matched with its own element rather
// than with the element of the same place in the list.
int windowSpan(const TfmElementSet &elements, const QVector<int> &earliest, const QVector<int> &latest)
{
    // With two active elements, earliest echoes 100 and 110 and latest echoes 400 and 450, the
    // windows need 300 and 340 samples, so the span is 340. Without an active element it stays 0.
    int span = 0;
    int group = 0;
    for (int i = 0; i < elements.size() && i < earliest.size() && group < latest.size(); ++i) {
        // An element that does not transmit is passed over without using up a latest echo, which
        // keeps group in step with the active elements.
        if (!elements.active().test(std::size_t(elements.elements().at(i).id)))
            continue;
        const int needed = latest.at(group) - earliest.at(i);
        // The first group sets the span outright, so the starting 0 never hides a negative
        // difference.
        span = group == 0 ? needed : std::max(span, needed);
        ++group;
    }
    return span;
}

} // namespace

// --- member 4 -----------------------------------------------------------------------

FmcSampleIndexTable::FmcSampleIndexTable(hmi::param::Param *parent, const QString &name, FmcScanParams *scan)
    : FmcReconstructionNode(parent, name, scan)
{
    hmi::param::ParamLocker locker;
    addInput(scan->acquisitionSetup());
    addInput(scan->tfm()->roiBox());
    addInput(scan->tfm()->activePropagationModes());
    // The arrival requests carry the part's thickness, so a change of the part has to reach this
    // table.
    addPartInputs();
}

FmcSampleIndexTable::~FmcSampleIndexTable() = default;

bool FmcSampleIndexTable::compute()
{
    resetStatus();
    ReconstructionInputs inputs;
    // Lets the free helper set this node's error text and status, and passes on the false that
    // failWith returns.
    const auto fail = [this](const QString &reason, ReconstructionStatus::Code code) { return failWith(reason, code); };
    try {
        if (!reconstructionInputs(scan(), inputs, fail, true))
            return false;
        const FmcReconstructionLibrary &library = reconstructionLibrary();
        const QVector<int> latest = library.latestArrivals(inputs.box, inputs.calculators, inputs.elements);
        const QVector<int> earliest = library.earliestArrivals(reconstructionArrivalRequests(inputs, inputs.items),
                                                               inputs.transmitting.wedge.hasWedge);
        if (latest.size() != earliest.size())
            return failWith(QCoreApplication::translate(kReconstructionContext, "the window's ends do not match"));
        // The earliest echoes become the openings of the elements' windows, with the one span for
        // all of them beside the list. Assigned last, so a failure or an exception before this
        // point leaves the former table.
        m_table = IntListWithValue{earliest, windowSpan(inputs.elements, earliest, latest)};
        return true;
    } catch (const std::exception &failure) {
        // Covers the library's exceptions as well as the one thrown when no library is installed.
        return failWith(QString::fromStdString(failure.what()));
    }
}

IntListWithValue FmcSampleIndexTable::table()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_table;
}

int FmcSampleIndexTable::span()
{
    return table().value;
}

int FmcSampleIndexTable::largestStart()
{
    // Kept in a local because table() returns by value: begin() and end() must come from the same
    // list.
    const QVector<int> starts = table().values;
    // An empty table gives 0, as there is no largest element to dereference.
    return starts.isEmpty() ? 0 : *std::max_element(starts.begin(), starts.end());
}

int FmcSampleIndexTable::smallestStart()
{
    return minOfIntVector(table().values);
}

// --- member 7 -----------------------------------------------------------------------

FmcReconstructionItems::FmcReconstructionItems(hmi::param::Param *parent, const QString &name, FmcScanParams *scan)
    : FmcReconstructionNode(parent, name, scan)
{
    hmi::param::ParamLocker locker;
    addPartInputs();
    addInput(tfmsurroundings::scanMember(scan, "acquisitionFreqSelect"));
    addInput(scan->tfm()->roiBox());
    addInput(scan->tfm()->activePropagationModes());
    addInput(scan->acquisitionSetup());
}

FmcReconstructionItems::~FmcReconstructionItems() = default;

bool FmcReconstructionItems::compute()
{
    resetStatus();
    ReconstructionInputs inputs;
    const auto fail = [this](const QString &reason, ReconstructionStatus::Code code) { return failWith(reason, code); };
    try {
        // Calculators are not asked for here; the wedge branch below adds them when they are
        // needed.
        if (!reconstructionInputs(scan(), inputs, fail, false))
            return false;
        const TfmPairGroups pairs = buildTransmitReceivePairs(inputs.elements);
        // On a wedge the library finds, for each mode, the pairs whose paths reach the box's
        // corners. In contact no such search is made: the coverage is built from the pairs and the
        // number of active modes, and this branch does not ask for the library.
        if (inputs.transmitting.wedge.hasWedge) {
            addCalculators(scan(), inputs);
            m_items = reconstructionLibrary().cornerPairCoverage(inputs.box, inputs.calculators, pairs);
        } else {
            m_items = fullPairCoverage(pairs, scan()->tfm()->activePropagationModes()->refreshedItemCount());
        }
        return true;
    } catch (const std::exception &failure) {
        return failWith(QString::fromStdString(failure.what()));
    }
}

QVector<PairCoverage> FmcReconstructionItems::items()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_items;
}

double FmcReconstructionItems::averageOfComputedItems()
{
    return averagePairCoverage(items());
}

// --- member 8 -----------------------------------------------------------------------

FmcNormalisationFactors::FmcNormalisationFactors(hmi::param::Param *parent, const QString &name, FmcScanParams *scan,
                                                 FmcReconstructionItems *items, hmi::param::Param *exponent)
    : FmcReconstructionNode(parent, name, scan)
    , m_items(items)
{
    hmi::param::ParamLocker locker;
    addInput(items);
    addInput(exponent);
    addInput(scan->tfm()->activePropagationModes());
}

FmcNormalisationFactors::~FmcNormalisationFactors() = default;

bool FmcNormalisationFactors::compute()
{
    resetStatus();
    // The items must be current before their pairs are counted; if they fail, their error becomes
    // this node's error.
    if (!m_items->refresh())
        return failAfter(m_items);
    const float step = float(scan()->sensitivityStep());
    QVector<float> factors;
    const QVector<PairCoverage> items = m_items->items();
    for (int i = 0; i < items.size(); ++i) {
        // The divisor grows with the number of pairs, so at the same step an item of 64 pairs gets
        // half the factor of one of 32.
        const float divisor = float(items.at(i).pairs.size()) * amplitudeScale * pairWayFactor * step;
        // A divisor that is zero or not finite gives the factor 0, which the next test turns into
        // a failure. An item without pairs takes this way: 0 pairs, divisor 0, factor 0.
        const float factor =
            std::isfinite(divisor) && divisor != 0.0f ? float(FmcScanParams::sensitivityNumerator) / divisor : 0.0f;
        // Also catches a quotient that overflows or vanishes in single precision. One such item
        // fails the whole node, so the list never has gaps and its positions match those of the
        // items.
        if (!std::isfinite(factor) || factor == 0.0f)
            return failWith(QCoreApplication::translate(kReconstructionContext,
                                                        "item %1 of %2 pairs at the sensitivity step %3 has no "
                                                        "finite normalisation")
                                .arg(i)
                                .arg(items.at(i).pairs.size())
                                .arg(double(step)));
        factors.append(factor);
    }
    // Replaced only once every item has a usable factor.
    m_factors = factors;
    return true;
}

QVector<float> FmcNormalisationFactors::factors()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_factors;
}

// --- member 10 ----------------------------------------------------------------------

FmcTfmSetupNode::FmcTfmSetupNode(hmi::param::Param *parent, const QString &name, FmcScanParams *scan,
                                 FmcSampleIndexTable *table, FmcReconstructionItems *items, hmi::param::Param *exponent)
    : FmcReconstructionNode(parent, name, scan)
    , m_table(table)
    , m_items(items)
{
    hmi::param::ParamLocker locker;
    addPartInputs();
    addInput(tfmsurroundings::scanMember(scan, "acquisitionFreqSelect"));
    addInput(scan->tfm()->roiBox());
    addInput(scan->tfm()->activePropagationModes());
    addInput(exponent);
    addInput(scan->acquisitionSetup());
    // The set-up takes the window and the pairs as they stand.
    addInput(table);
    addInput(items);
}

FmcTfmSetupNode::~FmcTfmSetupNode() = default;

bool FmcTfmSetupNode::compute()
{
    resetStatus();
    ReconstructionInputs inputs;
    const auto fail = [this](const QString &reason, ReconstructionStatus::Code code) { return failWith(reason, code); };
    try {
        if (!reconstructionInputs(scan(), inputs, fail, true))
            return false;
        // Both members are refreshed before anything is read from them, the table first. If both
        // would fail, the table's error is the one reported.
        if (!m_table->refresh())
            return failAfter(m_table);
        if (!m_items->refresh())
            return failAfter(m_items);
        // One list for each item, in the items' order, so that a place in this list means the same
        // mode as in the items.
        QVector<QVector<int>> pairLists;
        for (const PairCoverage &item : m_items->items())
            pairLists.append(item.pairs);
        m_setup = TfmSetup(inputs.box, inputs.elements, m_table->table().values, inputs.calculators, pairLists);
        return true;
    } catch (const std::exception &failure) {
        // Puts the exception's text inside a sentence about the set-up, since the bare text would
        // not tell which step failed.
        return failWith(
            QCoreApplication::translate(kReconstructionContext, "the TFM reconstruction cannot be set up (%1)")
                .arg(QString::fromStdString(failure.what())));
    }
}

TfmSetup FmcTfmSetupNode::setup()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_setup;
}

// --- member 15 ----------------------------------------------------------------------

FmcImageMatrix::FmcImageMatrix(hmi::param::Param *parent, const QString &name, FmcScanParams *scan)
    : FmcReconstructionNode(parent, name, scan)
{
    // Its images travel as the registered matrix type.
    fmcImageMetaTypeId();
}

FmcImageMatrix::~FmcImageMatrix() = default;

// Returns an empty string when the image fits and the reason when it does not, so callers test for
// emptiness.
QString FmcImageMatrix::memoryRefusal(int rows, int columns) const
{
    // In floating point: the product of two counts may pass 64 bits.
    const double bytes = 2.0 * double(rows) * double(columns) * double(sizeof(float));
    const std::optional<quint64> available = availableMemoryBytes();
    // A grid of 4000 x 5000 points counts as 2 * 4000 * 5000 * 4 = 160000000 bytes, shown as 153
    // MB in a refusal. When the system cannot tell its available memory, only a size beyond the
    // 64-bit range is refused.
    if (bytes < double(std::numeric_limits<qint64>::max()) && (!available || bytes <= double(*available)))
        return QString();
    return QCoreApplication::translate(kReconstructionContext,
                                       "the image of a TFM grid of %1 x %2 points needs %3 MB, more than the %4 MB "
                                       "the system has available")
        .arg(rows)
        .arg(columns)
        .arg(bytes / double(kMegabyte), 0, 'f', 0)
        .arg(available ? *available / kMegabyte : 0);
}

bool FmcImageMatrix::compute()
{
    resetStatus();
    try {
        hmi::param::ParamLocker locker;
        KindTaggedNode *element = scan()->element();
        // The gain applies only while an amplitude correction is on.
        if (!hmi::param::typedChild<ScanCorrectionFlag>(element, QStringLiteral("computedFlagC"))->value())
            return true;
        TfmConfig *tfm = scan()->tfm();
        const int rows = tfm->roiDepthPointCount();
        const int columns = tfm->roiIndexPointCount();
        // Tested before the table bound, so a grid that breaks both limits is reported as a lack
        // of memory.
        const QString refusal = memoryRefusal(rows, columns);
        if (!refusal.isEmpty())
            return failWith(refusal);
        // The same bound as in constructFmcImage, which empties a larger matrix when it is copied;
        // an image accepted here stays within what can travel.
        if (rows > largestRows || columns > largestColumns)
            return failWith(QCoreApplication::translate(kReconstructionContext,
                                                        "a TFM grid of %1 x %2 points is larger than the %3 x %4 "
                                                        "points the gain tables hold")
                                .arg(rows)
                                .arg(columns)
                                .arg(largestRows)
                                .arg(largestColumns));
        auto *gain = hmi::param::typedChild<ProcessingNodeB>(element, QStringLiteral("processingNodeA"));
        // In slope mode the gain node takes its settings from the current box, which has to happen
        // before buildGainTable() below encodes them.
        if (GainCurveAxis::settingLeaf(gain, GainCurveAxis::Setting::Mode)->integerValue()
            == int(GainCurveAxis::Mode::Slope))
            gain->setFromTfmBox(tfm->roiBox()->box());
        // The node's own buffer, read in place.
        const QByteArray tables = QByteArray::fromRawData(reinterpret_cast<const char *>(gain->buildGainTable()),
                                                          ProcessingWorkArea::kBufferSize);
        // The byte array only wraps the gain node's buffer, so that buffer must stay unchanged
        // until the library has returned the factors; the lock is held throughout.
        setImage(reconstructionLibrary().gainCompensation(tables, rows, columns), rows, columns);
        return true;
    } catch (const std::exception &failure) {
        return failWith(QString::fromStdString(failure.what()));
    }
}

// Accepts the image whatever it holds and leaves the caller's string untouched.
bool FmcImageMatrix::isValid(QString *)
{
    return true;
}

void FmcImageMatrix::setImage(const QVector<float> &values, int rows, int columns)
{
    if (rows < 0 || columns < 0)
        throw std::invalid_argument("an image of a negative size");
    // Multiplied in 64 bits: 50000 x 50000 is 2500000000, which an int cannot hold, and is refused
    // by the next test.
    const qint64 count = qint64(rows) * qint64(columns);
    if (count > qint64(std::numeric_limits<int>::max()))
        throw std::bad_alloc();
    // Readers find a value by row and column, so a list that is too short or too long is rejected
    // before anything is stored.
    if (count != values.size())
        throw std::invalid_argument("an image whose values do not fill it");
    // For an unchanged count the new values are written over the old ones instead of replacing the
    // vector.
    if (m_values.size() == int(count))
        std::copy(values.begin(), values.end(), m_values.begin());
    else
        m_values = values;
    // Stored even when the count is unchanged, since 2 x 6 and 3 x 4 both hold 12 values. All the
    // checks that throw come earlier, so shape and values stay matched.
    m_rows = rows;
    m_columns = columns;
}

// Calls compute() directly instead of updateIfNeeded(), so the node computes even if nothing has
// changed. It takes no lock itself, and the node must not be null.
bool forwardToVirtualOfObject(hmi::param::ComputedParam *node)
{
    return node->compute();
}
