// TDocumentController: the editing path of the project the window edits, and all a property page
// needs to change it. It reaches the engine (ME, which the window owns) and runs every change as one
// transaction: the undo snapshot, the change, Modified, and the lightest engine step that shows it;
// a change that throws leaves the project as it was and its message is shown. It knows whether the
// pages are being filled from the project, holds the preview requests the window's deferred work
// carries out, and hands the pages the window's services through hooks the window fills in, so a
// page works (and is tested) without the window.
#pragma once

#include "app/core/ControlsUpdate.h"
#include "engine/MenuEditor.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <filesystem>
#include <functional>

class QObject;
class QWidget;

namespace vrln::app {

class IPrompts;

// The lightest engine step that shows a change.
enum TEngineStep {
    // Nothing to redraw (the preview is updated separately).
    esNone,
    // Laid out without drawing or closing the open list; the preview is updated in place.
    esRelayout,
    esDraw,       // DrawButtons
    esRearrange,  // laid out and drawn, the open list kept
    esRegenerate, // every button image rebuilt and the menu laid out again
    esRegenerateAndDraw
};

class TDocumentController {
  public:
    TDocumentController(TMenuEditor& Engine, IPrompts& Prompts, std::filesystem::path SupportFolder);
    ~TDocumentController();
    TDocumentController(const TDocumentController&) = delete;
    TDocumentController& operator=(const TDocumentController&) = delete;

    // The edited project.
    TMenuEditor& ME;

    // --- Edit transactions -------------------------------------------------------------------
    // Runs a command. When it throws, the undo snapshot it took (the project as it was before it)
    // is put back and forgotten, OnProjectRestored runs, the project is redrawn, and the message
    // is shown. AfterCommand follows every command.
    void RunCommand(const std::function<void()>& Command, bool RefreshStates = true);
    // Each does nothing while the pages are being filled (the item and button changes also when
    // nothing that exists is selected). Otherwise it takes one undo snapshot (see TakeSnapshot),
    // writes the change, marks the project modified and takes the engine step, all as one command.
    // Change edits the properties read from each selected button; they are stored back.
    // TypedInto is the field a typed change comes from (a text field or a spin box); discrete
    // changes (combo boxes, check boxes, buttons, dialogs) pass none.
    void ChangeSelectedButtons(const std::function<void(TButtonProperties&)>& Change, TEngineStep Step,
                               const QObject* TypedInto = nullptr);
    void ChangeSelectedItems(const std::function<void(TMenuEditorSubmenuItem&)>& Change, TEngineStep Step,
                             const QObject* TypedInto = nullptr);
    void ChangeProject(const std::function<void()>& Change, TEngineStep Step,
                       const QObject* TypedInto = nullptr);
    // The undo snapshot of a change: one stretch of typing into one field is one undo step. The
    // first change of a stretch takes the snapshot, later changes typed into the same field do not.
    // The stretch ends when the focus leaves the field, when anything else enters the undo history
    // (another change, undo, redo) or the selection it edits changes. Without TypedInto the change
    // is a step of its own.
    void TakeSnapshot(const QObject* TypedInto = nullptr);
    // Ends the stretch of typing now: the next change takes its own snapshot.
    void EndTyping();
    void ShowChange(TEngineStep Step);

    // --- Filling the pages ---------------------------------------------------------------------
    // While the returned guard lives the pages are being filled from the project: the changes their
    // controls report are not edits.
    TControlsUpdate FillingControls() { return TControlsUpdate(FUpdatingControls); }
    bool IsUpdatingControls() const { return FUpdatingControls; }

    // --- Preview requests, carried out by the window's deferred work ----------------------------
    bool MustSendMenuCodeToChrome = false, MustSendButtonCodeToChrome = false,
         MustSendSelectedItemCodeToChrome = false;
    bool HasPreviewRequests() const {
        return MustSendMenuCodeToChrome || MustSendButtonCodeToChrome || MustSendSelectedItemCodeToChrome;
    }

    // --- What the pages need from the window ---------------------------------------------------
    IPrompts& Prompts() { return FPrompts; }
    const std::filesystem::path& SupportFolder() const { return FSupportFolder; }
    // The parent of the pages' dialogs; without one they stand alone.
    QWidget* DialogOwner = nullptr;
    // The picture browser of the icon boxes: the file chosen, empty when cancelled. The pages take
    // it when they are built; without it their icon boxes ask for a file.
    std::function<QString()> RunPictureBrowser;
    // "Use My Own Button Images...": the custom button images dialog, applied as one undo step.
    std::function<void()> RunCustomButtonImages;

    // --- The window's part of a command ---------------------------------------------------------
    // After every command: the window refreshes its command states (unless RefreshStates is false,
    // as for mouse moves) and schedules its deferred work.
    std::function<void(bool RefreshStates)> AfterCommand;
    // After a failed command's project was put back, before it is redrawn.
    std::function<void()> OnProjectRestored;

  private:
    IPrompts& FPrompts;
    std::filesystem::path FSupportFolder;
    bool FUpdatingControls = false;
    // The stretch of typing under way: the field, the selection it edits and the undo history's
    // version right after its snapshot.
    struct TTypingStretch {
        QPointer<const QObject> Field;
        std::vector<int32_t> Buttons;
        std::vector<TMenuEditorSubmenuItem*> Items;
        uint64_t HistoryVersion = 0;
    } FTyping;
    QMetaObject::Connection FFocusWatch;
};

} // namespace vrln::app
