"""What the three sample projects hold: their looks, buttons, submenus and links.

Project and button fields are given by their element names in the project file.
Colours in project fields are TColor32 values (opaque() makes one from "#RRGGBB");
button font colours are user-interface colour values (interface_colour()).
"""


def opaque(rgb):
    return 0xFF000000 | int(rgb[1:], 16)


def interface_colour(rgb):
    v = int(rgb[1:], 16)
    return ((v & 0xFF) << 16) | (v & 0xFF00) | (v >> 16)


def item(caption, link="", icon=None, hint="", target="", items=()):
    return {"caption": caption, "link": link, "icon": icon, "hint": hint, "target": target,
            "items": list(items)}


SEPARATOR = {"separator": True}

# Fields every sample sets the same way, so that nothing depends on the template the
# skeleton came from.
COMMON_PROJECT = {
    "LastSaveHTMLPath": "", "LastSaveImagesFolderPath": "", "LastSaveImagesSubdirectoryName": "",
    "GuideLineHoriz": -9999, "GuideLineVert": -9999, "BackgroundColor": opaque("#FFFFFF"),
    "UseButArrow": True, "UseSubArrow": True, "MenuShowEffect": 1, "TransparencyLevel": 100,
    "MenuItemsFadeOnMouseOver": False, "WrapperFullWidth": False, "HamburgerBelowButton": False,
}

# ---------------------------------------------------------------- 1: horizontal, styled boxes

CAMERAS = item("Cameras", "products/cameras.html", "camera", "Compact, mirrorless and DSLR cameras", items=[
    item("Compact cameras", "products/cameras/compact.html"),
    item("Mirrorless", "products/cameras/mirrorless.html", items=[
        item("Full frame", "products/cameras/mirrorless/full-frame.html"),
        item("APS-C", "products/cameras/mirrorless/aps-c.html"),
        item("Micro Four Thirds", "products/cameras/mirrorless/micro-four-thirds.html"),
    ]),
    item("DSLR", "products/cameras/dslr.html"),
])

