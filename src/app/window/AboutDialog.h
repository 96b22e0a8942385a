// TAboutDialog: the product's name, version and web addresses.
#pragma once

#include <QDialog>

namespace vrln::app {

struct TProductData;

class TAboutDialog : public QDialog {
    Q_OBJECT
  public:
    TAboutDialog(const TProductData& Product, QWidget* Parent);
};

// The version shown in the about box.
inline constexpr char VoraluneVersion[] = "0.1.0";

} // namespace vrln::app
