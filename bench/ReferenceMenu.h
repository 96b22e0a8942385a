// The reference menu of the benchmarks, built in code: 8 styled-box buttons with gradients, rounded
// corners and shadows, the second with a three-level submenu open, on an 800 x 400 canvas.
#pragma once

#include "engine/MenuEditor.h"

#include <memory>
#include <string>

namespace vrln {

// Appends an item to List and returns it; every item of one list shares a single container style,
// created with the first item and taken by pointer from List.front() for the rest, so styling it
// once styles the whole list's box.
inline TMenuEditorSubmenuItem& AddItem(TSubmenuItems& list, const std::string& caption,
                                       TMenuEditorSubmenuItem* parent, int32_t parentButton) {
    auto item = std::make_unique<TMenuEditorSubmenuItem>();
    item->Caption = caption;
    item->ParentItem = parent;
    item->ParentButton = parentButton;
    item->MenuContainerElement =
        list.empty() ? std::make_shared<TCSSBlockStyle>() : list.front()->MenuContainerElement;
    list.push_back(std::move(item));
    return *list.back();
}

// The caller's two colours end the gradient, with two fixed stops at 0.45 and 0.55 between them,
// and the background takes the bottom colour.
inline void StyleBox(TCSSBlockStyle& box, TColor32 top, TColor32 bottom) {
    box.SetBorderWidth(1);
    box.SetBorderColor(0xFF1F3F7F);
    box.SetBorderRadius(6);
    box.SetBackgroundColor(bottom);
    box.SetLinearFillEx(true, top, bottom, 0.45f, 0xFF7799EE, 0.55f, 0xFF5577CC);
    box.SetShadow(false, 0xFF000000, 0, 2, 4, 0);
    box.SetPadding(6);
}

// Canvas is declared before ME, so it is built first and destroyed last, and ME.AreaB never points
// at a destroyed bitmap while ME exists.
struct TReferenceMenu {
    TBitmap32 Canvas{800, 400};
    TMenuEditor ME;

    TReferenceMenu() {
        ME.AreaB = &Canvas;
        ME.UseCSS = true;
        ME.LeftPadding = ME.TopPadding = 10;
        ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 4;
        TFont font;
        font.Name = "Liberation Sans";
        font.Size = 10;
        ME.ItemFont = ME.ItemHotFont = font;
        StyleBox(*ME.ButtonElement, 0xFFAACCFF, 0xFF33559A);
        StyleBox(*ME.ButtonActiveElement, 0xFFCCE0FF, 0xFF4466AA);
        ME.MenuElement->SetBackgroundColor(0xFFF4F4F4);
        ME.MenuElement->SetBorderWidth(1);
        ME.MenuElement->SetBorderColor(0xFF888888);
        ME.MenuElement->SetShadow(false, 0xFF000000, 2, 2, 6, 0);
        ME.MenuItemElement->SetBackgroundColor(0xFFF4F4F4);
        ME.MenuItemElement->SetPadding(4);
        ME.MenuItemActiveElement->SetBackgroundColor(0xFFDDE8FF);
        const char* captions[] = {"Home",      "Products", "Services", "Support",
                                  "Downloads", "About",    "News",     "Contact"};
        // The buttons are added after the styles are set, and the submenu code below indexes
        // Buttons[1], so it must follow this loop.
        for (const char* caption : captions)
            ME.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, caption, 0, 0, 0, 0, 0, 0);

        // First-level items name no parent item but button 1; deeper items name their parent item
        // and -1 as the button.
        TSubmenuItems& level1 = ME.Buttons[1].Submenu;
        for (const char* c : {"Hardware", "Software", "Accessories", "Spare parts"})
            AddItem(level1, c, nullptr, 1);
        TMenuEditorSubmenuItem& software = *level1[1];
        for (const char* c : {"Office", "Graphics", "Games"})
            AddItem(software.Submenu, c, &software, -1);
        TMenuEditorSubmenuItem& graphics = *software.Submenu[1];
        for (const char* c : {"Raster", "Vector", "3D"})
            AddItem(graphics.Submenu, c, &graphics, -1);
        // Every level on the path is marked open, and OpenMenuBtn names the button whose submenu
        // is open.
        ME.Buttons[1].SubmenuOpen = true;
        software.SubmenuOpen = true;
        graphics.SubmenuOpen = true;
        ME.OpenMenuBtn = 1;
        // Runs last, after the open flags are set, so the regeneration sees the finished menu with
        // its submenus open.
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    }
};

} // namespace vrln
