"""The project templates of the library: complete menus with buttons, submenus and links.

Each one is built like the sample projects (scripts/make-samples): the skeleton comes from
`voralune-cli new` with the look's own CSS template, so every field the template decides
(corner effects, fonts, spacings) is the program's; the menu's layout and content are set
here. Picture-button menus carry their faces and the submenu fields of the picture mode.
"""

import types
from pathlib import Path

import css_looks
from contrast import AA_NORMAL_TEXT, contrast, rgb
from menus import COMMON_PROJECT, SEPARATOR, interface_colour, item, opaque

HERE = Path(__file__).resolve().parent


def _make_samples():
    """The make-samples script (a file without a .py name) loaded as a module."""
    path = HERE.parent / "make-samples"
    module = types.ModuleType("make_samples")
    module.__file__ = str(path)
    exec(compile(path.read_text(encoding="utf-8"), str(path), "exec"), module.__dict__)
    return module


def css_of(category, name):
    for c, n, blocks in css_looks.LOOKS:
        if (c, n) == (category, name):
            return blocks
    raise KeyError((category, name))


def layout(name, pid, vertical=False, align=0, collapse_below=-1):
    """MenuAlign 0 is left, 1 right (offered for vertical menus only: the canvas lines the
    buttons up on the right edge of the widest one); a hamburger button replaces the menu
    on screens narrower than collapse_below pixels (-1: never)."""
    return dict(COMMON_PROJECT, **{
        "ProjectName": name, "ProjectId": pid, "Vertical": vertical, "MenuAlign": align,
        "HamburgerEnabled": collapse_below > 0, "HamburgerScreenWidth": collapse_below})


def styled(category, file, look, name, pid, buttons, **kw):
    return {"category": category, "file": file, "template": "%s/%s.cbc" % look, "css": css_of(*look),
            "project": layout(name, pid, **kw), "buttons": buttons}


# ------------------------------------------------------------------------------- menus

COMPANY = [
    item("Home", "index.html", hint="Back to the start page"),
    item("About us", "about/index.html", items=[
        item("Our story", "about/story.html"),
        item("Leadership", "about/leadership.html"),
        item("Locations", "about/locations.html", items=[
            item("Europe", "about/locations/europe.html"),
            item("North America", "about/locations/north-america.html"),
            item("Asia Pacific", "about/locations/asia-pacific.html"),
        ]),
        SEPARATOR,
        item("Careers", "about/careers.html"),
    ]),
    item("Services", "services/index.html", items=[
        item("Consulting", "services/consulting.html"),
        item("Implementation", "services/implementation.html"),
        item("Training", "services/training.html"),
        item("Support plans", "services/support.html"),
    ]),
    item("Investors", "investors/index.html", items=[
        item("Annual reports", "investors/reports.html"),
        item("Share price", "investors/share.html"),
        item("Events", "investors/events.html"),
    ]),
    item("Contact", "contact.html"),
]

SHOP = [
    item("Home", "index.html", "home"),
    item("Women", "shop/women.html", items=[
        item("Dresses", "shop/women/dresses.html"),
        item("Tops", "shop/women/tops.html"),
        item("Shoes", "shop/women/shoes.html", items=[
            item("Sneakers", "shop/women/shoes/sneakers.html"),
            item("Boots", "shop/women/shoes/boots.html"),
            item("Sandals", "shop/women/shoes/sandals.html"),
        ]),
        SEPARATOR,
        item("New in", "shop/women/new.html", "star"),
    ]),
    item("Men", "shop/men.html", items=[
        item("Shirts", "shop/men/shirts.html"),
        item("Trousers", "shop/men/trousers.html"),
        item("Shoes", "shop/men/shoes.html"),
    ]),
    item("Sale", "shop/sale.html", "tag", "Up to half price"),
    item("Basket", "basket.html", "bag"),
]

PORTFOLIO = [
    item("Work", "work/index.html", items=[
        item("Branding", "work/branding.html"),
        item("Web design", "work/web.html"),
        item("Photography", "work/photography.html", "camera"),
    ]),
    item("About", "about.html"),
    item("Journal", "journal/index.html"),
    item("Contact", "contact.html", "envelope"),
]

