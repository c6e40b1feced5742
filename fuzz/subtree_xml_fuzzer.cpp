// The XML form of a subtree read into a tree of every kind of node: value
// leaves, lists that create their elements by type name, references,
// computed leaves. An input of odd length has its transaction rejected,
// one of even length committed when it validates.
#include "fuzzenvironment.h"
#include "mixedtree.h"
#include "readdocument.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"

using namespace hmi::param;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    Param *tree = nullptr;
    {
        ParamLocker locker;
        tree = makeMixedTree(ParamSys::rootNode(), QStringLiteral("tree"));
    }
    readDocumentInto(fuzzBytes(data, size), tree, size % 2 == 1);
    {
        ParamLocker locker;
        delete tree;
    }
    dropUserMessages();
    return 0;
}
