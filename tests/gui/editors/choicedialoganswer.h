#pragma once

#include "gui/editors/productselectorwidget.h"

#include <QApplication>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

// Stands in for the user before the choice dialog: a timer of the interface
// thread, which also fires inside the dialog's modal loop, hands the dialog
// to the handler once it is shown, after noting its entries.
class ChoiceDialogAnswer : public QObject
{
public:
    using Handler = std::function<void(hmi::gui::ProductSelectorWidget *dialog)>;

    explicit ChoiceDialogAnswer(const Handler &handler)
        : m_handler(handler)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    // Picks the entry of the label with the arrow keys and accepts with
    // Return; Escape when the label is not offered.
    static Handler picking(const QString &label)
    {
        return [label](hmi::gui::ProductSelectorWidget *dialog) {
            auto *list = dialog->findChild<QListView *>();
            const int wanted = dialog->comboBoxItems().indexOf(label);
            if (!list || wanted < 0) {
                ADD_FAILURE() << "no entry " << label.toStdString();
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            for (int row = list->currentIndex().row(); row < wanted; ++row)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        };
    }
    static Handler cancelling()
    {
        return [](hmi::gui::ProductSelectorWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
    }

    int shown() const { return m_shown; }
    const QStringList &entries() const { return m_entries; }
    int width() const { return m_width; }

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<hmi::gui::ProductSelectorWidget *>(widget);
            if (!dialog || !dialog->isVisible() || dialog->property("answered").toBool())
                continue;
            dialog->setProperty("answered", true);
            ++m_shown;
            m_entries = dialog->comboBoxItems();
            m_width = dialog->width();
            m_handler(dialog);
        }
    }

    QTimer m_timer;
    Handler m_handler;
    int m_shown = 0;
    QStringList m_entries;
    int m_width = 0;
};