HORIZONTAL = {
    "file": "horizontal-styled.vrlp",
    "template": "Blue/Ocean.cbc",
    "css": [
        (".button-box", [
            ("border-width", "1px"), ("border-color", "#123E63"), ("border-radius", "8px"),
            ("background-color", "#1F5F99"),
            ("background", "linear-gradient(top, #2F74B3 0%, #24669F 50%, #1C5A93 51%, #164A7A 100%)"),
            ("padding", "4px"), ("button-spacing", "4px")]),
        (".button", [
            ("border-width", "1px"), ("border-color", "transparent"), ("border-radius", "6px"),
            ("background-color", "transparent"), ("padding", "7px 14px 7px 14px"),
            ("color", "#FFFFFF"), ("font-size", "10pt"), ("font-family", "Verdana, Geneva, sans-serif")]),
        (".button-hot", [
            ("border-width", "1px"), ("border-color", "#9CCBF2"), ("border-radius", "6px"),
            ("background-color", "#EAF3FB"),
            ("background", "linear-gradient(top, #FFFFFF 0%, #D4E6F6 100%)"),
            ("padding", "7px 14px 7px 14px"), ("box-shadow", "0 1px 3px 0 #0B2C48"),
            ("color", "#123E63"), ("font-size", "10pt"), ("font-family", "Verdana, Geneva, sans-serif")]),
        (".menu-box", [
            ("border-width", "1px"), ("border-color", "#2C74B5"), ("border-radius", "6px"),
            ("background-color", "#FFFFFF"),
            ("background", "linear-gradient(top, #FFFFFF 0%, #EDF3F9 100%)"),
            ("padding", "4px"), ("item-spacing", "1px")]),
        (".menu-item", [
            ("border-width", "0"), ("border-color", "transparent"), ("border-radius", "4px"),
            ("background-color", "transparent"), ("padding", "6px 14px 6px 10px"),
            ("color", "#1C2B39"), ("font-size", "9pt"), ("font-family", "Verdana, Geneva, sans-serif")]),
        (".menu-item-hot", [
            ("border-width", "0"), ("border-color", "transparent"), ("border-radius", "4px"),
            ("background-color", "#2C74B5"),
            ("background", "linear-gradient(top, #2F74B3 0%, #1F63A1 100%)"),
            ("padding", "6px 14px 6px 10px"),
            ("color", "#FFFFFF"), ("font-size", "9pt"), ("font-family", "Verdana, Geneva, sans-serif")]),
        (".menu-item-separator", [("color", "#C9D9E8"), ("color-2", "#FFFFFF")]),
    ],
    "project": dict(COMMON_PROJECT, **{
        "ProjectName": "Horizontal styled menu", "ProjectId": "h5m2",
        "Vertical": False, "MenuAlign": 0, "HamburgerEnabled": True, "HamburgerScreenWidth": -1,
        "WrapperCornerRoundingEffect": 2, "WrapperCornerRadius": 8,
        "ButtonCornerRoundingEffect": 2, "ButtonCornerRadius": 6,
        "MenuCornerRoundingEffect": 2, "MenuCornerRadius": 6,
        "MenuItemCornerRoundingEffect": 2, "MenuItemCornerRadius": 4,
        "WrapperCSSEffect": "bceShadowSmall", "ButtonCSSEffect": "bceNone", "ButtonHotCSSEffect": "bceNone",
        "MenuShadowEffect": "bceShadowMedium",
    }),
    "buttons": [
        item("Home", "index.html", "home", "Back to the start page"),
        item("Products", "products/index.html", hint="Everything we sell", items=[
            CAMERAS,
            item("Lenses", "products/lenses.html", "lens", items=[
                item("Wide angle", "products/lenses/wide-angle.html"),
                item("Standard zoom", "products/lenses/standard-zoom.html"),
                item("Telephoto", "products/lenses/telephoto.html"),
                item("Macro", "products/lenses/macro.html"),
            ]),
            item("Accessories", "products/accessories.html", "bag"),
            SEPARATOR,
            item("<b>New</b> arrivals", "products/new.html", "star", "Arrived this month"),
            item("Special offers", "products/offers.html", "tag"),
        ]),
        item("Services", "services/index.html", items=[
            item("Repairs", "services/repairs.html", "wrench", "Sensor cleaning and repairs"),
            item("Photo printing", "services/printing.html", "printer"),
            item("Workshops", "services/workshops.html", "calendar"),
        ]),
        item("Support", "support/index.html", items=[
            item("Downloads", "support/downloads.html", "download", "Firmware and software"),
            item("Manuals", "support/manuals.html", "document"),
            item("Questions and answers", "support/faq.html", "info"),
            SEPARATOR,
            item("Community forum", "support/forum.html", "chat", "Opens in a new window", "_blank"),
        ]),
        item("Contact", "contact.html", "envelope", "Write to us or visit a shop"),
    ],
    "button_fields": {},
}

# ---------------------------------------------------------------- 2: vertical, bitmap design