STARTUP = [
    item("Product", "product/index.html", items=[
        item("Features", "product/features.html", "star"),
        item("Integrations", "product/integrations.html", "gear"),
        item("Security", "product/security.html", "info"),
    ]),
    item("Pricing", "pricing.html"),
    item("Customers", "customers.html"),
    item("Resources", "resources/index.html", items=[
        item("Documentation", "resources/docs.html", "document"),
        item("Guides", "resources/guides.html", items=[
            item("Getting started", "resources/guides/start.html"),
            item("Importing data", "resources/guides/import.html"),
            item("Team accounts", "resources/guides/teams.html"),
        ]),
        item("Community", "resources/community.html", "chat", target="_blank"),
    ]),
    item("Sign in", "signin.html", "person"),
]

MAGAZINE = [
    item("News", "news/index.html", items=[
        item("World", "news/world.html"),
        item("Politics", "news/politics.html"),
        item("Science", "news/science.html", items=[
            item("Space", "news/science/space.html"),
            item("Climate", "news/science/climate.html"),
            item("Health", "news/science/health.html"),
        ]),
    ]),
    item("Opinion", "opinion/index.html"),
    item("Culture", "culture/index.html", items=[
        item("Books", "culture/books.html"),
        item("Film", "culture/film.html"),
        item("Music", "culture/music.html"),
        item("Art", "culture/art.html"),
    ]),
    item("Travel", "travel/index.html"),
    item("Food", "food/index.html"),
    item("Subscribe", "subscribe.html", hint="Read without limits"),
]

DOCS = [
    item("Overview", "docs/index.html", "home"),
    item("Getting started", "docs/start/index.html", "info", items=[
        item("Installation", "docs/start/install.html"),
        item("First project", "docs/start/first.html"),
        item("Configuration", "docs/start/config.html", items=[
            item("Settings file", "docs/start/config/file.html"),
            item("Environment", "docs/start/config/environment.html"),
        ]),
    ]),
    item("Guides", "docs/guides/index.html", "document", items=[
        item("Deployment", "docs/guides/deploy.html"),
        item("Backups", "docs/guides/backups.html"),
        item("Monitoring", "docs/guides/monitoring.html"),
    ]),
    item("Reference", "docs/reference.html", "gear"),
    item("Downloads", "docs/downloads.html", "download"),
]

DASHBOARD = [
    item("Dashboard", "app/index.html", "home"),
    item("Calendar", "app/calendar.html", "calendar"),
    item("Messages", "app/messages.html", "chat", items=[
        item("Inbox", "app/messages/inbox.html", "envelope"),
        item("Sent", "app/messages/sent.html"),
        item("Archive", "app/messages/archive.html"),
    ]),
    item("Documents", "app/documents.html", "document"),
    item("Team", "app/team.html", "person"),
    item("Settings", "app/settings.html", "gear", items=[
        item("Profile", "app/settings/profile.html"),
        item("Notifications", "app/settings/notifications.html"),
        item("Billing", "app/settings/billing.html", items=[
            item("Plan", "app/settings/billing/plan.html"),
            item("Invoices", "app/settings/billing/invoices.html"),
        ]),
    ]),
]

TRAVEL = [
    item("Destinations", "destinations/index.html", "pin", items=[
        item("Mountains", "destinations/mountains.html"),
        item("Coast", "destinations/coast.html"),
        item("Cities", "destinations/cities.html", items=[
            item("Lisbon", "destinations/cities/lisbon.html"),
            item("Vienna", "destinations/cities/vienna.html"),
            item("Kyoto", "destinations/cities/kyoto.html"),
        ]),
    ]),
    item("Trips", "trips.html", "calendar"),
    item("Photos", "photos.html", "camera"),
    item("Book now", "book.html", "tag"),
]

RESTAURANT = [
    item("Menu", "menu/index.html", items=[
        item("Starters", "menu/starters.html"),
        item("Mains", "menu/mains.html"),
        item("Desserts", "menu/desserts.html"),
        SEPARATOR,
        item("Wine list", "menu/wine.html"),
    ]),
    item("Reservations", "reservations.html", hint="Book a table"),
    item("Events", "events.html"),
    item("Find us", "find-us.html"),
]

