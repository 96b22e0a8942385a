// The robot user: its steps and its checks.
#include "app/robot/RobotUser.h"

#include "app/color/ColorSwatch.h"
#include "app/window/CanvasView.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace vrln::app::test {

namespace {

// The commands a step may pick. Files are the robot's own steps (it answers their questions); the
// rest open dialogs of their own that no prompt answers, or close the window.
bool RobotMayRun(TCommandId Id) {
    // Undo and Redo pass this filter but are excluded in RunCommandStep, because Run makes them
    // steps of their own.
    switch (Id) {
    case TCommandId::OpenProject:
    case TCommandId::OpenTemplate:
    case TCommandId::SaveProject:
    case TCommandId::SaveProjectAs:
    case TCommandId::Options:
    case TCommandId::ExportHTML:
    case TCommandId::InsertIntoWebPage:
    case TCommandId::About:
    case TCommandId::Exit:
        return false;
    default:
        return true;
    }
}

bool IsUndoOrRedo(TCommandId Id) {
    return Id == TCommandId::Undo || Id == TCommandId::Redo;
}

// Where two texts first differ, with some text of each around it.
std::string Difference(const std::string& Expected, const std::string& Got) {
    // at becomes the length of the common prefix. The excerpt starts 120 bytes before it, or at 0,
    // and runs 240 bytes. For example, a difference at byte 500 shows bytes 380 to 619 of each
    // text. Since from is never past either size, substr never throws.
    size_t at = 0;
    while (at < Expected.size() && at < Got.size() && Expected[at] == Got[at])
        ++at;
    const size_t from = at > 120 ? at - 120 : 0;
    return "first difference at byte " + std::to_string(at) + " of " + std::to_string(Expected.size()) + "/" +
           std::to_string(Got.size()) + "\n  expected: …" + Expected.substr(from, 240) + "…\n  got:      …" +
           Got.substr(from, 240) + "…";
}

// Matches extensions exactly, including the dot and the case. A directory error silently ends the
// walk. The result is sorted, so the same seed picks the same files.
std::vector<QString> FilesUnder(const std::filesystem::path& Folder,
                                const std::set<std::string>& Extensions) {
    std::vector<QString> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(Folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && Extensions.count(it->path().extension().string()))
            files.push_back(QString::fromStdString(it->path().string()));
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// The seed drives FRandom, so one seed replays one run.
TRobotUser::TRobotUser(TButtonMenuMain& Window, TScriptedPrompts& Prompts, QString Folder, uint64_t Seed)
    : W(Window), P(Prompts), FFolder(std::move(Folder)), FRandom(Seed) {
    // Pictures a user may type into an icon field: a spread of the clipart, and a few arrows.
    const std::vector<QString> clipart =
        FilesUnder(SupportFolder() / "clipart", {".png", ".gif", ".jpg", ".bmp"});
    // Takes about forty pictures spread evenly over the clipart: with 1000 files, every 25th one;
    // with fewer than 40, all of them.
    for (size_t k = 0; k < clipart.size(); k += std::max<size_t>(1, clipart.size() / 40))
        FPictures.push_back(clipart[k]);
    // A dialog no prompt answers would wait for a user: it is closed and the run fails.
    // The colour selector of the box swatches is a dialog of the window's own: the robot cancels it,
    // as a user may.
    FDialogGuard.setInterval(200);
    // Every 200 ms, any modal dialog is closed. Each one except the colour selector is recorded by
    // class name and title, and Run fails with it after the step. The class name is compared with
    // its full namespace.
    QObject::connect(&FDialogGuard, &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (QString(modal->metaObject()->className()) != "vrln::app::TfmColorSelector")
            FRealDialog = QString("%1 \"%2\"").arg(modal->metaObject()->className(), modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    FDialogGuard.start();
    // The window is activated so key events reach its widgets; the wait's result is not used and
    // lasts at most 2000 ms.
    W.activateWindow();
    (void)QTest::qWaitForWindowActive(&W, 2000);
}

TRobotUser::~TRobotUser() {
    // Drops any answers still queued, so none are left in prompts that outlive the robot.
    ClearAnswers();
}

// --- Helpers -------------------------------------------------------------------------------------

std::string TRobotUser::WithoutSelection(const std::string& Document) {
    // Turns every selected flag into "False", so projects that differ only in selection compare
    // equal. Each pass copies up to the end of the name. If "True" starts within two characters of
    // it, as in `="` or `>`, those characters are copied and "False" is written instead. from
    // always moves past the name, so the search goes on after it.
    static const std::string name = "IsSelected", yes = "True", no = "False";
    std::string text;
    text.reserve(Document.size());
    size_t from = 0;
    for (size_t at = Document.find(name); at != std::string::npos; at = Document.find(name, from)) {
        // IsSelected="True" or <IsSelected>True<…: the value follows within a few characters.
        const size_t value = Document.find(yes, at + name.size());
        text.append(Document, from, at + name.size() - from);
        from = at + name.size();
        if (value != std::string::npos && value - from <= 2) {
            text.append(Document, from, value - from);
            text += no;
            from = value + yes.size();
        }
    }
    text.append(Document, from, std::string::npos);
    return text;
}

std::string TRobotUser::Project() {
    // SaveToFile("") fills LastXML without writing a file. On failure the message string is
    // returned, and it compares unequal to any project text, so the check that uses it fails with
    // the reason shown.
    if (!W.ME.SaveToFile("")) return "(the project could not be written: " + W.ME.LastFileError + ")";
    return WithoutSelection(W.ME.LastXML);
}

void TRobotUser::Note(const std::string& What) {
    // The step in progress is StepsDone + 1. Only the last 40 lines are kept.
    FJournal.push_back("step " + std::to_string(StepsDone + 1) + ": " + What);
    while (FJournal.size() > 40)
        FJournal.pop_front();
}

std::string TRobotUser::RecentSteps() const {
    std::string text;
    for (const std::string& line : FJournal)
        text += "  " + line + "\n";
    return text;
}

bool TRobotUser::Fail(const std::string& What) {
    // Only the first failure is kept. It returns false so callers can write `return Fail(...)`.
    if (Failure.empty()) Failure = "step " + std::to_string(StepsDone) + ": " + What;
    return false;
}

void TRobotUser::Settle() {
    // Events run, then the window's deferred work, then events again for whatever that work
    // posted.
    QCoreApplication::processEvents();
    W.DoDeferredWork();
    QCoreApplication::processEvents();
    // A context menu or the backstage a step left open is closed, as a user would.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (W.IsBackstageShowing()) W.ShowBackstage(false);
}

void TRobotUser::ClearAnswers() {
    // Errors and warnings are not cleared here; Run clears them at the start of each step.
    P.YesNoCancel.clear();
    P.OkCancel.clear();
    P.OpenNames.clear();
    P.SaveNames.clear();
    P.YesNo.clear();
    P.Folders.clear();
    P.States.clear();
}

QString TRobotUser::RandomText(bool Numeric) {
    // The numeric texts include zero, a negative number, large values and a non-number. The other
    // texts add markup, quotes, non-ASCII letters, blanks and a tab. One time in five a second
    // text is appended.
    if (Numeric) {
        static const char* const numbers[] = {"0",  "1",  "2",   "4",   "7",  "10", "15",
                                              "33", "99", "120", "250", "-3", "x"};
        return numbers[Below(int(std::size(numbers)))];
    }
    static const char* const words[] = {"Home",        "Shop",
                                        "About us",    "a",
                                        "x/y.html",    "https://example.org/?a=1&b=2",
                                        "<b>bold</b>", "\"quoted\"",
                                        "Straße",      "日本",
                                        "   ",         "tab\there",
                                        "Ünïcödé ✓",   "&amp;",
                                        "'single'",    "very long caption text that goes on"};
    QString text = words[Below(int(std::size(words)))];
    if (Chance(0.2)) text += " " + QString(words[Below(int(std::size(words)))]);
    return text;
}

QColor TRobotUser::RandomColor() {
    // Braces fix the order the three numbers are drawn in.
    const int rgb[3]{Below(256), Below(256), Below(256)};
    return QColor(rgb[0], rgb[1], rgb[2]);
}

void TRobotUser::Mouse(QEvent::Type Type, QPoint CanvasPoint, Qt::MouseButton Button,
                       Qt::KeyboardModifiers M) {
    QWidget* view = W.Canvas()->viewport();
    const TPoint s = W.Canvas()->GetScrollOffset();
    // Canvas coordinates are turned into viewport coordinates by removing the scroll offset.
    const QPoint p(CanvasPoint.x() - s.X, CanvasPoint.y() - s.Y);
    // The button counts as held during a press and a move, and as released on a release. A move
    // event carries NoButton as its own button.
    const Qt::MouseButtons held = Type == QEvent::MouseButtonPress || Type == QEvent::MouseMove
                                      ? Qt::MouseButtons(Button)
                                      : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent e(Type, QPointF(p), QPointF(view->mapToGlobal(p)),
                  Type == QEvent::MouseMove ? Qt::NoButton : Button, held, M);
    // sendEvent delivers the event at once, so the canvas has handled it when Mouse returns.
    QCoreApplication::sendEvent(view, &e);
}

void TRobotUser::Click(QPoint CanvasPoint, Qt::KeyboardModifiers M) {
    Mouse(QEvent::MouseButtonPress, CanvasPoint, Qt::LeftButton, M);
    Mouse(QEvent::MouseButtonRelease, CanvasPoint, Qt::LeftButton, M);
}

std::vector<QWidget*> TRobotUser::EditableWidgets() {
    // Only the active page of the property panel is searched, and only visible, enabled widgets
    // count.
    std::vector<QWidget*> found;
    QWidget* page = W.Properties()->Page(W.Properties()->ActivePage());
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        if (qobject_cast<QLineEdit*>(w)) {
            // The edit inside a spin box or a combo box is reached through its owner.
            if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            found.push_back(w);
        } else if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                   qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                   qobject_cast<QRadioButton*>(w) || qobject_cast<TColorSwatch*>(w)) {
            found.push_back(w);
        } else if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->isCheckable()) {
            // Bold, italic, underline, text alignment (not the picture browser's "Select").
            found.push_back(w);
        }
    }
    return found;
}

void TRobotUser::Type(QWidget* Field, const QString& Text) {
    // Ctrl+A selects what is there, so the first typed character replaces it.
    Field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Field, Qt::Key_A, Qt::ControlModifier); // replace what is there
    for (QChar c : Text) {
        // QTest names the keys of ASCII text only; other characters come as text without a key.
        if (c.unicode() < 0x7F)
            QTest::keyClicks(Field, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, Field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // When this step's undo is checked, the project after each character is kept; Undo may
        // legitimately land on any of these.
        if (FRecordTyping) FTypedStates.push_back(Project());
    }
}

void TRobotUser::LeaveField() {
    // Focus moves to the canvas as a click elsewhere would move it, and processEvents runs what
    // that focus change set off.
    W.Canvas()->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// --- Steps -----------------------------------------------------------------------------------------

void TRobotUser::RunCommandStep() {
    std::vector<TCommandId> enabled;
    for (const TCommandDef& c : CommandTable())
        if (RobotMayRun(c.Id) && !IsUndoOrRedo(c.Id) && W.Action(c.Id)->isEnabled()) enabled.push_back(c.Id);
    if (enabled.empty()) return;
    const TCommandId id = Pick(enabled);
    std::string detail;
    switch (id) {
    case TCommandId::BackgroundColor:
        // The colour prompt answers with P.Color; an invalid colour stands for a cancelled choice.
        P.Color = Chance(0.15) ? QColor() : RandomColor();
        detail = P.Color.isValid() ? " " + P.Color.name().toStdString() : " (cancelled)";
        break;
    case TCommandId::SaveButtonAsImage: {
        static const char* const types[] = {".png", ".gif", ".jpg", ".bmp", ""};
        // The extension is one of four picture types, or none. In one case out of five no states
        // are queued for the state question.
        P.SaveNames = {FFolder + QString("/button%1%2").arg(++FFileNumber).arg(types[Below(5)])};
        if (!Chance(0.2)) P.States = {std::array<bool, 3>{Chance(0.8), Chance(0.5), Chance(0.5)}};
        detail = " to " + QFileInfo(P.SaveNames.front()).fileName().toStdString();
        break;
    }
    default:
        break;
    }
    // Four times in five the browser starts; otherwise the command reports that it failed to.
    P.BrowserStarts = Chance(0.8);
    Note(std::string("command ") + CommandDef(id).Name + detail);
    ++Counts.Commands;
    W.Action(id)->trigger();
}

void TRobotUser::EditPropertyStep(QWidget*& Typed) {
    // Three times in ten the robot moves first, and within that, three times in ten it also clicks
    // a visible group caption. It then clicks the centre of a visible tab, and Settle lets the new
    // page's widgets appear before they are gathered.
    TPropertyPanel* panel = W.Properties();
    if (Chance(0.3)) {
        // Another group or another page, clicked as a user does.
        if (Chance(0.3)) {
            QList<QToolButton*> captions = panel->findChildren<QToolButton*>("PropertyGroupCaption");
            captions.removeIf([](QToolButton* b) { return !b->isVisible(); });
            if (!captions.isEmpty()) {
                QToolButton* caption = captions[Below(int(captions.size()))];
                Note("group " + caption->text().toStdString());
                QTest::mouseClick(caption, Qt::LeftButton);
            }
        }
        auto* tabs = panel->findChild<QTabWidget*>("PropertyPages");
        std::vector<int> shown;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i)) shown.push_back(i);
        if (!shown.empty()) {
            const int tab = Pick(shown);
            Note("page " + tabs->tabText(tab).toStdString());
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab).center());
        }
        Settle();
    }
    std::vector<QWidget*> widgets = EditableWidgets();
    if (widgets.empty()) return;
    QWidget* w = Pick(widgets);
    const std::string name =
        w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
    ++Counts.Edits;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        QString text;
        // Picture fields get one of the sampled pictures four times in five, otherwise a file that
        // does not exist. A field with a validator gets numeric text.
        if (w->objectName().contains("Icon") || w->objectName().contains("ArrowFile"))
            text = Chance(0.8) && !FPictures.empty() ? Pick(FPictures) : FFolder + "/no-such-picture.png";
        else
            text = RandomText(edit->validator() != nullptr);
        Note("type \"" + text.toStdString() + "\" into " + name);
        Type(w, text);
        if (Chance(0.5)) QTest::keyClick(w, Qt::Key_Return);
        LeaveField();
        // Run treats steps that type into the same widget one after another as one stretch of
        // typing.
        Typed = w;
    } else if (auto* caption = qobject_cast<QPlainTextEdit*>(w)) {
        const QString text = RandomText(false);
        Note("type \"" + text.toStdString() + "\" into " + name);
        Type(caption, text);
        LeaveField();
        Typed = w;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setFocus(Qt::MouseFocusReason);
        // how 0 types into an editable combo, how 1 or an empty list sends a key, and anything
        // else chooses a row from the list.
        const int how = Below(3);
        if (combo->isEditable() && how == 0) {
            const QString text = RandomText(true);
            Note("type \"" + text.toStdString() + "\" into " + name);
            Type(combo, text);
            QTest::keyClick(combo, Qt::Key_Return);
            Typed = w;
        } else if (how == 1 || combo->count() == 0) {
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                           Qt::Key_PageDown};
            const Qt::Key key = keys[Below(int(std::size(keys)))];
            Note("key " + QKeySequence(key).toString().toStdString() + " in " + name);
            QTest::keyClick(combo, key);
        } else {
            // The list dropped down, a row chosen and taken with Return.
            const int row = Below(combo->count());
            Note("choose row " + std::to_string(row) + " of " + name + " (" +
                 combo->itemText(row).toStdString() + ")");
            combo->showPopup();
            QAbstractItemView* view = combo->view();
            // The index is built on the combo's model column and root, so it names the row the
            // combo itself shows.
            view->setCurrentIndex(combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex()));
            QTest::keyClick(view, Qt::Key_Return);
            // If Return left the list open, it is closed, so the step ends with no popup open.
            if (view->isVisible()) combo->hidePopup();
        }
        LeaveField();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        spin->setFocus(Qt::MouseFocusReason);
        if (Chance(0.5)) {
            const QString text = RandomText(true);
            Note("type \"" + text.toStdString() + "\" into " + name);
            Type(spin, text);
            QTest::keyClick(spin, Qt::Key_Return);
            Typed = w;
        } else {
            const Qt::Key key = Chance(0.5) ? Qt::Key_Up : Qt::Key_Down;
            // One to three presses.
            const int times = 1 + Below(3);
            Note("key " + QKeySequence(key).toString().toStdString() + " x" + std::to_string(times) + " in " +
                 name);
            for (int k = 0; k < times; ++k)
                QTest::keyClick(spin, key);
        }
        LeaveField();
    } else {
        if (qobject_cast<TColorSwatch*>(w)) {
            // The swatch's colour prompt answers with P.Color; one time in ten the colour is
            // invalid, which means nothing was chosen.
            P.Color = Chance(0.1) ? QColor() : RandomColor();
            Note("click swatch " + name + " and choose " +
                 (P.Color.isValid() ? P.Color.name().toStdString() : std::string("nothing")));
        } else {
            // What is left are check boxes, radio buttons and checkable tool buttons, all of them
            // QAbstractButton, so the cast holds.
            Note("click " + name + " (" + qobject_cast<QAbstractButton*>(w)->text().toStdString() + ")");
        }
        QTest::mouseClick(w, Qt::LeftButton);
    }
}