VERTICAL = {
    "file": "vertical-pictures.vrlp",
    "template": "Light/Paper.cbc",
    "faces": [
        dict(width=120, height=30, radius=6, border="#1B242D", top="#56677A", bottom="#2D3946",
             highlight="#FFFFFF"),
        dict(width=120, height=30, radius=6, border="#9C5412", top="#F7B14E", bottom="#DA7A22",
             highlight="#FFFFFF"),
        dict(width=120, height=30, radius=6, border="#7E440E", top="#C9681C", bottom="#EE9C3D"),
    ],
    "button_fields": {
        "EX1_1": 8, "EX1_2": 8, "EX1_3": 8, "EX2_1": 8, "EX2_2": 8, "EX2_3": 8,
        "EY1_1": 8, "EY1_2": 8, "EY1_3": 8, "EY2_1": 8, "EY2_2": 8, "EY2_3": 8,
        "TextOfsY_3": 1, "FixedSize": True, "FixedWidth": 150, "FixedHeight": 32,
        "ButtonFontName": "Verdana, Geneva, sans-serif", "ButtonFontSize": 10,
        "ButtonFontBold": True, "ButtonFontHotBold": True,
        "ButtonFontColor": interface_colour("#FFFFFF"), "ButtonFontHotColor": interface_colour("#FFFFFF"),
    },
    "project": dict(COMMON_PROJECT, **{
        "ProjectName": "Vertical picture menu", "ProjectId": "v7p3",
        "Vertical": True, "MenuAlign": 0, "HamburgerEnabled": True, "HamburgerScreenWidth": -1,
        "ButtonSeperateWidth": 3, "ButtonSeperateHeight": 3, "SubmenuItemSeparateHeight": 0,
        "WrapperCornerRoundingEffect": 1, "WrapperCornerRadius": 0,
        "ButtonCornerRoundingEffect": 1, "ButtonCornerRadius": 0,
        "MenuCornerRoundingEffect": 1, "MenuCornerRadius": 0,
        "MenuItemCornerRoundingEffect": 1, "MenuItemCornerRadius": 0,
        "WrapperCSSEffect": "bceNone", "ButtonCSSEffect": "bceNone", "ButtonHotCSSEffect": "bceNone",
        "MenuShadowEffect": "bceShadowSmall", "ButtonFlatJoinWithSubmenu": False,
        "ItemFontName": "Verdana, Geneva, sans-serif", "ItemFontSize": 9,
        "ItemFontColor": opaque("#26313C"), "ItemFontHotColor": opaque("#6B3300"),
        "ItemFontBold": False, "ItemFontHotBold": False,
        "SubmenuItemTextCol": opaque("#26313C"), "SubmenuItemTextHotCol": opaque("#6B3300"),
        "SubmenuBGCol": opaque("#FFFFFF"), "SubmenuBorderCol": opaque("#2D3946"),
        "SubmenuBorder": 1, "SubmenuPadding": 3,
        "SubmenuGradientStyle": "fsVertical",
        "SubmenuGradientCol1": opaque("#FFFFFF"), "SubmenuGradientCol2": opaque("#E9EDF1"),
        "SubmenuItemBGCol": opaque("#FFFFFF"), "SubmenuItemBorderCol": opaque("#FFFFFF"),
        "SubmenuItemBGHotCol": opaque("#FCE3C4"), "SubmenuItemBorderHotCol": opaque("#E39A4B"),
        "SubmenuItemBorder": 1, "SubmenuItemPadding": 5,
        "SubmenuItemGradientStyle": "fsNone",
        "SubmenuItemHotGradientStyle": "fsVertical",
        "SubmenuItemHotGradientCol1": opaque("#FEF1E0"), "SubmenuItemHotGradientCol2": opaque("#F9D3A3"),
        "SubmenuSeparatorColor1": opaque("#C7D0D9"), "SubmenuSeparatorColor2": opaque("#FFFFFF"),
        "SubmenuSeparatorHasShadow": True,
    }),
    "buttons": [
        item("Home", "index.html", hint="Back to the start page"),
        item("About us", "about/index.html", items=[
            item("Our story", "about/story.html", "document"),
            item("The team", "about/team.html", "person"),
            item("Where to find us", "about/shops.html", "pin"),
        ]),
        item("Products", "products/index.html", hint="Everything we sell", items=[
            item("Cameras", "products/cameras.html", "camera", items=[
                item("Compact cameras", "products/cameras/compact.html"),
                item("Mirrorless", "products/cameras/mirrorless.html", items=[
                    item("Full frame", "products/cameras/mirrorless/full-frame.html"),
                    item("APS-C", "products/cameras/mirrorless/aps-c.html"),
                ]),
                item("DSLR", "products/cameras/dslr.html"),
            ]),
            item("Lenses", "products/lenses.html", "lens"),
            item("Accessories", "products/accessories.html", "bag"),
            SEPARATOR,
            item("Special offers", "products/offers.html", "tag", "Prices of the month"),
        ]),
        item("Services", "services/index.html", items=[
            item("Repairs", "services/repairs.html", "wrench"),
            item("Photo printing", "services/printing.html", "printer"),
            item("Workshops", "services/workshops.html", "calendar"),
        ]),
        item("Blog", "blog/index.html", hint="News and photo tips"),
        item("Contact", "contact.html", hint="Write to us or visit a shop"),
    ],
}

# ---------------------------------------------------------------- 3: right-aligned, collapsing

