// The look of the designer window: Qt's Fusion style with a style sheet for the ribbon, the
// backstage view and the property group captions.
#pragma once

class QApplication;

namespace vrln::app {

void ApplyAppStyle(QApplication& App);

} // namespace vrln::app
