// The font controls the button page and the submenu "Style" page share: the font family and size
// combos, and a row of one state's text colour swatch with bold, italic and underline boxes (check
// boxes, so that buttons that differ show a mixed state).
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QObject;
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
// The sizes a font size box takes.
inline constexpr int MinFontSize = 1, MaxFontSize = 400;
// The size combo, "8" to "72" on offer; only whole numbers from MinFontSize to MaxFontSize can be
// typed (AcceptWholeNumbers).
QComboBox* NewFontSizeCombo(QWidget* Page);
// Calls Apply with the size chosen from the list or typed and confirmed (Enter or leaving the box).
void ConnectFontSize(QComboBox* Combo, QObject* Context, const std::function<void(int)>& Apply);
// A typed size, or nothing when the text is not a whole number from MinFontSize to MaxFontSize.
std::optional<int> FontSizeOfText(const QString& Text);

} // namespace vrln::app