RIGHT_ALIGNED = {
    "file": "right-aligned-collapsing.vrlp",
    "template": "Dark/Graphite.cbc",
    "css": [
        (".button-box", [
            ("border-width", "0 0 3px 0"), ("border-color", "transparent transparent #2E8B57 transparent"),
            ("border-radius", "0"), ("background-color", "#FFFFFF"),
            ("padding", "6px 6px 0 6px"), ("button-spacing", "2px"),
            ("button-flat-join-with-submenu", "1")]),
        (".button", [
            ("border-width", "0"), ("border-color", "transparent"), ("border-radius", "6px 6px 0 0"),
            ("background-color", "#FFFFFF"), ("padding", "9px 16px 9px 16px"),
            ("color", "#2F3B45"), ("font-size", "10pt"),
            ("font-family", "'Trebuchet MS', Arial, Helvetica, sans-serif"), ("font-weight", "bold")]),
        (".button-hot", [
            ("border-width", "0"), ("border-color", "transparent"), ("border-radius", "6px 6px 0 0"),
            ("background-color", "#2B7F50"),
            ("background", "linear-gradient(top, #2B7F50 0%, #236B43 100%)"),
            ("padding", "9px 16px 9px 16px"),
            ("color", "#FFFFFF"), ("font-size", "10pt"),
            ("font-family", "'Trebuchet MS', Arial, Helvetica, sans-serif"), ("font-weight", "bold")]),
        (".menu-box", [
            ("border-width", "1px"), ("border-color", "#2E8B57"), ("border-radius", "0 0 6px 6px"),
            ("background-color", "#FFFFFF"), ("padding", "3px"), ("item-spacing", "0px")]),
        (".menu-item", [
            ("border-width", "0 0 0 3px"), ("border-color", "transparent transparent transparent #FFFFFF"),
            ("border-radius", "0"), ("background-color", "#FFFFFF"), ("padding", "7px 16px 7px 11px"),
            ("color", "#2F3B45"), ("font-size", "9pt"),
            ("font-family", "'Trebuchet MS', Arial, Helvetica, sans-serif")]),
        (".menu-item-hot", [
            ("border-width", "0 0 0 3px"), ("border-color", "transparent transparent transparent #2E8B57"),
            ("border-radius", "0"), ("background-color", "#E4F3EA"), ("padding", "7px 16px 7px 11px"),
            ("color", "#1D6B40"), ("font-size", "9pt"),
            ("font-family", "'Trebuchet MS', Arial, Helvetica, sans-serif")]),
        (".menu-item-separator", [("color", "#D5E2DA")]),
    ],
    "project": dict(COMMON_PROJECT, **{
        "ProjectName": "Right-aligned collapsing menu", "ProjectId": "r4c9",
        "Vertical": False, "MenuAlign": 1, "HamburgerEnabled": True, "HamburgerScreenWidth": 600,
        "WrapperCornerRoundingEffect": 1, "WrapperCornerRadius": 0,
        "ButtonCornerRoundingEffect": 3, "ButtonCornerRadius": 6,
        "MenuCornerRoundingEffect": 4, "MenuCornerRadius": 6,
        "MenuItemCornerRoundingEffect": 1, "MenuItemCornerRadius": 0,
        "WrapperCSSEffect": "bceNone", "ButtonCSSEffect": "bceNone", "ButtonHotCSSEffect": "bceNone",
        "MenuShadowEffect": "bceShadowSmall",
    }),
    "buttons": [
        item("Home", "index.html"),
        item("Shop", "shop/index.html", hint="Clothes for every season", items=[
            item("Women", "shop/women.html"),
            item("Men", "shop/men.html"),
            item("Kids", "shop/kids.html", items=[
                item("Girls", "shop/kids/girls.html"),
                item("Boys", "shop/kids/boys.html"),
                item("Baby", "shop/kids/baby.html"),
            ]),
            SEPARATOR,
            item("Gift cards", "shop/gift-cards.html", "tag"),
            item("Sale", "shop/sale.html", "star", "Up to half price"),
        ]),
        item("Journal", "journal/index.html", hint="Stories from our workshop"),
        item("About", "about/index.html", items=[
            item("Our story", "about/story.html"),
            item("Stores", "about/stores.html", "pin"),
            item("Careers", "about/careers.html"),
        ]),
        item("Contact", "contact.html", hint="Write to us"),
    ],
}

SAMPLES = [HORIZONTAL, VERTICAL, RIGHT_ALIGNED]
