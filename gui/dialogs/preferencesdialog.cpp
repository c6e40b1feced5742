/*
 * Shows selected preference rows in a parameter view with a Close button. The language notice, a
 * member, records the language at construction, and done() checks it before the dialog disappears.
 */
#include "gui/dialogs/preferencesdialog.h"

#include "gui/editors/paramtreeview.h"

#include "config/preferencesbase.h"

#include "param/core/paramlocker.h"

#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

PreferencesDialog::PreferencesDialog(QWidget *parent, const QStringList &rows, const QString &objectName)
    : QDialog(parent)
    , m_ptrView(new hmi::gui::ParamTreeView(this, QStringLiteral("preferencesView")))
{
    setObjectName(objectName);
    setWindowTitle(tr("Preferences"));
    m_ptrView->setMinimumHeight(260);
    {
        hmi::param::ParamLocker locker;
        // Without a preferences node the dialog still opens, with no root set in its view.
        if (PreferencesBase *prefs = PreferencesBase::ofTree()) {
            // The root is set first because the paths are relative to it.
            m_ptrView->setRootNode(prefs, false);
            m_ptrView->setParamPaths(rows);
        }
    }
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_ptrView);
    layout->addWidget(close);
}

PreferencesDialog::~PreferencesDialog() = default;

void PreferencesDialog::done(int result)
{
    // Must come before QDialog::done(), which hides the dialog; a further done() on the hidden
    // dialog then posts nothing.
    if (isVisible())
        m_languageNotice.postIfChanged();
    QDialog::done(result);
}
