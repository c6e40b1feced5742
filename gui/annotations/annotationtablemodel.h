#pragma once

#include "param/model/paramtreemodel.h" // base class

#include <QPointer>

class AnnotationColumn;

// The annotation table: one row per layer under the root (the annotation
// list of a file), a name and a lock column, then the columns whose
// preference switch is set, in the fixed column order, and one column per
// set free-text switch. Every change of the preferences node rebuilds the
// columns with new column objects. GUI thread only.
class AnnotationTableModel : public hmi::param::ParamTreeModel
{
    Q_OBJECT

public:
    // Null preferences: the global "prefs". The creator calls
    // rebuildColumns once the model is built.
    AnnotationTableModel(hmi::param::Param *rootNode = nullptr, hmi::param::Param *preferences = nullptr,
                         QObject *parent = nullptr, const QString &name = QString());
    ~AnnotationTableModel() override;

    // The user role gives the user value of the column at the section;
    // other roles as the base.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const QList<AnnotationColumn *> &annotationColumns() const { return m_columns; }

public slots:
    // Replaces every column by new ones chosen from the switches of the
    // global preferences as they stand.
    virtual void rebuildColumns();

private:
    void watchPreferences();

    QPointer<hmi::param::Param> m_preferences;
    QList<AnnotationColumn *> m_columns;
};
