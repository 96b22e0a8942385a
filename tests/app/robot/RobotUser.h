// TRobotUser: a user made of random numbers. It drives a real designer window through its widgets
// and the command table — commands, property edits on the visible page, undo and redo, copy and
// paste, clicks on the canvas, saving and opening — in a sequence fixed by its seed, and checks
// the window as it goes:
//   - a step that changed the project can be undone and leaves nothing to redo; one Undo gives the
//     project as it was before the step (a stretch of typing into one field may be undone in parts,
//     but never to a project that was not there) and Redo gives it back;
//   - a project saved and read back (by a fresh engine, and by the window's own Open) is the one
//     that was saved;
//   - undoing everything since the last opening gives the project as it was opened, byte for byte,
//     and redoing everything gives back the project before the undoing.
// Projects are compared as document text with the selection flags left out: the selection is part
// of the document text but not of the project a user edits.
#pragma once

#include "app/AppTestSupport.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

class QWidget;

namespace vrln::app::test {

// How many steps of each kind a run made.
struct TRobotCounts {
    int Commands = 0, Edits = 0, Clicks = 0, Undos = 0, Redos = 0, Saves = 0, Opens = 0, StepChecks = 0,
        RoundTrips = 0, FullUndos = 0;
};

class TRobotUser {
  public:
    TRobotUser(TButtonMenuMain& Window, TScriptedPrompts& Prompts, QString Folder, uint64_t Seed);
    ~TRobotUser();

    // Runs Steps steps; false at the first fault, described in Failure. The run ends with the
    // full undo check.
    bool Run(int Steps);
    // Called after every step with the number of steps done (progress, watchdogs).
    std::function<void(int Done)> AfterStep;
    // Called while a long check (undoing everything) goes on.
    std::function<void()> StillWorking;

    std::string Failure;
    int StepsDone = 0;
    TRobotCounts Counts;
    // The last steps, oldest first, as a reader of a failure needs them.
    std::string RecentSteps() const;

    // The project's document text without the selection flags.
    static std::string WithoutSelection(const std::string& Document);

  private:
    TButtonMenuMain& W;
    TScriptedPrompts& P;
    QString FFolder;
    std::mt19937_64 FRandom;
    std::deque<std::string> FJournal;
    int FFileNumber = 0;
    QString FLastSaved;        // the file saved last (empty before the first)
    std::string FStretchStart; // the project when it was last opened
    // The projects one Undo may give: before each step of the current stretch of typing, and those
    // between its keystrokes.
    std::vector<std::string> FTyping;
    bool FRecordTyping = false;            // the projects between keystrokes are kept for this step
    std::vector<std::string> FTypedStates; // and these are they
    QPointer<QWidget> FTypingInto;         // the field of that stretch
    std::vector<QString> FPictures;        // picture files a user may pick for an icon
    QTimer FDialogGuard;                   // rejects a real dialog that opened, and remembers it
    QString FRealDialog;

    // Random helpers.
    int Below(int N) { return N <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, N - 1)(FRandom)); }
    bool Chance(double P) { return std::uniform_real_distribution<double>(0, 1)(FRandom) < P; }
    template <class T> T& Pick(std::vector<T>& V) { return V[size_t(Below(int(V.size())))]; }
    QString RandomText(bool Numeric);
    QColor RandomColor();

    void Note(const std::string& What);
    bool Fail(const std::string& What);
    std::string Project();
    // Lets the window do the work its timers would do.
    void Settle();
    void ClearAnswers();

    // One step of each kind; each answers whether the step was a stretch of typing (for the
    // undo check) through Typed.
    void RunCommandStep();
    void EditPropertyStep(QWidget*& Typed);
    void ClickCanvasStep();
    void ResizeButtonStep();
    void LayoutStep();
    void SaveStep();
    bool OpenStep();

    // The checks; false (with Failure) at a fault.
    // One Undo gives the project before the step (or before the stretch of typing it extends), and
    // Redo gives After back.
    bool CheckStepUndo(const std::string& After);
    bool CheckFullUndo();

    // Canvas mouse, in canvas coordinates.
    void Mouse(QEvent::Type Type, QPoint CanvasPoint, Qt::MouseButton Button, Qt::KeyboardModifiers M);
    void Click(QPoint CanvasPoint, Qt::KeyboardModifiers M);
    // Widgets of the shown property page a user can change.
    std::vector<QWidget*> EditableWidgets();
    void Type(QWidget* Field, const QString& Text);
    void LeaveField();
};

} // namespace vrln::app::test
