// Whole-number text fields that say which numbers they take.
#include "app/panels/NumberField.h"

#include <QEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QToolTip>

namespace vrln::app {

namespace {

// Says beside Edit which numbers it takes.
void ShowNumberRange(QLineEdit* Edit, int Min, int Max) {
    QToolTip::showText(Edit->mapToGlobal(QPoint(0, Edit->height())),
                       QObject::tr("Enter a whole number from %1 to %2.").arg(Min).arg(Max), Edit);
}

// Leaving the edit with an unfinished number (empty where a number is needed, below the minimum).
class TUnfinishedNumberWatch : public QObject {
  public:
    TUnfinishedNumberWatch(QLineEdit* Edit, int Min, int Max) : QObject(Edit), FMin(Min), FMax(Max) {}

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        auto* edit = static_cast<QLineEdit*>(Watched);
        if (Event->type() == QEvent::FocusOut && edit->isEnabled() && !edit->hasAcceptableInput() &&
            !edit->text().trimmed().isEmpty())
            ShowNumberRange(edit, FMin, FMax);
        return false;
    }

  private:
    int FMin, FMax;
};

// Whole numbers from Min to Max, and what can still become one. A number above Max is refused
// even with as many digits as Max (Qt's own validator lets "500" stand when the top is 400).
class TWholeNumberValidator : public QIntValidator {
  public:
    using QIntValidator::QIntValidator;
    State validate(QString& Input, int& Pos) const override {
        bool ok = false;
        const int value = Input.trimmed().toInt(&ok);
        if (ok && value > top()) return Invalid;
        return QIntValidator::validate(Input, Pos);
    }
};

} // namespace

void AcceptWholeNumbers(QLineEdit* Edit, int Min, int Max) {
    Edit->setValidator(new TWholeNumberValidator(Min, Max, Edit));
    Edit->setToolTip(QObject::tr("A whole number from %1 to %2").arg(Min).arg(Max));
    QObject::connect(Edit, &QLineEdit::inputRejected, Edit,
                     [Edit, Min, Max] { ShowNumberRange(Edit, Min, Max); });
    Edit->installEventFilter(new TUnfinishedNumberWatch(Edit, Min, Max));
}

} // namespace vrln::app
