/*
 * Builds the dialog in code and ties the mode combo box to the file's stored detection mode. The
 * constructor lays out the widgets, reads the mode under the lock, and then calls the combo box's
 * slot once to fill the amplitude rows. From then on each change of the combo box runs the same
 * slot, which writes the leaf and swaps the rows. The file is looked up by its id each time, so
 * the dialog itself stores only the id.
 */
#include "app/panels/annotationpropertydialog.h"

#include "gui/editors/paramtreeview.h"

#include "config/configroot.h"
#include "config/inspection/inspectionconfig.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kInspection = QStringLiteral("config/inspection/");

// Each key becomes a path below the file's node: annotationMinDepth gives
// config/inspection/annotationMinDepth/@.
QStringList inspectionRows(std::initializer_list<const char *> keys)
{
    QStringList paths;
    for (const char *key : keys)
        paths << kInspection + QLatin1String(key) + QStringLiteral("/@");
    return paths;
}

// The detection mode of the file; null when the file is not open. The
// caller holds the lock.
hmi::param::Leaf *detectionModeOf(const QString &fileId)
{
    FileNode *file = openFileNodeOf(fileId);
    ConfigRoot *config = file ? file->configRoot() : nullptr;
    return config ? config->inspection()->annotationAmplDetectionMode() : nullptr;
}

} // namespace

AnnotationPropertyDialog::AnnotationPropertyDialog(QWidget *parent, const QString &fileId)
    : QDialog(parent)
    , m_fileId(fileId)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AnnotationPropertyDialog"));
    resize(432, 386);
    setWindowTitle(tr("Defect Zone"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));

    auto *amplitude = new QGroupBox(tr("Amplitude defect zone"), this);
    amplitude->setObjectName(QStringLiteral("amplRangeView"));
    auto *amplitudeGrid = new QGridLayout(amplitude);
    amplitudeGrid->setObjectName(QStringLiteral("gridLayout"));
    auto *label = new QLabel(tr("Amplitude detection mode"), amplitude);
    label->setObjectName(QStringLiteral("label"));
    amplitudeGrid->addWidget(label, 0, 0);
    m_ptrMode = new QComboBox(amplitude);
    // connectSlotsByName finds the slot through this name, so it must match the middle part of
    // on_amplDetectionMode_currentIndexChanged.
    m_ptrMode->setObjectName(QStringLiteral("amplDetectionMode"));
    m_ptrMode->addItems({tr("dB"), tr("%FSH")});
    amplitudeGrid->addWidget(m_ptrMode, 0, 1);
    auto *amplitudeRows = new QVBoxLayout;
    amplitudeRows->setObjectName(QStringLiteral("amplRangeLayout"));
    amplitudeGrid->addLayout(amplitudeRows, 1, 0, 1, 2);
    layout->addWidget(amplitude);

    auto *thickness = new QGroupBox(tr("Thickness defect zone"), this);
    thickness->setObjectName(QStringLiteral("thicknessRangeView"));
    auto *thicknessGrid = new QGridLayout(thickness);
    thicknessGrid->setObjectName(QStringLiteral("gridLayout_2"));
    layout->addWidget(thickness);

    m_ptrAmplitudeView = new hmi::gui::ParamTreeView(this, QStringLiteral("Amplitude range properties"));
    m_ptrAmplitudeView->setMinimumHeight(90);
    // Adding the view to the layout makes the group box its parent in place of the dialog.
    amplitudeRows->addWidget(m_ptrAmplitudeView);
    m_ptrThicknessView = new hmi::gui::ParamTreeView(this, QStringLiteral("Thickness range properties"));
    m_ptrThicknessView->setFixedHeight(60);
    thicknessGrid->addWidget(m_ptrThicknessView, 0, 0);

    // The dB mode stands when the file is not open.
    int mode = DecibelMode;
    {
        hmi::param::ParamLocker locker;
        FileNode *file = openFileNodeOf(m_fileId);
        m_ptrAmplitudeView->setRootNode(file, false);
        m_ptrThicknessView->setRootNode(file, false);
        m_ptrThicknessView->setParamPaths(thicknessPaths());
        const hmi::param::Leaf *leaf = detectionModeOf(m_fileId);
        // Any value but 0 selects %FSH: a stored 2 gives index 1.
        mode = leaf && leaf->integerValue() != 0 ? FullScreenHeightMode : DecibelMode;
    }
    // Set before the slots are connected, so that this change does not run the slot; the direct
    // call below then runs it once in either mode. Without that call, a stored dB mode would leave
    // the amplitude view without rows, since index 0 is already current.
    m_ptrMode->setCurrentIndex(mode);
    QMetaObject::connectSlotsByName(this);
    on_amplDetectionMode_currentIndexChanged(m_ptrMode->currentIndex());
}

AnnotationPropertyDialog::~AnnotationPropertyDialog() = default;

QStringList AnnotationPropertyDialog::amplitudePaths(bool fullScreenHeight)
{
    return fullScreenHeight ? inspectionRows({"annotationAmplAbsolute", "annotationMinAmpl", "annotationMaxAmpl"})
                            : inspectionRows({"annotationDbInverted", "annotationdbAtt"});
}

QStringList AnnotationPropertyDialog::thicknessPaths()
{
    return inspectionRows({"annotationMinDepth", "annotationMaxDepth"});
}

void AnnotationPropertyDialog::on_amplDetectionMode_currentIndexChanged(int index)
{
    const bool fullScreenHeight = index != DecibelMode;
    {
        hmi::param::ParamLocker locker;
        hmi::param::Leaf *mode = detectionModeOf(m_fileId);
        // The leaf's setter stores nothing while another transaction holds
        // it, or when it has the mode already.
        if (mode)
            mode->setVariant(QVariant(fullScreenHeight ? 1u : 0u));
    }
    // Outside the lock and whatever the leaf did: the rows follow the combo box even if the mode
    // was not stored.
    m_ptrAmplitudeView->setParamPaths(amplitudePaths(fullScreenHeight));
}