void TRobotUser::ClickCanvasStep() {
    // kind 0 clicks the empty canvas, 1 hovers a button, 2 and 3 click a button, and 4 to 9 click
    // an open list item. With no buttons it always clicks the empty canvas. Modifiers are none 70%
    // of the time, otherwise Ctrl or Shift equally.
    const int kind = Below(10);
    const Qt::KeyboardModifiers modifiers =
        Chance(0.7) ? Qt::NoModifier : (Chance(0.5) ? Qt::ControlModifier : Qt::ShiftModifier);
    const std::string with = modifiers == Qt::NoModifier        ? ""
                             : modifiers == Qt::ControlModifier ? " with Ctrl"
                                                                : " with Shift";
    ++Counts.Clicks;
    if (kind < 4 || W.ME.Buttons.empty()) {
        if (W.ME.Buttons.empty() || kind == 0) {
            // Beyond every button and list.
            const QPoint corner(W.Canvas()->Bitmap.Width() - 3, W.Canvas()->Bitmap.Height() - 3);
            Note("click the empty canvas");
            Click(corner, Qt::NoModifier);
            return;
        }
        const int i = Below(W.ME.ButtonCount());
        const TMenuEditorButton& b = W.ME.Buttons[size_t(i)];
        const QPoint centre((b.X + b.X2) / 2, (b.Y + b.Y2) / 2);
        if (kind == 1) {
            Note("hover button " + std::to_string(i));
            Mouse(QEvent::MouseMove, centre, Qt::NoButton, Qt::NoModifier);
        } else {
            Note("click button " + std::to_string(i) + with);
            Click(centre, modifiers);
        }
        return;
    }
    // An item of a list that is open.
    std::vector<std::pair<TMenuEditorSubmenuItem*, QPoint>> shown;
    // An item counts as shown only if its rectangle has width and the hit test at its centre
    // returns that same item, so a hidden or covered item is skipped. Sub-lists are searched
    // recursively.
    std::function<void(TSubmenuItems&)> collect = [&](TSubmenuItems& Items) {
        for (auto& item : Items) {
            const TRect& r = item->DrawRect;
            const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            if (r.Right > r.Left && W.ME.GetSubmenuItemAt(centre.x(), centre.y()) == item.get())
                shown.emplace_back(item.get(), centre);
            collect(item->Submenu);
        }
    };
    for (auto& b : W.ME.Buttons)
        collect(b.Submenu);
    if (shown.empty()) {
        Note("no open list to click in");
        return;
    }
    auto [item, centre] = Pick(shown);
    Note("click item \"" + item->Caption + "\"" + with);
    Click(centre, modifiers);
}

