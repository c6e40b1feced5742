#pragma once

// Makes the view frames create the top view for its view-type id.
void registerTopViewType();
