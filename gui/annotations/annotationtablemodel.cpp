/*
 * Keeps the table's columns in step with the preference switches. The constructor connects the
 * preferences node to rebuildColumns(), which reads the switches, creates a new list of columns
 * and hands it to the base model. The same pointers stay in m_columns under their derived type,
 * for headerData() and annotationColumns().
 */
#include "gui/annotations/annotationtablemodel.h"

#include "gui/annotations/annotationcolumns.h"

#include "config/annotationcolumnflag.h"
#include "config/annotationcolumnselection.h"
#include "config/selectionflaglist.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

namespace {

// Takes the lock for this one read; the flag must not be null.
bool isSet(const hmi::param::BoolValueLeaf *flag)
{
    hmi::param::ParamLocker locker;
    return flag->value();
}

} // namespace

AnnotationTableModel::AnnotationTableModel(hmi::param::Param *rootNode, hmi::param::Param *preferences, QObject *parent,
                                           const QString &name)
    : ParamTreeModel(rootNode, parent, name)
{
    // The node chosen here decides whose changes trigger a rebuild; the switches themselves are
    // read from annotationColumnSettings().
    if (!preferences) {
        hmi::param::ParamLocker locker;
        preferences = hmi::param::ParamSys::rootNode()->findChild(QStringLiteral("prefs"));
    }
    m_preferences = preferences;
    watchPreferences();
}

AnnotationTableModel::~AnnotationTableModel()
{
    // The base model owns and deletes the columns.
    m_columns.clear();
}

void AnnotationTableModel::watchPreferences()
{
    // The signal of a change anywhere under the node: a preference, not the
    // node itself, is what changes.
    if (m_preferences)
        m_preferences->connectAffected(this, SLOT(rebuildColumns()));
}

QVariant AnnotationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::UserRole) {
        // The list is empty until the first rebuildColumns(), so until then every section gives an
        // empty value.
        if (section < 0 || section >= m_columns.size())
            return QVariant();
        hmi::param::ParamLocker locker;
        return m_columns.at(section)->userValue();
    }
    return ParamTreeModel::headerData(section, orientation, role);
}

void AnnotationTableModel::rebuildColumns()
{
    AnnotationColumnSelection *selection = annotationColumnSettings();
    QList<AnnotationColumn *> columns{new AnnotationLabelColumn, new AnnotationCheckColumn};
    // Without settings the table keeps just the name and lock columns.
    if (selection) {
        QVector<AnnotationColumnFlag *> flags;
        SelectionFlagList *items = nullptr;
        {
            hmi::param::ParamLocker locker;
            flags = selection->columnFlags();
            items = selection->itemFlags();
        }
        // The order of the codes is the order of the columns, and a cleared switch leaves no gap.
        // If only codes 1 and 4 are set, their columns are sections 2 and 3, so a section number
        // must not be taken for a code. The list has to hold an entry for each code.
        for (int code = 0; code < AnnotationColumnCodeCount; ++code) {
            AnnotationColumnFlag *flag = flags.at(code);
            if (!isSet(flag))
                continue;
            if (code == ViewAnnotationColumn)
                columns << new AnnotationViewColumn(flag);
            else if (code == KindAnnotationColumn)
                columns << new AnnotationKindColumn(flag);
            else
                columns << new AnnotationReadingColumn(flag, annotationcells::readingOf(AnnotationColumnCode(code)));
        }
        for (int i = 0; i < items->count(); ++i) {
            DefaultTrueBoolParam *item = items->itemAt(i);
            // The column gets the item's place in the whole list, not among the set ones: with
            // items 0 and 2 set, the two columns carry 0 and 2.
            if (isSet(item))
                columns << new AnnotationItemColumn(item, i);
        }
    }
    setColumns(QList<hmi::param::ParamTreeColumn *>(columns.begin(), columns.end()));
    // The base deletes these objects, so this list must be replaced whenever the base gets new
    // columns.
    m_columns = columns;
    emit dataChanged(QModelIndex(), QModelIndex());
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
