// The font controls the button page and the submenu "Style" page share: the font family and size
// combos, and a row of one state's text colour swatch with bold, italic and underline boxes (check
// boxes, so that buttons that differ show a mixed state).
#pragma once

#include <QString>

#include <filesystem>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace vrln::app {

class TColorSwatch;

// The controls of one font row (normal or mouse-over).
struct TFontRowControls {
    TColorSwatch* imgColor = nullptr;
    QCheckBox *btnBold = nullptr, *btnItalic = nullptr, *btnUnderline = nullptr;
    QLabel* lbRow = nullptr;
};

// Adds a row (label in column 0, the swatch and the style buttons from column 1 over Span columns).
TFontRowControls AddFontRow(QWidget* Page, QGridLayout* Grid, int Row, int Span);
void RetranslateFontRow(TFontRowControls& Row, const QString& Caption);

// The family combo: the common fonts of the support folder, then the installed families.
QComboBox* NewFontNameCombo(QWidget* Page, const std::filesystem::path& SupportFolder);
// The size combo, "8" to "72".
QComboBox* NewFontSizeCombo(QWidget* Page);
// A typed size: a number from 1 to 400; anything else becomes 8, the smallest on offer.
int FontSizeFromText(const QString& Text);

} // namespace vrln::app
