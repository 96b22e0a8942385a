// Whole-number text fields (font sizes, border widths, paddings, radii): only whole numbers in their
// range can be typed, and a refused entry is reported rather than silently dropped.
#pragma once

class QLineEdit;

namespace vrln::app {

// Lets Edit take only whole numbers from Min to Max. A refused key, or leaving the edit with an
// unfinished number, shows beside it which numbers it takes; the value is not changed.
void AcceptWholeNumbers(QLineEdit* Edit, int Min, int Max);

} // namespace vrln::app