ACCESSIBLE = [
    item("Home", "index.html"),
    item("Services", "services/index.html", items=[
        item("Benefits", "services/benefits.html"),
        item("Housing", "services/housing.html"),
        item("Health", "services/health.html", items=[
            item("Find a doctor", "services/health/doctor.html"),
            item("Vaccinations", "services/health/vaccinations.html"),
        ]),
    ]),
    item("News", "news.html"),
    item("Contact us", "contact.html"),
]

CLUB = [
    item("Home", "index.html"),
    item("Teams", "teams/index.html", items=[
        item("First team", "teams/first.html"),
        item("Youth", "teams/youth.html", items=[
            item("Under 12", "teams/youth/u12.html"),
            item("Under 16", "teams/youth/u16.html"),
        ]),
        item("Women", "teams/women.html"),
    ]),
    item("Fixtures", "fixtures.html", "calendar"),
    item("Tickets", "tickets.html", "tag"),
    item("Shop", "shop.html", "bag"),
]

STUDIO = [
    item("Home", "index.html"),
    item("Classes", "classes/index.html", items=[
        item("Yoga", "classes/yoga.html"),
        item("Pilates", "classes/pilates.html"),
        item("Meditation", "classes/meditation.html"),
    ]),
    item("Timetable", "timetable.html"),
    item("Teachers", "teachers.html", items=[
        item("Anna", "teachers/anna.html"),
        item("Jonas", "teachers/jonas.html"),
    ]),
    item("Book", "book.html"),
]


def picture_menu(category, file, name, pid, vertical, buttons, faces, size, font_colour, submenu):
    """A bitmap-design menu: three faces for every button and the picture-mode submenu fields.
    The faces' colours stay dark enough for the caption colour at every point (AA contrast)."""
    width, height = size
    for f in faces:
        for key in ("top", "bottom"):
            if contrast(rgb(f[key]), rgb(font_colour)) < AA_NORMAL_TEXT:
                raise SystemExit("make-library: %s: caption %s on face colour %s is below AA contrast"
                                 % (file, font_colour, f[key]))
    edge = 8
    fields = {k: edge for k in ("EX1_1", "EX1_2", "EX1_3", "EX2_1", "EX2_2", "EX2_3",
                                "EY1_1", "EY1_2", "EY1_3", "EY2_1", "EY2_2", "EY2_3")}
    fields.update({
        "TextOfsY_3": 1, "FixedSize": True, "FixedWidth": width, "FixedHeight": height,
        "ButtonFontName": "Verdana, Geneva, sans-serif", "ButtonFontSize": 10,
        "ButtonFontBold": True, "ButtonFontHotBold": True,
        "ButtonFontColor": interface_colour(font_colour), "ButtonFontHotColor": interface_colour(font_colour),
    })
    text, text_hot, bg, border, hot_bg, hot_border, sep = submenu
    project = dict(layout(name, pid, vertical=vertical), **{
        "ButtonSeperateWidth": 4, "ButtonSeperateHeight": 4, "SubmenuItemSeparateHeight": 0,
        "WrapperCornerRoundingEffect": 1, "WrapperCornerRadius": 0,
        "ButtonCornerRoundingEffect": 1, "ButtonCornerRadius": 0,
        "MenuCornerRoundingEffect": 1, "MenuCornerRadius": 0,
        "MenuItemCornerRoundingEffect": 1, "MenuItemCornerRadius": 0,
        "WrapperCSSEffect": "bceNone", "ButtonCSSEffect": "bceNone", "ButtonHotCSSEffect": "bceNone",
        "MenuShadowEffect": "bceShadowSmall", "ButtonFlatJoinWithSubmenu": False,
        "ItemFontName": "Verdana, Geneva, sans-serif", "ItemFontSize": 9,
        "ItemFontColor": opaque(text), "ItemFontHotColor": opaque(text_hot),
        "ItemFontBold": False, "ItemFontHotBold": False,
        "SubmenuItemTextCol": opaque(text), "SubmenuItemTextHotCol": opaque(text_hot),
        "SubmenuBGCol": opaque(bg), "SubmenuBorderCol": opaque(border),
        "SubmenuBorder": 1, "SubmenuPadding": 3, "SubmenuGradientStyle": "fsNone",
        "SubmenuItemBGCol": opaque(bg), "SubmenuItemBorderCol": opaque(bg),
        "SubmenuItemBGHotCol": opaque(hot_bg), "SubmenuItemBorderHotCol": opaque(hot_border),
        "SubmenuItemBorder": 1, "SubmenuItemPadding": 5,
        "SubmenuItemGradientStyle": "fsNone", "SubmenuItemHotGradientStyle": "fsNone",
        "SubmenuSeparatorColor1": opaque(sep), "SubmenuSeparatorColor2": opaque("#FFFFFF"),
        "SubmenuSeparatorHasShadow": False,
    })
    return {"category": category, "file": file, "template": "Light/Paper.cbc", "project": project,
            "buttons": buttons, "button_fields": fields,
            "faces": [dict(width=width, height=height, radius=6, **f) for f in faces]}