void TRobotUser::ResizeButtonStep() {
    // Only a single resizable selection is dragged, and only when its bottom-right corner is
    // really on the resize handle.
    if (W.ME.SelRects.size() != 1 || !W.ME.IsResizableSelRect) return;
    const TRect marks = W.ME.SelRects.front();
    const QPoint handle(marks.Right, marks.Bottom);
    if (!W.ME.IsOnResizeHandle(handle.x(), handle.y())) return;
    // The offset is -60 to 60 across and -30 to 30 down. Escape is pressed during the drag, before
    // the release.
    const QPoint to = handle + QPoint{Below(121) - 60, Below(61) - 30};
    const bool escape = Chance(0.15);
    Note("drag the size handle by (" + std::to_string(to.x() - handle.x()) + ", " +
         std::to_string(to.y() - handle.y()) + ")" + (escape ? " and press Escape" : ""));
    ++Counts.Edits;
    Mouse(QEvent::MouseButtonPress, handle, Qt::LeftButton, Qt::NoModifier);
    Mouse(QEvent::MouseMove, to, Qt::LeftButton, Chance(0.3) ? Qt::ShiftModifier : Qt::NoModifier);
    if (escape) QTest::keyClick(W.Canvas(), Qt::Key_Escape);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoModifier);
}

