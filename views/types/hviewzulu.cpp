/*
 * Hands its own view-type id to the base view and queues just the picture step.
 */
#include "views/types/hviewzulu.h"

HViewZulu::HViewZulu(const QString &fileKey, const QString &scanKey, const QString &dataSourceName)
    : HViewYankee(typeId, fileKey, scanKey, dataSourceName)
{
}

HViewZulu::~HViewZulu()
{
    // Called here while this class's override is still in place.
    shutdown();
}

void HViewZulu::renderPass0(RenderState *state)
{
    addWindowPicture(state);
}
