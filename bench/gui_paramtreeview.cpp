// The parameter tree view over the rows of the shipped menu definition, bound
// to a file opened as document_bench opens them: showing the "scan" section
// of a file of 16 scans up to the first paint, beside a tree view over a
// standard item model filled with the same row texts; and painting 200 rows
// through the parameter item delegate, beside the standard delegate painting
// the same rows of the same model.
#include "gui/editors/paramtreeview.h"
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/ensureparamlistentry.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"
#include "config/wedge/wedgeparams.h"
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"
#include "param/core/paramlocker.h"

#include "bench/benchsize.h"
#include "bench/gui_benchapplication.h"
#include "bench/support_interleaved.h"
#include "document_benchfiles.h"
#include "tests/common/probewedge.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kScanCount = 16;
constexpr int kPaintedRows = 200;
constexpr int kViewWidth = 500;
constexpr int kViewHeight = 900;
// Longer than any first paint; a view that has not painted by then fails.
constexpr int kPaintWaitMs = 10000;

struct TreeBenchSetup
{
    QString fileId;
    // The "scan" section for the last scan of the file.
    QStringList scanRows;
    // Several sections one after the other, more rows than are painted.
    QStringList paintRows;
};

// The rows of the section with the group entries they name, as the editors'
// row builders make them.
QStringList sectionRows(const QString &fileId, const QString &filePath, const QString &section,
                        const QString &placeholder, const QString &replacement)
{
    const QStringList rows = hmi::gui::menuSectionParamPaths(section, filePath, placeholder, replacement);
    const QString groupPrefix = filePath + QStringLiteral("/misc/");
    for (const QString &row : rows) {
        if (row.startsWith(groupPrefix)) {
            const QString name = row.mid(groupPrefix.size()).section(QLatin1Char('/'), 0, 0);
            hmi::gui::ensureParamListEntry(fileId, name, name, true);
        }
    }
    return rows;
}

const TreeBenchSetup &treeBenchSetup()
{
    static const TreeBenchSetup setup = [] {
        gui_bench::ensureWidgetApplication();
        const BenchFiles &files = BenchFiles::get();
        // The group entries' stored states go to the benchmark's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, files.pathOf(QStringLiteral("settings")));
        hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
        TreeBenchSetup made;
        QString filePath;
        struct Section
        {
            QString name;
            QString placeholder;
            QString replacement;
        };
        std::vector<Section> sections;
        QString lastScan;
        {
            hmi::param::ParamLocker locker;
            auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
            ConfigRoot *config = file->configRoot();
            // More scans of the kind a new configuration starts with.
            const QString scanType = static_cast<KindTaggedNode *>(config->scans()->childAt(0))->elementTypeName();
            while (config->scans()->childCount() < kScanCount)
                config->scans()->append(scanType);
            auto *probe = static_cast<ProbeConfig *>(config->probes()->childAt(0));
            setProbeWedgeClass(probe, WedgeParams::typeName());
            made.fileId = file->objectName();
            filePath = file->path();
            lastScan = config->scans()->childAt(kScanCount - 1)->path();
            auto *view = static_cast<DataViewParams *>(
                file->liveDataSource()->views()->createElement(QStringLiteral("view2d"), DataViewParams::typeName()));
            view->setScan(static_cast<KindTaggedNode *>(config->scans()->childAt(0)));
            const QString scan = QStringLiteral("%SCAN%");
            sections = {
                {QStringLiteral("inspection"), QString(), QString()},
                {QStringLiteral("part"), QStringLiteral("%PART%"), config->part()->path()},
                {QStringLiteral("probe"), QStringLiteral("%PROBE%"), probe->path()},
                {QStringLiteral("wedge"), QStringLiteral("%WEDGE%"), probe->wedgeList()->childAt(0)->path()},
                {QStringLiteral("scan"), scan, config->scans()->childAt(0)->path()},
                {QStringLiteral("encoders"), QString(), QString()},
                {QStringLiteral("preferences"), QString(), QString()},
                {QStringLiteral("geometry"), QString(), QString()},
                {QStringLiteral("measures"), scan, config->scans()->childAt(0)->path()},
                {QStringLiteral("view2dbottom"), QStringLiteral("%VIEW%"), view->path()},
            };
        }
        made.scanRows = sectionRows(made.fileId, filePath, QStringLiteral("scan"), QStringLiteral("%SCAN%"), lastScan);
        for (const Section &section : sections)
            made.paintRows +=
                sectionRows(made.fileId, filePath, section.name, section.placeholder, section.replacement);
        return made;
    }();
    return setup;
}

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows the view and returns once its rows have been painted.
bool showUntilPainted(QTreeView &view)
{
    PaintWatch watch;
    view.viewport()->installEventFilter(&watch);
    view.resize(kViewWidth, kViewHeight);
    view.show();
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted && waited.elapsed() < kPaintWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    view.viewport()->removeEventFilter(&watch);
    return watch.painted;
}