void TRobotUser::LayoutStep() {
    QComboBox* layout = W.LayoutCombo();
    const int row = Below(layout->count());
    Note("layout " + layout->itemText(row).toStdString());
    ++Counts.Commands;
    layout->showPopup();
    // The row is taken through the popup with Return, as a user would choose it; a popup still
    // open is closed afterwards.
    layout->view()->setCurrentIndex(layout->model()->index(row, layout->modelColumn()));
    QTest::keyClick(layout->view(), Qt::Key_Return);
    if (layout->view()->isVisible()) layout->hidePopup();
}

void TRobotUser::SaveStep() {
    ++Counts.Saves;
    // One save in ten is cancelled by answering the save prompt with an empty name, and three in
    // ten names have no extension.
    const bool cancel = Chance(0.1);
    const QString name = FFolder + QString("/robot%1").arg(++FFileNumber) + (Chance(0.7) ? ".vrlp" : "");
    P.SaveNames = {cancel ? QString() : name};
    const std::string before = Project();
    // Save As is used when there is no current file, otherwise half the time. A plain Save of an
    // existing file asks nothing, so cancel only affects Save As.
    const bool asNew = W.CurrentFileName.isEmpty() || Chance(0.5);
    Note(std::string(asNew ? "Save Project As " : "Save Project ") +
         (cancel ? "(cancelled)" : QFileInfo(asNew ? name : W.CurrentFileName).fileName().toStdString()));
    W.Action(asNew ? TCommandId::SaveProjectAs : TCommandId::SaveProject)->trigger();
    Settle();
    if (!P.Errors.isEmpty()) {
        Fail("saving said: " + P.Errors.join(" / ").toStdString());
        return;
    }
    // A cancelled Save As leaves nothing to check.
    if (cancel && asNew) return;
    if (W.ME.Modified) {
        Fail("the project is still marked modified after saving");
        return;
    }
    FLastSaved = W.CurrentFileName;
    // The saved file read by a fresh engine is the project the window has.
    TMenuEditor reread;
    if (!reread.OpenFromFile(FLastSaved.toStdString(), 1)) {
        Fail("the saved file cannot be read: " + reread.LastFileError);
        return;
    }
    if (!reread.SaveToFile("")) {
        Fail("the reread project cannot be written: " + reread.LastFileError);
        return;
    }
    ++Counts.RoundTrips;
    const std::string again = WithoutSelection(reread.LastXML);
    if (again != before)
        Fail("the saved file, read back, is not the project that was saved\n" + Difference(before, again));
}