PROJECTS = [
    styled("Corporate", "Company Site.vrlp", ("Corporate", "Boardroom"), "Company site", "t1cs", COMPANY),
    styled("Light", "Online Shop.vrlp", ("Light", "Paper"), "Online shop", "t2os", SHOP, collapse_below=640),
    styled("Dark", "Portfolio.vrlp", ("Dark", "Carbon"), "Portfolio", "t3pf", PORTFOLIO, vertical=True,
           align=1),
    styled("Pills", "Startup.vrlp", ("Pills", "Lavender"), "Startup", "t4su", STARTUP, collapse_below=760),
    styled("Underline", "Magazine.vrlp", ("Underline", "Editorial"), "Magazine", "t5mg", MAGAZINE,
           collapse_below=720),
    styled("Corporate", "Documentation Sidebar.vrlp", ("Corporate", "Platform"), "Documentation sidebar",
           "t6ds", DOCS, vertical=True),
    styled("Dark", "Dashboard Sidebar.vrlp", ("Dark", "Slate"), "Dashboard sidebar", "t7db", DASHBOARD,
           vertical=True),
    styled("Glass", "Travel.vrlp", ("Glass", "Frost"), "Travel", "t8tv", TRAVEL, collapse_below=600),
    styled("Flat", "Restaurant.vrlp", ("Flat", "Tomato"), "Restaurant", "t9rs", RESTAURANT, collapse_below=600),
    styled("High Contrast", "Public Service.vrlp", ("High Contrast", "Ink"), "Public service", "tAps",
           ACCESSIBLE, collapse_below=600),
    styled("Empty", "Empty Menu.vrlp", ("Empty", "Blank"), "Empty menu", "tBem",
           [item("Home", "index.html")]),
    picture_menu("Vivid", "Sports Club.vrlp", "Sports club", "tCsc", False, CLUB,
                 [dict(border="#7A2406", top="#C24A14", bottom="#A8380A"),
                  dict(border="#6B1B05", top="#C2410C", bottom="#B3410E", highlight="#FFFFFF"),
                  dict(border="#5C1704", top="#9A3412", bottom="#A8380A")],
                 (118, 34), "#FFFFFF",
                 ("#2B1A12", "#7A2E0E", "#FFFFFF", "#E7C9BC", "#FDEDE6", "#F2B8A1", "#F1DDD4")),
    picture_menu("Soft Shadow", "Yoga Studio.vrlp", "Yoga studio", "tDys", True, STUDIO,
                 [dict(border="#1F5C55", top="#2F7D74", bottom="#236A62"),
                  dict(border="#1A4F49", top="#2B7A71", bottom="#236A62", highlight="#FFFFFF"),
                  dict(border="#163F3A", top="#1F5C55", bottom="#286F67")],
                 (150, 34), "#FFFFFF",
                 ("#1E3431", "#134A43", "#FFFFFF", "#C6DBD8", "#E3F1EF", "#9CC8C2", "#DDEBE9")),
]


def make(cli, templates_dir, work, check):
    samples = _make_samples()
    written = set()
    for p in PROJECTS:
        path = templates_dir / p["category"] / p["file"]
        path.parent.mkdir(parents=True, exist_ok=True)
        samples.write_replacing(path, samples.build(cli, p, str(work)))
        check(cli, path)
        written.add(path)
    for path in templates_dir.rglob("*.vrlp"):
        if path not in written:
            path.unlink()
    return len(written)
