#pragma once

// Makes the view frames create the end view of a region with its own sample image for its view-type id.
void registerRegionEndViewType();
