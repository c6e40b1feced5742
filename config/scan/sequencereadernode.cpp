/*
 * Keeps a scan's imported focal laws in step with the inspection section's focal-law source.
 * compute() takes one branch by that source: it makes a reader for a custom file pair, parses ESBT
 * content, or leaves everything as it is. The two results live in separate members, and neither
 * branch clears the other's. laws() and customLaws() update the node first and return pointers it
 * still owns, so a pointer from laws() dies when a later read succeeds.
 */
#include "config/scan/sequencereadernode.h"

#include "config/scan/esbtlawset.h"
#include "config/scan/focallawsource.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"

#include "param/core/findconfigroot.h"
#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"

#include "support/hexception.h"

#include <QCoreApplication>

namespace {

// The inspection section's focal-law source; 0 outside a configuration or
// without the section.
int sequenceReaderSource(hmi::param::Param *node)
{
    try {
        hmi::param::Param *configuration = hmi::param::findConfigRoot(node);
        hmi::param::Param *section = configuration->findChild(QStringLiteral("inspection"));
        auto *source =
            section ? dynamic_cast<hmi::param::Leaf *>(section->findChild(QStringLiteral("focalLawsSource"))) : nullptr;
        return source ? source->integerValue() : 0;
    } catch (const HException &) {
        return 0;
    }
}

} // namespace

SequenceReaderNode::SequenceReaderNode(hmi::param::Param *parent, const QString &name, ScanConfig *scan,
                                       hmi::param::Param *content, hmi::param::Param *fileName)
    : ScanComputedNode(parent, name)
    , m_scan(scan)
    , m_content(content)
    , m_fileName(fileName)
{
}

SequenceReaderNode::~SequenceReaderNode() = default;

bool SequenceReaderNode::compute()
{
    hmi::param::ParamLocker locker;
    // Cleared before any branch, so the message of an earlier failed read does not outlast it.
    m_errorText.clear();
    const int source = sequenceReaderSource(m_scan->element());
    if (source == customSource) {
        hmi::param::Leaf *customName = m_scan->inspectionMember(QStringLiteral("customFocalLawsFilename"));
        if (!customName || customName->variantValue().toString().isEmpty())
            return true;
        std::unique_ptr<FocalLawSource> made = FocalLawSource::makeCustom(
            dynamic_cast<BlobNode *>(m_scan->inspectionMember(QStringLiteral("customFocalLawsData"))),
            dynamic_cast<BlobNode *>(m_scan->inspectionMember(QStringLiteral("customFocalLawsDataSecond"))));
        // A null result leaves the reader made before in place, just as a missing file name does.
        if (made)
            m_customLaws = made->clone();
        return true;
    }
    if (source != esbtSource)
        return true;
    auto *name = dynamic_cast<hmi::param::Leaf *>(m_fileName);
    auto *content = dynamic_cast<BlobNode *>(m_content);
    // A member that is absent or of another type counts as nothing to read, which is not an error.
    if (!name || !content || name->variantValue().toString().isEmpty())
        return true;
    try {
        // read() throws before the assignment happens, so a format error leaves the earlier laws
        // untouched. Exceptions of other types pass to the caller.
        m_laws = std::make_unique<EsbtLawSet>(EsbtLawSet::read(content->data()));
    } catch (const EsbtFormatError &error) {
        m_errorText = QCoreApplication::translate("SequenceReaderNode", "The focal laws of %1 cannot be read: %2")
                          .arg(name->variantValue().toString(), QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

bool SequenceReaderNode::isValid(QString *message)
{
    hmi::param::ParamLocker locker;
    // The import flag decides here, not the focal-law source: with the flag off, even a failed
    // read leaves the node valid.
    if (!m_scan->sequenceImportedFlag()->value())
        return true;
    return ScanComputedNode::isValid(message);
}

const EsbtLawSet *SequenceReaderNode::laws()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_laws.get();
}

const FocalLawSource *SequenceReaderNode::customLaws()
{
    hmi::param::ParamLocker locker;
    updateIfNeeded();
    return m_customLaws.get();
}
