// The measurement table of an open data file: what it shows of the file's
// readings, what its buttons and drops change, and how a layout stores and
// restores the list by the readings' names.
#include "app/frames/layoutitemmeasurement.h"

#include "layout/records/layoutcontext.h"
#include "layout/records/layoutdocitem.h"
#include "layout/records/stlayoutcontext.h"

#include "document/filenode.h"
#include "gui/editors/paramtreeview.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramref.h"
#include "param/model/parampathpayload.h"
#include "param/model/paramtreerole.h"
#include "param/values/derivedleaf.h"

#include "../recordeddatafile.h"
#include "../startup/startedservicesfixture.h"
#include "common/testleaves.h"

#include <QDomDocument>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using hmi::param::ParamLocker;

const QString kFileName = QStringLiteral("recorded.utdata");

// Each test gets a freshly written and opened data file with three readings in its excluded list.
// The tests attach an item to that file and compare what it holds, what its table shows and what
// it would save.
class LayoutItemMeasurementTest : public StartedServicesFixture
{
protected:
    void SetUp() override
    {
        StartedServicesFixture::SetUp();
        // The file has to be on disk before openFile can find it by the same name.
        recordeddatafile::write(pathOf(kFileName), LayoutContext());
        m_file = openFile(kFileName);
        // A failed assertion here makes the test framework skip the test body but still run
        // TearDown, which copes with an item and sources never made.
        ASSERT_TRUE(m_file);
        m_fileId = m_file->objectName();
        ParamLocker locker;
        // The readings a cursor publishes for its point, from its own values.
        m_sources.reset(new hmi::param::Param(nullptr, QStringLiteral("cursor")));
        for (const char *name : {"c1_amplitude", "c1_depth", "c1_x"}) {
            // The sources live in a tree of their own outside the file, and each reading in the
            // file's list takes the name of its source.
            auto *source = new testing_leaves::TestLeaf<double>(m_sources.get(), QLatin1String(name), 2.5);
            new hmi::param::DerivedReadingLeaf(m_file->excludedList(), QLatin1String(name), source, QLatin1String(name),
                                               true, true);
        }
        // The closing slash lets a reading's full path be made by appending its name. The drop
        // test relies on it too when it cuts the last part off.
        m_pool = m_file->excludedList()->path() + QLatin1Char('/');
    }

    void TearDown() override
    {
        // The item goes first, while the file whose readings it shows is still open. The sources
        // follow under a lock that ends before the services are torn down.
        m_item.reset();
        {
            ParamLocker locker;
            m_sources.reset();
        }
        StartedServicesFixture::TearDown();
    }

    // A measurement item bound to the file through a record with the saved
    // attribute, or with no content at all.
    LayoutItemMeasurement &attach(const QString *values)
    {
        LayoutDocItem record;
        record.itemType = LayoutItemMeasurement::typeName();
        if (values) {
            // The nesting is options, then measurements, then the attribute "values"; savedValues
            // reads the same shape back.
            QDomElement options = record.content.createElement(QStringLiteral("options"));
            QDomElement measurements = record.content.createElement(QStringLiteral("measurements"));
            measurements.setAttribute(QStringLiteral("values"), *values);
            options.appendChild(measurements);
            record.content.appendChild(options);
        }
        StLayoutContext request;
        request.fileId = m_fileId;
        m_item.reset(new LayoutItemMeasurement);
        m_item->applyLayoutElement(record, request, false);
        return *m_item;
    }

    QStringList pool(const QStringList &names) const
    {
        QStringList paths;
        for (const QString &name : names)
            paths << m_pool + name;
        return paths;
    }

    QStringList shownNames() const
    {
        QStringList names;
        QAbstractItemModel *model = m_item->selectedView()->model();
        ParamLocker locker;
        for (int row = 0; row < model->rowCount(); ++row) {
            const auto *node = model->index(row, 0).data(hmi::param::NodeRole).value<hmi::param::Param *>();
            // A row without a node gives an empty name, so it shows up as a difference in the
            // comparison instead of a crash.
            names << (node ? node->objectName() : QString());
        }
        return names;
    }

