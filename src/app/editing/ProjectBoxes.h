// The project's boxes as the style pages edit them: the menu bar (wrapper), the normal and hot
// button boxes, the submenu box and the normal and hot item boxes. In styled-box mode each is a
// styled box of the project; in bitmap-design mode the submenu boxes are the project's submenu
// fields (colour, gradient, border colour, border width and padding). The colour commands open the
// box-paint or border-colour dialog and, after OK, write the choice as one undo step.
#pragma once

#include "app/editing/DocumentController.h"

namespace vrln::app {

enum TProjectBox { pbWrapper, pbButton, pbButtonHot, pbMenu, pbMenuItem, pbMenuItemHot };
enum TBoxMetric { bmBorderWidth, bmPadding };

// The lightest step that shows a change of the box: button images for the top menu's boxes, the
// layout for the submenu boxes.
TEngineStep BoxStep(TProjectBox Box);

// The top border width or top padding; the item boxes share theirs.
int32_t GetBoxMetric(const TMenuEditor& ME, TProjectBox Box, TBoxMetric Metric);
// Sets the metric on every side; for the items on both item boxes (normal and hot).
void SetBoxMetric(TMenuEditor& ME, TProjectBox Box, TBoxMetric Metric, int32_t Value);

// What the swatches show: the background colour (the first gradient colour for a box painted only
// by its gradient) and the top border colour; clNone for none.
TColor BoxBackgroundSwatch(const TMenuEditor& ME, TProjectBox Box);
TColor BoxBorderSwatch(const TMenuEditor& ME, TProjectBox Box);

// The swatch commands; true when the project changed.
bool ChooseBoxBackground(TDocumentController& Doc, TProjectBox Box);
bool ChooseBoxBorderColor(TDocumentController& Doc, TProjectBox Box);

} // namespace vrln::app
