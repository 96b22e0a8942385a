// The "Save Button as Image" dialog: which button states to save, each with its picture and the
// file name it will be saved as.
#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>

#include <array>

class QCheckBox;

namespace vrln::app {

class TButtonStatesDialog : public QDialog {
    Q_OBJECT
  public:
    TButtonStatesDialog(QWidget* Parent, const std::array<QImage, 3>& Images, const QStringList& FileNames,
                        const std::array<bool, 3>& Checked);
    std::array<bool, 3> Checked() const;

  private:
    std::array<QCheckBox*, 3> FChecks{};
};

} // namespace vrln::app