bool TRobotUser::OpenStep() {
    ++Counts.Opens;
    // Opening ends the history: everything since the last opening is undone and redone first.
    if (!CheckFullUndo()) return false;
    const int kind = Below(10);
    // Six times in ten the project is saved under a new name and opened again, and it must come
    // back unchanged.
    if (kind < 6) {
        // The project saved and opened again in the window is the same project.
        P.SaveNames = {FFolder + QString("/reopen%1.vrlp").arg(++FFileNumber)};
        W.Action(TCommandId::SaveProjectAs)->trigger();
        Settle();
        const QString file = W.CurrentFileName;
        const std::string before = Project();
        P.OpenNames = {file};
        Note("save as " + QFileInfo(file).fileName().toStdString() + " and open it again");
        W.Action(TCommandId::OpenProject)->trigger();
        Settle();
        if (!P.Errors.isEmpty()) return Fail("saving or opening said: " + P.Errors.join(" / ").toStdString());
        ++Counts.RoundTrips;
        const std::string after = Project();
        if (after != before)
            return Fail("the project saved and opened again differs from the one saved\n" +
                        Difference(before, after));
    } else {
        // A template or another project, with the save question answered at random.
        std::vector<QString> files = FilesUnder(SupportFolder() / "samples", {".vrlp"});
        const std::vector<QString> templates = FilesUnder(SupportFolder() / "templates", {".cbc"});
        // Every eighth of the templates, or all of them when there are fewer than eight, join the
        // samples and the last saved file.
        for (size_t k = 0; k < templates.size(); k += std::max<size_t>(1, templates.size() / 8))
            files.push_back(templates[k]);
        if (!FLastSaved.isEmpty()) files.push_back(FLastSaved);
        const QString file = Pick(files);
        // Only kind 9 with a .vrlp file opens a project; everything else opens as a template.
        const bool asTemplate = kind < 9 || !file.endsWith(".vrlp");
        const TPromptAnswer answer = TPromptAnswer(Below(3));
        static const char* const answers[] = {"yes", "no", "cancel"};
        P.YesNoCancel = {answer};
        // A spare name answers the save prompt in case the reply to the save question is yes.
        P.SaveNames = {FFolder + QString("/asked%1.vrlp").arg(++FFileNumber)};
        P.OpenNames = {file};
        const bool modified = W.ME.Modified;
        Note(std::string(asTemplate ? "open template " : "open project ") +
             QFileInfo(file).fileName().toStdString() +
             (modified ? std::string(", answering ") + answers[answer] + " to the save question" : ""));
        const std::string before = Project();
        W.Action(asTemplate ? TCommandId::OpenTemplate : TCommandId::OpenProject)->trigger();
        Settle();
        if (!P.Errors.isEmpty()) return Fail("opening said: " + P.Errors.join(" / ").toStdString());
        // A cancelled opening keeps the old history, so the stretch start stays as it was.
        if (modified && answer == paCancel) {
            // Nothing happened: the history goes on.
            if (Project() != before) return Fail("a cancelled opening changed the project");
            return true;
        }
    }
    FStretchStart = Project();
    FTyping.clear();
    FTypingInto = nullptr;
    // A new stretch starts from the opened project, with nothing to undo.
    if (W.Action(TCommandId::Undo)->isEnabled()) return Fail("a project just opened offers Undo");
    return true;
}

