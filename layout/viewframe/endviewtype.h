#pragma once

// Makes the view frames create the end view for its view-type id.
void registerEndViewType();