    void selectRow(int row)
    {
        QAbstractItemModel *model = m_item->selectedView()->model();
        // Only the selection changes here, not the current index, and no clicked signal is sent,
        // so the buttons have to work from the selected row.
        m_item->selectedView()->selectionModel()->select(
            model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

    void press(const char *button) { m_item->findChild<QToolButton *>(QLatin1String(button))->click(); }

    QString savedValues()
    {
        LayoutDocItem record;
        m_item->fillLayoutElement(record);
        // These checks run with every call, so each test that reads the saved list also confirms
        // the record's type, its file and that it has no source.
        EXPECT_EQ(record.itemType, LayoutItemMeasurement::typeName());
        EXPECT_EQ(record.fileKey, m_fileId);
        EXPECT_TRUE(record.noSource);
        return record.content.documentElement()
            .firstChildElement(QStringLiteral("measurements"))
            .attribute(QStringLiteral("values"));
    }

    FileNode *m_file = nullptr;
    QString m_fileId;
    QString m_pool;
    std::unique_ptr<hmi::param::Param> m_sources;
    std::unique_ptr<LayoutItemMeasurement> m_item;
};

} // namespace

TEST_F(LayoutItemMeasurementTest, aSavedListIsRestoredInItsOrderAndShownAndWrittenBackByName)
{
    const struct
    {
        const char *saved;
        QStringList names;
    } cases[] = {
        {"c1_x;c1_amplitude;c1_depth", {"c1_x", "c1_amplitude", "c1_depth"}},
        {";;c1_depth;", {"c1_depth"}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saved);
        const QString saved = QLatin1String(c.saved);
        attach(&saved);
        EXPECT_EQ(m_item->selectedPaths(), pool(c.names));
        EXPECT_EQ(shownNames(), c.names);
        EXPECT_EQ(savedValues(), c.names.join(QLatin1Char(';')));
    }
    attach(nullptr);
    EXPECT_TRUE(m_item->selectedPaths().isEmpty());
    EXPECT_EQ(m_item->title(), QStringLiteral("Measurements | ") + kFileName);
}

TEST_F(LayoutItemMeasurementTest, theChooserAddsEachReadingOnceAndAClickedRowChoosesItsReading)
{
    attach(nullptr);
    ASSERT_TRUE(m_item->chooser());
    // Four presses leave two rows: c1_depth is added, its repeat is ignored, c1_x is added, and
    // "nothing" names no reading of the file.
    for (const char *name : {"c1_depth", "c1_depth", "c1_x", "nothing"}) {
        {
            ParamLocker locker;
            m_item->chooser()->setTargetName(QLatin1String(name));
        }
        press("measurementAdd");
    }
    EXPECT_EQ(m_item->selectedPaths(), pool({"c1_depth", "c1_x"}));
    EXPECT_EQ(shownNames(), (QStringList{"c1_depth", "c1_x"}));
    // The chooser was last set to "nothing", so finding c1_x in it afterwards can only be the work
    // of the click on the second row.
    const QModelIndex second = m_item->selectedView()->model()->index(1, 0);
    emit m_item->selectedView()->clicked(second);
    ParamLocker locker;
    EXPECT_EQ(m_item->chooser()->targetName(), QStringLiteral("c1_x"));
}

TEST_F(LayoutItemMeasurementTest, theButtonsMoveTheSelectedRowOnePlaceWithinTheListAndRemoveIt)
{
    const QString saved = QStringLiteral("c1_amplitude;c1_depth;c1_x");
    const struct
    {
        int row;
        const char *button;
        QStringList names;
    } cases[] = {
        {0, "measurementUp", {"c1_amplitude", "c1_depth", "c1_x"}},
        {2, "measurementDown", {"c1_amplitude", "c1_depth", "c1_x"}},
        {0, "measurementDown", {"c1_depth", "c1_amplitude", "c1_x"}},
        {2, "measurementUp", {"c1_amplitude", "c1_x", "c1_depth"}},
        {1, "measurementRemove", {"c1_amplitude", "c1_x"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        SCOPED_TRACE(c.row);
        // Each case starts again from the saved list, so one case's move does not carry over into
        // the next.
        attach(&saved);
        selectRow(c.row);
        press(c.button);
        EXPECT_EQ(m_item->selectedPaths(), pool(c.names));
        EXPECT_EQ(shownNames(), c.names);
    }
}

TEST_F(LayoutItemMeasurementTest, aDropKeepsOnlyNewReadingsOfTheItemsFile)
{
    const QString saved = QStringLiteral("c1_depth");
    attach(&saved);
    // The pool path ends in a slash, so its last section is empty and the last two give the list's
    // own name with the slash. The result looks like the pool of another file.
    const QString otherFile = QStringLiteral("/files/other/") + m_pool.section(QLatin1Char('/'), -2);
    // Of the five paths only the first is taken. The others are a reading already listed, one of
    // another file, a node of this file that is no reading, and a repeat of the first. The new one
    // goes behind c1_depth.
    const QStringList dropped{
        m_pool + QStringLiteral("c1_x"),
        m_pool + QStringLiteral("c1_depth"),
        otherFile + QStringLiteral("c1_amplitude"),
        m_file->configRoot()->path(),
        m_pool + QStringLiteral("c1_x"),
    };
    // The events only point to this data and do not own it, so it has to outlive both of them.
    QMimeData data;
    data.setData(hmi::param::ParamPathPayload::mimeType(), hmi::param::ParamPathPayload::toBytes(dropped));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_item.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_item.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(m_item->selectedPaths(), pool({"c1_depth", "c1_x"}));
    EXPECT_EQ(savedValues(), QStringLiteral("c1_depth;c1_x"));
}
