#pragma once

#include "layout/items/layoutitem.h" // base class

#include <QStringList>

class QModelIndex;
class QToolButton;

namespace hmi {
namespace param {
class Param;
class ParamRef;
} // namespace param
namespace gui {
class ParamTreeView;
}
} // namespace hmi

// The pane that lists chosen readings of one file with their current values:
// entries of the file's reading list, picked in the "Add Measurement" box or
// dropped as parameter paths, ordered by the inspector and stored with the
// sheet by their entry names.
class LayoutItemMeasurement : public LayoutItem
{
    Q_OBJECT

public:
    static QString typeName();

    explicit LayoutItemMeasurement(QWidget *parent = nullptr);
    ~LayoutItemMeasurement() override;

    // Binds the item to the request's file, else the record's, and shows
    // the entries the record names.
    void applyLayoutElement(const LayoutDocItem &element, const StLayoutContext &request, bool flag) override;
    void fillLayoutElement(LayoutDocItem &element) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    QStringList selectedPaths() const { return m_selectedPaths; }
    hmi::gui::ParamTreeView *selectedView() const { return m_ptrSelectedView; }
    hmi::gui::ParamTreeView *chooserView() const { return m_ptrChooserView; }
    // Null until the item is bound to a file.
    hmi::param::ParamRef *chooser() const { return m_ptrChooser; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void addSelected();
    void removeSelected();
    void moveSelectedUp();
    void moveSelectedDown();
    void selectionChanged(const QModelIndex &index);

private:
    // The path of the reading list's entries, ending in "/"; empty without file.
    QString poolPrefix() const;
    void showSelection();
    void moveSelected(int step);
    void deleteChooser();

    QStringList m_selectedPaths;
    hmi::gui::ParamTreeView *m_ptrSelectedView;
    hmi::gui::ParamTreeView *m_ptrChooserView;
    hmi::param::Param *m_ptrChooserRoot = nullptr;
    hmi::param::ParamRef *m_ptrChooser = nullptr;
};
