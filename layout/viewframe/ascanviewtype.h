#pragma once

// Makes the view frames create the A-scan view for its view-type id.
void registerAScanViewType();
