/*
 * Forwards each query to one process-wide source, held by bare pointer, which must outlive its
 * installation.
 */
#include "config/tfm/fileframecount.h"

namespace {

const FileFrameCount *g_fileFrameCount = nullptr;

} // namespace

FileFrameCount::~FileFrameCount() = default;

void FileFrameCount::install(const FileFrameCount *source)
{
    g_fileFrameCount = source;
}

int FileFrameCount::of(const hmi::param::Param *node)
{
    return g_fileFrameCount ? g_fileFrameCount->frameCount(node) : 0;
}