// --- Checks ----------------------------------------------------------------------------------------

bool TRobotUser::CheckStepUndo(const std::string& After) {
    // One Undo must give the project before the step, or one of the states its typing made.
    // FTyping is never empty here, because Run adds the step's starting project just before
    // calling.
    ++Counts.StepChecks;
    W.Action(TCommandId::Undo)->trigger();
    Settle();
    const std::string undone = Project();
    if (std::find(FTyping.begin(), FTyping.end(), undone) == FTyping.end()) {
        // The nearest of the projects it could have given: the one that agrees longest.
        auto agreement = [&](const std::string& S) {
            // The length of the prefix S shares with the undone text; the state that shares the
            // longest prefix is reported as the nearest.
            return std::mismatch(S.begin(), S.end(), undone.begin(), undone.end()).first - S.begin();
        };
        const std::string& nearest = *std::max_element(
            FTyping.begin(), FTyping.end(),
            [&](const std::string& A, const std::string& B) { return agreement(A) < agreement(B); });
        return Fail("Undo after the step did not give the project before it (nor one its typing made)\n" +
                    Difference(nearest, undone));
    }
    if (!W.Action(TCommandId::Redo)->isEnabled()) return Fail("after Undo, Redo is not offered");
    W.Action(TCommandId::Redo)->trigger();
    Settle();
    const std::string redone = Project();
    // Redo must give back exactly the project the step left.
    if (redone != After)
        return Fail("Redo after Undo did not give the step's project back\n" + Difference(After, redone));
    // Undo and redo end a stretch of typing.
    FTyping.clear();
    FTypingInto = nullptr;
    return true;
}

