// The wedge rows of the menu definition: choosing another type in the
// "type" row gives the probe a wedge of that type, and the row then shows
// the new wedge's type.
#include "gui/editors/paramtreeview.h"
#include "gui/menudefinition/applicationmenudefinition.h"

#include "config/wedge/wedgeparams.h"

#include "param/core/paramsys.h"
#include "param/enums/wedgetype.h"
#include "param/model/paramtreerole.h"

#include "probewedgefilesfixture.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class WedgeTypeRowTest : public TwoOpenFilesTest
{
protected:
    // The value cell of the row whose node's path ends with the text.
    static QModelIndex valueCell(QAbstractItemModel *model, const QString &pathEnd)
    {
        const QModelIndexList rows = model->match(model->index(0, 0), hmi::param::DesignationRole, pathEnd, -1,
                                                  Qt::MatchEndsWith | Qt::MatchRecursive);
        for (const QModelIndex &row : rows) {
            ParamLocker locker;
            Param *node = row.data(hmi::param::NodeRole).value<Param *>();
            if (node && node->path().endsWith(pathEnd))
                return row.siblingAtColumn(1);
        }
        return QModelIndex();
    }
};

TEST_F(WedgeTypeRowTest, choosingATypeInTheRowGivesTheProbeAWedgeOfThatTypeAndTheRowsShowIt)
{
    hmi::gui::loadMenuDefinition(QStringLiteral(":/menudefinition.txt"));
    QString filePath;
    QString wedgePath;
    WedgeParams *before = nullptr;
    {
        ParamLocker locker;
        filePath = first->path();
        before = probeOf(first, 0)->wedge();
        wedgePath = before->path();
    }
    hmi::gui::ParamTreeView view(nullptr, QStringLiteral("wedgeRows"));
    view.setFileId(idOf(first));
    view.setParamPaths(
        hmi::gui::menuSectionParamPaths(QStringLiteral("wedge"), filePath, QStringLiteral("%WEDGE%"), wedgePath));
    QAbstractItemModel *model = view.model();
    const QModelIndex type = valueCell(model, QStringLiteral("/type"));
    ASSERT_TRUE(type.isValid());
    const int from = [&] {
        ParamLocker locker;
        return int(before->type()->value());
    }();
    const int to = from == SecondWedgeType ? AngledWedgeType : SecondWedgeType;
    ASSERT_TRUE(model->setData(type, QVariant::fromValue(ThreeWayChoiceP(to)), Qt::EditRole));
    // The model follows the tree's changes as they are delivered.
    QCoreApplication::processEvents();
    ParamLocker locker;
    WedgeParams *made = probeOf(first, 0)->wedge();
    EXPECT_NE(made, before);
    EXPECT_EQ(int(made->type()->value()), to);
    const QModelIndex shown = valueCell(model, QStringLiteral("/type"));
    ASSERT_TRUE(shown.isValid());
    EXPECT_EQ(shown.data(hmi::param::NodeRole).value<Param *>(), made->type()) << "the row shows the new wedge";
}

} // namespace
