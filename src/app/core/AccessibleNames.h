// Names for screen readers: a control is named by the label of its row (the label's buddy), or by
// a name of its own where no label stands beside it (colour swatches, icon buttons, grid cells).
#pragma once

#include <QString>

class QWidget;

namespace vrln::app {

// Makes the label that begins a row of a grid or form layout (its first column), in Root or any
// widget inside it, the buddy of the first control to its right, unless the label has one.
void BuddyRowLabels(QWidget* Root);

// A label's text as a name: without its "&" and a trailing colon ("Border &width:" → "Border width").
QString NameOfLabel(const QString& LabelText);

} // namespace vrln::app
