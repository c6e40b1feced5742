/*
 * Answers how many frames a node's file has recorded by finding the file node and asking its
 * store, with 0 standing for every case without an open store.
 */
#include "document/filestoreframecount.h"

#include "document/filenode.h"
#include "document/filenodelookup.h"
#include "document/store/framestore.h"

#include "config/tfm/fileframecount.h"
#include "param/core/paramlocker.h"
#include "support/hexception.h"

namespace {

class FileStoreFrameCount final : public FileFrameCount
{
public:
    int frameCount(const hmi::param::Param *node) const override
    {
        hmi::param::ParamLocker locker;
        try {
            const FrameStore *store = findFileNode(node)->frameStore();
            return store && store->isOpen() ? store->frameCount() : 0;
        } catch (const HException &) {
            // A node of no open file: a configuration being built, a copy.
            return 0;
        }
    }
};

} // namespace

void installFileStoreFrameCount()
{
    // The static object outlives this call, since only its address is handed over.
    static const FileStoreFrameCount count;
    FileFrameCount::install(&count);
}
