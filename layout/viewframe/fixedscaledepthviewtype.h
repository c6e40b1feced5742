#pragma once

// Makes the view frames create the fixed-scale scan-over-depth view for its view-type id.
void registerFixedScaleDepthViewType();