bool TRobotUser::CheckFullUndo() {
    // The loop stops after UndoLevels + 2 undos even if Undo stays enabled, so a history that
    // never empties cannot hang the run. StillWorking is called after each undo.
    ++Counts.FullUndos;
    const std::string top = Project();
    int undos = 0;
    while (W.Action(TCommandId::Undo)->isEnabled() && undos <= W.ME.UndoLevels + 2) {
        W.Action(TCommandId::Undo)->trigger();
        Settle();
        ++undos;
        if (StillWorking) StillWorking();
    }
    Note("undo everything (" + std::to_string(undos) + " steps)");
    const std::string bottom = Project();
    // The bottom of the history must be the project as it was opened.
    if (bottom != FStretchStart)
        return Fail("undoing all " + std::to_string(undos) +
                    " steps did not give the project as it was opened\n" + Difference(FStretchStart, bottom));
    // As many redos as undos give the project back (more may follow when steps had been undone).
    for (int redos = 0; redos < undos; ++redos) {
        if (!W.Action(TCommandId::Redo)->isEnabled())
            return Fail("after " + std::to_string(undos) + " undos only " + std::to_string(redos) +
                        " redos are offered");
        W.Action(TCommandId::Redo)->trigger();
        Settle();
        if (StillWorking) StillWorking();
    }
    Note("redo everything (" + std::to_string(undos) + " steps)");
    const std::string back = Project();
    // Redoing as many steps as were undone must give back the project at the top.
    if (back != top)
        return Fail("redoing everything did not give the project back\n" + Difference(top, back));
    FTyping.clear();
    FTypingInto = nullptr;
    return true;
}

