/*
 * Shows the annotation column settings as a tree with a label, a check box and a description per
 * row. Edits pass from the view through the model to the settings, so there is nothing to apply or
 * undo on closing. The Close button goes through close() and so reaches closeEvent(), which runs
 * the language check.
 */
#include "gui/annotations/annotationpreferencesdialog.h"

#include "gui/annotations/annotationflagcolumn.h"
#include "gui/editors/paramlabelcolumn.h"

#include "config/annotationcolumnselection.h"

#include "param/core/paramlocker.h"
#include "param/model/paramtreemodel.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

AnnotationPreferencesDialog::AnnotationPreferencesDialog(QWidget *parent, const QString &name, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(name);
    resize(500, 500);
    auto *layout = new QVBoxLayout;
    setWindowTitle(tr("Annotations columns"));
    setLayout(layout);
    m_ptrTree = new QTreeView(this);
    m_ptrTree->setObjectName(QStringLiteral("annotationColumnTree"));
    {
        // Held while the model is built over the settings and attached to the view; the block ends
        // the lock before the purely visual set-up.
        hmi::param::ParamLocker locker;
        auto *model =
            new hmi::param::ParamTreeModel(annotationColumnSettings(), this, QStringLiteral("annotationColumnsModel"));
        model->setColumns({new hmi::gui::ParamLabelColumn, new AnnotationFlagColumn,
                           new AnnotationFlagColumn(AnnotationFlagColumn::Description)});
        m_ptrTree->setModel(model);
    }
    m_ptrTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Expands what the current model holds, so it has to follow setModel().
    m_ptrTree->expandAll();
    m_ptrTree->setAlternatingRowColors(true);
    m_ptrTree->setMinimumWidth(230);
    layout->addWidget(m_ptrTree);
    layout->setSpacing(2);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void AnnotationPreferencesDialog::closeEvent(QCloseEvent *event)
{
    // The notice took its starting value when the dialog was constructed, so this compares the
    // language at opening with the one at closing.
    m_languageNotice.postIfChanged();
    event->accept();
}