// The texts of the model's rows below the parent, as standard items.
void copyRowTexts(const QAbstractItemModel &model, const QModelIndex &parent, QStandardItem *into)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex label = model.index(row, 0, parent);
        QList<QStandardItem *> items{new QStandardItem(label.data().toString()),
                                     new QStandardItem(label.siblingAtColumn(1).data().toString())};
        into->appendRow(items);
        copyRowTexts(model, label, items.first());
    }
}

int countRows(const QAbstractItemModel &model, const QModelIndex &parent)
{
    int rows = model.rowCount(parent);
    for (int row = 0; row < model.rowCount(parent); ++row)
        rows += countRows(model, model.index(row, 0, parent));
    return rows;
}

void BM_ShowTheScanSectionBesideAStandardItemTree(benchmark::State &state)
{
    const TreeBenchSetup &setup = treeBenchSetup();
    // The row texts the baseline shows, read from a view of the rows.
    QStandardItemModel texts;
    {
        hmi::gui::ParamTreeView view(nullptr, QStringLiteral("textParameters"));
        view.setFileId(setup.fileId);
        view.setParamPaths(setup.scanRows);
        copyRowTexts(*view.model(), QModelIndex(), texts.invisibleRootItem());
    }
    bool painted = true;
    support_bench::timeAgainstBaseline(
        state,
        [&] {
            hmi::gui::ParamTreeView view(nullptr, QStringLiteral("scanParameters"));
            view.setFileId(setup.fileId);
            view.setParamPaths(setup.scanRows);
            painted = showUntilPainted(view) && painted;
        },
        [&] {
            QStandardItemModel model;
            copyRowTexts(texts, QModelIndex(), model.invisibleRootItem());
            QTreeView view;
            view.header()->hide();
            view.setUniformRowHeights(true);
            view.setModel(&model);
            view.expandAll();
            painted = showUntilPainted(view) && painted;
        },
        bench_size::pick(10, 1));
    if (!painted)
        state.SkipWithError("a view was not painted");
    state.counters["rows"] = double(countRows(texts, QModelIndex()));
}
BENCHMARK(BM_ShowTheScanSectionBesideAStandardItemTree)->Iterations(1)->Unit(benchmark::kMillisecond);

// Makes the view exactly as tall as the rows, its first row at the top.
void fitRows(QTreeView &view, int rows)
{
    const int rowHeight = view.visualRect(view.model()->index(0, 0)).height();
    view.resize(kViewWidth, rows * rowHeight + view.height() - view.viewport()->height());
    QCoreApplication::processEvents();
}

void BM_PaintRowsThroughTheParamDelegateBesideTheStandardDelegate(benchmark::State &state)
{
    const TreeBenchSetup &setup = treeBenchSetup();
    hmi::gui::ParamTreeView view(nullptr, QStringLiteral("paintParameters"));
    view.setFileId(setup.fileId);
    view.setParamPaths(setup.paintRows);
    view.expandAll();
    const int rows = bench_size::pick(kPaintedRows, 10);
    if (countRows(*view.model(), QModelIndex()) < rows) {
        state.SkipWithError("the sections have fewer rows than are painted");
        return;
    }
    // The same model, columns and look, through the standard delegate.
    QTreeView plain;
    plain.setFont(view.font());
    plain.setIndentation(view.indentation());
    plain.setAlternatingRowColors(true);
    plain.setUniformRowHeights(true);
    plain.header()->hide();
    plain.setModel(view.model());
    plain.expandAll();
    for (QTreeView *shown : {static_cast<QTreeView *>(&view), &plain}) {
        showUntilPainted(*shown);
        fitRows(*shown, rows);
    }
    plain.setColumnWidth(0, view.columnWidth(0));
    plain.setColumnWidth(1, view.columnWidth(1));
    QImage delegatePicture(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage plainPicture(plain.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    support_bench::timeAgainstBaseline(
        state, [&] { view.viewport()->render(&delegatePicture); }, [&] { plain.viewport()->render(&plainPicture); },
        bench_size::pick(20, 1));
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_PaintRowsThroughTheParamDelegateBesideTheStandardDelegate)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