// --- The run -------------------------------------------------------------------------------------

bool TRobotUser::Run(int Steps) {
    // Each step clears the answers, errors and warnings, and takes the project before the step.
    // Three steps in ten record their typing and have their undo checked.
    FStretchStart = Project();
    while (StepsDone < Steps) {
        ClearAnswers();
        P.Errors.clear();
        P.Warnings.clear();
        const std::string before = Project();
        // Whether this step's undo is checked; a checked step keeps the projects its typing made.
        FRecordTyping = Chance(0.3);
        FTypedStates.clear();
        QWidget* typed = nullptr;
        bool edit = true; // a step a user makes to change the project (or the selection)
        // Out of 100: edit 28, command 22, canvas click 16, resize 3, layout 2, undo 11, redo 8,
        // save 7, open 3.
        const int r = Below(100);
        if (r < 28) {
            EditPropertyStep(typed);
        } else if (r < 50) {
            RunCommandStep();
        } else if (r < 66) {
            ClickCanvasStep();
        } else if (r < 69) {
            ResizeButtonStep();
        } else if (r < 71) {
            LayoutStep();
        } else if (r < 82) {
            edit = false;
            if (W.Action(TCommandId::Undo)->isEnabled()) {
                Note("undo");
                ++Counts.Undos;
                W.Action(TCommandId::Undo)->trigger();
            }
        } else if (r < 90) {
            edit = false;
            if (W.Action(TCommandId::Redo)->isEnabled()) {
                Note("redo");
                ++Counts.Redos;
                W.Action(TCommandId::Redo)->trigger();
            }
        } else if (r < 97) {
            edit = false;
            SaveStep();
        } else {
            edit = false;
            if (!OpenStep()) return false;
        }
        Settle();
        ++StepsDone;
        // StepsDone has already been counted, so a failure names the step that just ran.
        if (!Failure.empty()) return false;
        if (!FRealDialog.isEmpty())
            return Fail("a dialog no prompt answers opened: " + FRealDialog.toStdString());
        // Errors the window shows are journalled and do not fail the run.
        if (!P.Errors.isEmpty()) Note("the window said: " + P.Errors.join(" / ").toStdString());
        // The Undo and Redo actions must agree with the engine's own history after every step.
        if (W.Action(TCommandId::Undo)->isEnabled() != W.ME.CanUndo() ||
            W.Action(TCommandId::Redo)->isEnabled() != W.ME.CanRedo())
            return Fail("the Undo and Redo commands' states do not follow the history");

        const std::string after = Project();
        if (edit && after != before) {
            // A change the user made can be undone and leaves nothing to redo.
            if (!W.ME.CanUndo())
                return Fail("the step changed the project but cannot be undone\n" +
                            Difference(before, after));
            if (W.ME.CanRedo())
                return Fail("the step changed the project but Redo is still offered\n" +
                            Difference(before, after));
            // Typing into a widget other than the previous step's starts a new stretch. Each
            // step's starting project, and in a typing step each recorded state, is a place an
            // Undo may land.
            if (!typed || typed != FTypingInto) FTyping.clear();
            FTyping.push_back(before);
            // A stretch of typing may be undone in more than one step (each keystroke at most), but
            // never to a project that was not there.
            if (typed) FTyping.insert(FTyping.end(), FTypedStates.begin(), FTypedStates.end());
            FTypingInto = typed;
            if (FRecordTyping && !CheckStepUndo(after)) return false;
        } else if (!edit) {
            FTyping.clear();
            FTypingInto = nullptr;
        }
        // Before the history is full (and forgets its oldest steps) the stretch is checked and a
        // new one started by opening. One step may take a snapshot per typed character.
        constexpr size_t mostSnapshotsOfAStep = 120;
        // Three slots and the most one step may add are kept in reserve. For example, with 200
        // undo levels an opening follows once 77 items are stored, so no step is forgotten before
        // it is checked. With UndoLevels of 0 or less the limit is 1, and an opening follows every
        // step.
        if (W.ME.UndoItems.size() + 3 + mostSnapshotsOfAStep >= size_t(std::max(1, W.ME.UndoLevels)) &&
            !OpenStep())
            return false;
        if (AfterStep) AfterStep(StepsDone);
    }
    // The run ends with a check of the last stretch.
    return CheckFullUndo();
}

} // namespace vrln::app::test
