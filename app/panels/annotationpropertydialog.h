#pragma once

#include <QDialog> // base class

class QComboBox;

namespace hmi {
namespace gui {
class ParamTreeView;
} // namespace gui
} // namespace hmi

// The defect zone of a file's annotations, edited in place: the amplitude
// range, in dB or in percent of full screen height as the detection mode
// says, and the thickness range. The combo box writes the mode at once;
// the two parameter views edit the limits.
class AnnotationPropertyDialog : public QDialog
{
    Q_OBJECT

public:
    // The combo box's entries, in the order of the mode's values.
    enum ModeIndex {
        DecibelMode = 0,
        FullScreenHeightMode = 1
    };

    AnnotationPropertyDialog(QWidget *parent, const QString &fileId);
    ~AnnotationPropertyDialog() override;

    hmi::gui::ParamTreeView *amplitudeView() const { return m_ptrAmplitudeView; }
    hmi::gui::ParamTreeView *thicknessView() const { return m_ptrThicknessView; }
    QComboBox *modeBox() const { return m_ptrMode; }

    // The rows of each mode and of the thickness, relative to the file.
    static QStringList amplitudePaths(bool fullScreenHeight);
    static QStringList thicknessPaths();

private slots:
    // Stores the mode of the index, unless the mode is held or has it
    // already, and shows the amplitude rows of that mode.
    void on_amplDetectionMode_currentIndexChanged(int index);

private:
    QString m_fileId;
    QComboBox *m_ptrMode;
    hmi::gui::ParamTreeView *m_ptrAmplitudeView;
    hmi::gui::ParamTreeView *m_ptrThicknessView;
};
