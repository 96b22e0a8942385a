// The editing path: commands that put the project back when they fail, and the property pages'
// changes, each one undo step shown with the lightest engine step.
#include "app/editing/DocumentController.h"

#include "app/core/Prompts.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace vrln::app {

TDocumentController::TDocumentController(TMenuEditor& Engine, IPrompts& Prompts,
                                         std::filesystem::path SupportFolder)
    : ME(Engine), FPrompts(Prompts), FSupportFolder(std::move(SupportFolder)) {
    // The focus leaving the field typed into ends its stretch of typing (a spin box's or combo's
    // own line edit is part of it).
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        FFocusWatch = QObject::connect(app, &QApplication::focusChanged, [this](QWidget*, QWidget* Now) {
            const auto* field = qobject_cast<const QWidget*>(FTyping.Field.data());
            if (field && Now != field && !field->isAncestorOf(Now)) EndTyping();
        });
}

TDocumentController::~TDocumentController() {
    QObject::disconnect(FFocusWatch);
}

void TDocumentController::TakeSnapshot(const QObject* TypedInto) {
    const bool continues = TypedInto && FTyping.Field == TypedInto && FTyping.Buttons == ME.SelectedBtns &&
                           FTyping.Items == ME.SelectedItems &&
                           FTyping.HistoryVersion == ME.UndoHistoryVersion;
    if (continues) return;
    ME.CreateUndoSnapshot();
    FTyping = {};
    if (!TypedInto) return;
    FTyping.Field = TypedInto;
    FTyping.Buttons = ME.SelectedBtns;
    FTyping.Items = ME.SelectedItems;
    FTyping.HistoryVersion = ME.UndoHistoryVersion;
}

void TDocumentController::EndTyping() {
    FTyping = {};
}

void TDocumentController::RunCommand(const std::function<void()>& Command, bool RefreshStates) {
    const size_t undoCount = ME.UndoItems.size();
    const int32_t undoPos = ME.UndoPos;
    const bool wasModified = ME.Modified;
    try {
        Command();
    } catch (const std::exception& e) {
        // A snapshot the failed command took is the project as it was before it: put it back and
        // forget the snapshot, so the command leaves no trace.
        if (ME.UndoPos == undoPos + 1 && ME.UndoItems.size() > 0 && ME.UndoPos >= 0 &&
            size_t(ME.UndoPos) < ME.UndoItems.size() && ME.UndoItems.size() <= undoCount + 1) {
            ME.LastXML = ME.UndoItems[size_t(ME.UndoPos)];
            if (ME.OpenFromFile("", 1)) {
                ME.UndoItems.pop_back();
                EndTyping();
                ME.UndoPos = undoPos;
                ME.Modified = wasModified;
                if (OnProjectRestored) OnProjectRestored();
                ME.DrawButtons(true);
            }
        }
        FPrompts.ShowError(QString::fromStdString(e.what()));
    }
    if (AfterCommand) AfterCommand(RefreshStates);
}

void TDocumentController::ShowChange(TEngineStep Step) {
    switch (Step) {
    case esNone:
        break;
    case esRelayout:
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        break;
    case esDraw:
        ME.DrawButtons(true);
        break;
    case esRearrange:
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
        break;
    case esRegenerate:
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        break;
    case esRegenerateAndDraw:
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        ME.DrawButtons(true);
        break;
    }
}

void TDocumentController::ChangeSelectedButtons(const std::function<void(TButtonProperties&)>& Change,
                                                TEngineStep Step, const QObject* TypedInto) {
    // A page left showing buttons that are gone (an undo took them) edits nothing and records nothing.
    if (FUpdatingControls || std::none_of(ME.SelectedBtns.begin(), ME.SelectedBtns.end(),
                                          [this](int32_t i) { return ME.IsButtonIndexValid(i); }))
        return;
    RunCommand([&] {
        TakeSnapshot(TypedInto);
        // Only the changed property is replaced: each button keeps the rest of its own.
        for (int32_t i : ME.SelectedBtns) {
            if (!ME.IsButtonIndexValid(i)) continue;
            TButtonProperties p;
            ME.GetButtonProperties(i, p);
            Change(p);
            ME.SetButtonProperties(i, p);
        }
        ME.Modified = true;
        ShowChange(Step);
    });
}

void TDocumentController::ChangeSelectedItems(const std::function<void(TMenuEditorSubmenuItem&)>& Change,
                                              TEngineStep Step, const QObject* TypedInto) {
    if (FUpdatingControls || ME.SelectedItems.empty()) return;
    RunCommand([&] {
        TakeSnapshot(TypedInto);
        for (TMenuEditorSubmenuItem* item : ME.SelectedItems)
            if (item) Change(*item);
        ME.Modified = true;
        ShowChange(Step);
    });
}

void TDocumentController::ChangeProject(const std::function<void()>& Change, TEngineStep Step,
                                        const QObject* TypedInto) {
    if (FUpdatingControls) return;
    RunCommand([&] {
        TakeSnapshot(TypedInto);
        Change();
        ME.Modified = true;
        ShowChange(Step);
    });
}

} // namespace vrln::app
