/* Voralune menu run-time. The menu already works with its style sheet alone (hover and focus
   open the nested lists); this script adds the opening effects, hover intent, touch support and
   the keyboard of a disclosure navigation (Enter and Space on a submenu's button toggle it,
   Escape closes it, arrows, Home and End move between entries), keeps aria-expanded true to what
   is shown, keeps submenus on screen, names every button and item ("item_1", "item_1_3_2";
   "hamitem_..." in the collapsed menu; a submenu list is its entry's id + "_list") and builds
   the collapsed menu for narrow screens:

   ul#<name>vlul_table_burger (.hamburger_open while open; .hamburger_top: the list opens at the page top)
     li.hamburger_button > div.buttonbg > button > div.hamburger_icon
       ul (the buttons as a list, shown while li.hamburger_button is .expanded)
         li.first_item.hamburger_close > a.hamburger_close_button > div.hamburger_close_button
         li#hamitem_1 > a[.with_img_W] > div.hamburger-topmenu-icon.icon_1, caption, div.with_arrow
           ul (a copy of the button's submenu, opened by a tap: li.expanded, li.subexpanded below)

   div#<name>vlul_wrapper.collapsed while the collapsed menu is shown instead of the bar.
   State classes: li.expanded (a button's submenu is open), li.itemhot and a.itemhot (button
   under the pointer), li.itemdown and a.itemdown (pressed), li.subexpanded (an item's submenu is
   open), li.subitemhot (item under the pointer), li.active (the button leading to this page). */
var VRLNMenu = (function () {
  'use strict';
  var doc = document, root = doc.documentElement;
  var P = {}, wrap, main, burger, listening = false, collapsed = false, resizeQueued = false, touched = false;
  var api = { params: P };
  // The ScaleEffect codes of the initialisation block (TScaleEffect where the program writes them):
  // how an opening list grows. 0 is no growing.
  var SCALE_TOP = 1, SCALE_CORNER = 2, SCALE_SIDE = 3;

  function kids(el, tag) {
    var out = [];
    for (var c = el ? el.firstElementChild : null; c; c = c.nextElementSibling) {
      if (c.tagName === tag) out.push(c);
    }
    return out;
  }
  function sub(li) { return kids(li, 'UL')[0]; }
  // The entry's own element: its link, or the button of an entry that only opens its submenu.
  function link(li) { return li.querySelector('a,button'); }
  // The button that opens and closes the entry's submenu: the entry itself or the one beside it.
  function ctl(li) {
    var s = sub(li), b = s && li.querySelector('button');
    return b && !s.contains(b) ? b : null;
  }
  function isOpen(li) { return /\b(sub)?expanded\b/.test(li.className); }
  function state(li, on) {
    cls(li, isButton(li) || li.parentNode.parentNode === (burger && burger.firstElementChild) ? 'expanded' : 'subexpanded', on);
    var c = ctl(li);
    if (c) c.setAttribute('aria-expanded', !!on);
  }
  function cls(el, name, on) { if (el) el.classList.toggle(name, !!on); }
  function isButton(li) { return li.parentNode === main; }
  function reduced() { return !!(window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches); }
  function within(el, node) { return !!(el && node && el.contains(node)); }

  // Ids follow the position among siblings; separators count as positions.
  function number(ul, prefix) {
    kids(ul, 'LI').filter(function (li) { return !li.classList.contains('hamburger_close'); }).forEach(function (li, i) {
      li.id = prefix + (i + 1);
      var s = sub(li), c = ctl(li);
      if (s) {
        s.id = li.id + '_list';
        number(s, li.id + '_');
      }
      if (c) {
        c.setAttribute('aria-controls', s.id);
        c.setAttribute('aria-expanded', isOpen(li));
      }
    });
  }

  function finalOpacity(ul) {
    var a = +P.MenuAlpha;
    // Nested lists inherit their parent's translucency; giving them their own would compound it.
    return a > 0 && a < 1 && isButton(ul.parentNode) ? a : 1;
  }

  // Opens the list of `li` to the side it fits on: right of (or below) its parent by default,
  // mirrored when the viewport would cut it off.
  function place(li, ul) {
    var s = ul.style, side = !isButton(li) || +P.MenuDirection === 1;
    var dir = li.parentNode.vrlnDir || +P.DefaultDirectionX || 1;
    s.left = s.right = s.top = s.transform = s.transition = '';
    // Measure the list at its full size: an opening animation of the style sheet would scale it.
    s.animation = 'none';
    // A nested list keeps going the way its parent went.
    if (!isButton(li) && dir < 0) { s.left = 'auto'; s.right = '100%'; }
    var r = ul.getBoundingClientRect(), b = li.getBoundingClientRect(), w = root.clientWidth, h = root.clientHeight;
    var leftIfFlipped = side ? b.left - r.width : b.right - r.width;
    var rightIfFlipped = side ? b.right + r.width : b.left + r.width;
    if (r.right > w && -leftIfFlipped < r.right - w) {
      s.left = 'auto'; s.right = side ? '100%' : '0'; dir = -1;
    } else if (r.left < 0 && rightIfFlipped - w < -r.left) {
      s.left = side ? '100%' : '0'; s.right = 'auto'; dir = 1;
    } else {
      // Beside its parent the list shows the way it went; below a button it keeps the menu's.
      dir = !side ? +P.DefaultDirectionX || 1 : r.left + r.width / 2 < b.left + b.width / 2 ? -1 : 1;
    }
    if (side && r.bottom > h && r.height < h) {
      s.top = ul.offsetTop - Math.min(r.bottom - h, r.top) + 'px';
    }
    s.animation = '';
    ul.vrlnDir = dir;
    return dir;
  }

  function animate(ul, dir) {
    var s = ul.style, fade = P.FadeEffect === true, scale = +P.ScaleEffect || 0, end = finalOpacity(ul);
    // A list opening to the left grows from its right edge.
    if (scale) s.transformOrigin = (dir < 0 ? '100%' : '0') + ' 0';
    // Without an effect, or when the style sheet animates the opening itself, only the final
    // opacity is set.
    // Reduced motion shows the list at once.
    if (!fade && !scale || reduced() || getComputedStyle(ul).animationName !== 'none') { s.opacity = end < 1 ? end : ''; return; }
    s.transition = 'none';
    if (fade) s.opacity = 0;
    if (scale) {
      var x = scale === SCALE_CORNER || scale === SCALE_SIDE, y = scale === SCALE_CORNER || scale === SCALE_TOP;
      s.transform = 'scale(' + (x ? 0.1 : 1) + ',' + (y ? 0.1 : 1) + ')';
    }
    void ul.offsetWidth; // start from the state set above
    s.transition = 'opacity .25s ease-out, transform .25s ease-out';
    s.opacity = end < 1 ? end : fade ? 1 : '';
    if (scale) s.transform = 'none';
  }

  function open(li) {
    var ul = sub(li);
    // Only one branch is open at a time.
    kids(li.parentNode, 'LI').forEach(function (o) { if (o !== li) close(o, within(burger, li)); });
    if (!ul || isOpen(li)) return;
    state(li, true);
    if (within(burger, li)) return;
    ul.style.display = 'block';
    animate(ul, place(li, ul));
  }

  function close(li, force) {
    clearTimeout(li.vrlnT);
    if (li.vrlnPin && !force) return;
    var ul = sub(li);
    cls(li, 'expanded', false);
    cls(li, 'subexpanded', false);
    if (!ul) return;
    state(li, false);
    kids(ul, 'LI').forEach(function (o) { close(o, force); });
    if (!within(burger, li)) {
      var s = ul.style;
      s.display = s.transition = s.transform = s.transformOrigin = s.opacity = '';
    }
  }

  function closeAll(list) {
    kids(list, 'LI').forEach(function (li) { close(li); });
  }
  api.closeAll = function () { closeAll(main); closeAll(burger); };

  function hot(li, on) {
    if (isButton(li)) { cls(li, 'itemhot', on); cls(link(li), 'itemhot', on); }
    else cls(li, 'subitemhot', on);
  }

  function down(li, on) {
    cls(li, 'itemdown', on);
    cls(link(li), 'itemdown', on);
  }

  // Pointer hover opens and closes (mouse and pen only: a touch opens on its first tap), with
  // intent: while a neighbour's submenu is open, an entry opens only when the pointer rests on it,
  // so a pointer crossing it on the way into that submenu leaves the submenu open; a submenu
  // closes a moment after the pointer left, unless the keyboard is working in it.
  function wireHover(li) {
    li.addEventListener('pointerenter', function (e) {
      if (e.pointerType === 'touch') return;
      hot(li, true);
      clearTimeout(li.vrlnT);
      if (isOpen(li)) return;
      var busy = kids(li.parentNode, 'LI').some(function (o) { return o !== li && isOpen(o); });
      if (busy) li.vrlnT = setTimeout(function () { open(li); li.vrlnHover = 1; }, 200);
      else { open(li); li.vrlnHover = 1; }
    });
    li.addEventListener('pointerleave', function (e) {
      if (e.pointerType === 'touch') return;
      hot(li, false);
      down(li, false);
      clearTimeout(li.vrlnT);
      if (within(li, doc.activeElement) && keyboardFocus(doc.activeElement)) return;
      li.vrlnT = setTimeout(function () { close(li); }, 300);
    });
  }

  function liOf(node, list) {
    while (node && node !== list) {
      if (node.tagName === 'LI') return node;
      node = node.parentNode;
    }
    return null;
  }

  // A submenu's button toggles it (a mouse click on one that hovering just opened keeps it
  // open). A tap on a link whose list is closed opens the list instead of following the link;
  // the next tap follows it.
  function onMainClick(e) {
    var li = liOf(e.target, main), c = li && ctl(li), hovered = li && li.vrlnHover;
    if (!li) return;
    li.vrlnHover = 0;
    if (within(c, e.target)) {
      e.preventDefault();
      if (!isOpen(li) || hovered && e.detail) open(li);
      else close(li, true);
    } else if (touched && e.detail && sub(li) && within(link(li), e.target) && !isOpen(li)) {
      e.preventDefault();
      open(li);
    }
  }

  // The entries of a list that take focus, in order: links and buttons, not those of nested lists.
  function entries(ul) {
    var out = [];
    kids(ul, 'LI').forEach(function (li) {
      [].forEach.call(li.querySelectorAll('a[href],button'), function (x) { if (liOf(x, ul) === li) out.push(x); });
    });
    return out;
  }

  // The keyboard of a disclosure navigation. Along a list: Left/Right in a horizontal bar (turned
  // round right to left), Up/Down elsewhere; Home, End. Into an entry's submenu: Down below a
  // horizontal bar, else the arrow the way the submenu opens; the other arrow goes back to the
  // list's button. Escape closes the open submenu of the focused button, or the list the focus is
  // in, and puts the focus on its button.
  function onKey(e) {
    var t = e.target, li = liOf(t, wrap), k = e.key, go = null;
    if (!li || e.altKey || e.ctrlKey || e.metaKey) return;
    var ul = li.parentNode, list = entries(ul), i = list.indexOf(t), s = sub(li), owner = ul.parentNode;
    var hb = burger && burger.firstElementChild, rtl = getComputedStyle(wrap).direction === 'rtl';
    var horiz = ul === main && +P.MenuDirection !== 1, way = ul.vrlnDir || (rtl ? -1 : +P.DefaultDirectionX || 1);
    var ahead = horiz ? (rtl ? 'ArrowLeft' : 'ArrowRight') : 'ArrowDown', back = horiz ? (rtl ? 'ArrowRight' : 'ArrowLeft') : 'ArrowUp';
    var inward = way < 0 ? 'ArrowLeft' : 'ArrowRight', outward = way < 0 ? 'ArrowRight' : 'ArrowLeft';
    if (owner.tagName !== 'LI' || owner === hb) owner = null;
    if (k === 'Escape') {
      if (s && isOpen(li) && t === ctl(li) && li !== hb) close(li, true);
      else if (owner) { close(owner, true); go = ctl(owner); }
      else if (within(hb, li)) { setBurgerOpen(false); go = hb.querySelector('button'); }
      else return;
    } else if (k === ahead) go = list[i + 1];
    else if (k === back) go = list[i - 1];
    else if (k === 'Home') go = list[0];
    else if (k === 'End') go = list[list.length - 1];
    else if (s && ctl(li) && li !== hb && k === (horiz ? 'ArrowDown' : inward)) { open(li); go = entries(s)[0]; }
    else if (owner && !horiz && k === outward) { close(owner, true); go = ctl(owner); }
    else return;
    e.preventDefault();
    if (go) go.focus();
  }

  function markActive() {
    var here = location.href.split('#')[0];
    kids(main, 'LI').forEach(function (li) {
      var on = false;
      li.querySelectorAll('a[href]').forEach(function (a) {
        var h = a.getAttribute('href');
        if (h && h.charAt(0) !== '#' && !/^javascript:/i.test(h) && a.href.split('#')[0] === here) on = true;
      });
      cls(li, 'active', on);
    });
  }

  function el(tag, className, html) {
    var e = doc.createElement(tag);
    if (className) e.className = className;
    if (html) e.innerHTML = html;
    return e;
  }

  function classesLike(node, re) {
    return node ? [].filter.call(node.classList, function (c) { return re.test(c); }).join(' ') : '';
  }

  // The collapsed menu: one button that opens a list of all buttons, each with a copy of its
  // submenu that opens on a tap.
  function buildBurger() {
    var id = P.MenuName + 'vlul_table_burger', old = doc.getElementById(id);
    if (old) old.parentNode.removeChild(old);
    burger = el('ul');
    burger.id = id;
    var tops = kids(main, 'LI');
    var hb = el('li', 'hamburger_button');
    var bg = el('div', ('buttonbg ' + classesLike(main.querySelector('div.gradient_button'), /^gradient/)).trim());
    var hbLink = el('button', '', '<div class="hamburger_icon"></div>&nbsp;');
    hbLink.type = 'button';
    hbLink.setAttribute('aria-label', 'Menu');
    hbLink.setAttribute('aria-expanded', 'false');
    bg.appendChild(hbLink);
    hb.appendChild(bg);
    // The list looks like a submenu box and its entries like submenu items.
    var list = el('ul', classesLike(main.querySelector('ul'), /^gradient/));
    var itemCls = classesLike(main.querySelector('ul > li:not(.separator)'), /^gradient/), maxIcon = 0;
    var closeRow = el('li', 'first_item hamburger_close');
    var closeLink = el('a', 'hamburger_close_button', '<div class="hamburger_close_button"></div>');
    closeLink.href = '#';
    closeLink.setAttribute('aria-label', 'Close');
    closeRow.appendChild(closeLink);
    list.appendChild(closeRow);
    tops.forEach(function (li) {
      var src = link(li), entry = el('li', itemCls), a = src ? src.cloneNode(false) : el('a'), toggle = ctl(li);
      a.removeAttribute('id');
      a.removeAttribute('class');
      if (li.title) a.title = li.title;
      var iconLayer = li.querySelector('div[class*="icon_"]'), m = iconLayer && /\bicon_(\d+)\b.*?\bwith_img_(\d+)\b/.exec(iconLayer.className);
      if (m) {
        a.className = 'with_img_' + m[2];
        a.appendChild(el('div', 'hamburger-topmenu-icon icon_' + m[1]));
        maxIcon = Math.max(maxIcon, +m[2]);
      }
      // Captions may hold markup, so a caption is copied as markup; a picture's alt is plain text.
      var img = src && src.querySelector('img'), pic = src && src.querySelector('div.buttonimg');
      if (img) a.appendChild(doc.createTextNode(img.getAttribute('alt') || ''));
      else a.insertAdjacentHTML('beforeend', pic ? pic.innerHTML : src ? src.innerHTML : '');
      entry.appendChild(a);
      var s = sub(li);
      if (s) {
        // The arrow goes into the button that opens the submenu.
        (toggle && toggle !== src ? entry.appendChild(toggle.cloneNode(true)) : a).appendChild(el('div', 'with_arrow'));
        var copy = s.cloneNode(true);
        copy.removeAttribute('style');
        [].forEach.call(copy.querySelectorAll('[id],[style]'), function (n) { n.removeAttribute('id'); n.removeAttribute('style'); });
        [].forEach.call(copy.querySelectorAll('button'), function (n) { n.appendChild(el('div', 'with_arrow')); });
        entry.appendChild(copy);
      }
      list.appendChild(entry);
    });
    number(list, 'hamitem_');
    if (maxIcon) list.classList.add('img_' + maxIcon);
    hb.appendChild(list);
    burger.appendChild(hb);
    if (P.HamburgerAtPageTop) burger.classList.add('hamburger_top');
    burger.addEventListener('click', onBurgerClick);
    main.parentNode.insertBefore(burger, main.nextSibling);
  }

  // Opening moves the focus to the first entry (when the toggle had it); closing puts it back on
  // the toggle when it was inside. An open list at the page top starts below the toggle.
  function setBurgerOpen(on) {
    var hb = burger.firstElementChild, toggle = hb.querySelector('button'), list = sub(hb), ls = list.style;
    var had = within(hb, doc.activeElement);
    if (!on) kids(list, 'LI').forEach(function (li) { close(li, true); });
    cls(hb, 'expanded', on);
    cls(burger, 'hamburger_open', on);
    toggle.setAttribute('aria-expanded', !!on);
    ls.top = ls.maxHeight = '';
    if (on && burger.classList.contains('hamburger_top')) {
      var below = Math.max(0, toggle.getBoundingClientRect().bottom);
      ls.top = below + 'px';
      ls.maxHeight = root.clientHeight - below + 'px';
    }
    if (had && on) (entries(list)[1] || toggle).focus();
    else if (had) toggle.focus();
  }

  function onBurgerClick(e) {
    var li = liOf(e.target, burger), hb = burger.firstElementChild;
    if (!li) return;
    if (li === hb) {
      // The menu button toggles the list; a click on the list's own padding does nothing.
      if (within(hb.firstElementChild, e.target)) {
        e.preventDefault();
        setBurgerOpen(!hb.classList.contains('expanded'));
      }
      return;
    }
    if (li.classList.contains('hamburger_close')) {
      e.preventDefault();
      setBurgerOpen(false);
      return;
    }
    var a = link(li), was = isOpen(li);
    if (!sub(li) || !within(a, e.target) && !within(ctl(li), e.target)) return;
    // The first tap opens, the next follows the link; the arrow, a submenu's button (or a link to
    // nowhere) toggles.
    if (!was || !within(a, e.target) || e.target.classList.contains('with_arrow') || !a.getAttribute('href')) {
      e.preventDefault();
      if (was) close(li, true);
      else open(li);
    }
  }

  function fitsBar() {
    var tops = kids(main, 'LI');
    if (!tops.length) return true;
    if (+P.MenuDirection !== 1) {
      for (var i = 1; i < tops.length; i++) if (Math.abs(tops[i].offsetTop - tops[0].offsetTop) > 2) return false;
    }
    return wrap.getBoundingClientRect().right <= root.clientWidth + 1 && main.scrollWidth <= wrap.clientWidth + 1;
  }

  function layout() {
    resizeQueued = false;
    if (!burger || !main.isConnected) return;
    var from = +P.HamburgerFromWidth, want;
    main.style.display = burger.style.display = '';
    want = from >= 0 ? root.clientWidth < from : !fitsBar();
    if (want !== collapsed) { api.closeAll(); setBurgerOpen(false); }
    collapsed = want;
    main.style.display = want ? 'none' : '';
    burger.style.display = want ? 'block' : '';
    cls(wrap, 'collapsed', want);
  }

  function queueLayout() {
    if (!resizeQueued) { resizeQueued = true; requestAnimationFrame(layout); }
  }

  // Hides the collapsed menu until the script decides to show it, whatever the style sheet says.
  // With the script running, the submenus open as it says (hover intent, aria-expanded), not on
  // the style sheet's plain :hover and :focus-within.
  function baseStyle() {
    var id = P.MenuName + 'vlul_rt', st = doc.getElementById(id) || doc.head.appendChild(el('style'));
    var t = '#' + cssEscape(P.MenuName + 'vlul_table'), b = t + '_burger';
    st.id = id;
    st.textContent = t + ' li:hover>ul,' + t + ' li:focus-within>ul{display:none}' + b + '{display:none}' + b + ' ul{display:none}' +
      b + ' li.expanded>ul,' + b + ' li.subexpanded>ul{display:block}' +
      b + '.hamburger_top li.hamburger_button>ul{position:fixed;top:0;left:0;right:0;max-height:100%;overflow:auto;z-index:10000}';
  }

  function cssEscape(text) {
    return window.CSS && CSS.escape ? CSS.escape(text) : String(text).replace(/[^\w-]/g, '\\$&');
  }

  function listenOnce() {
    if (listening) return;
    listening = true;
    // A press outside the menu closes it.
    doc.addEventListener('pointerdown', function (e) {
      touched = e.pointerType === 'touch';
      if (wrap && !wrap.contains(e.target)) { api.closeAll(); if (burger) setBurgerOpen(false); }
    }, true);
    addEventListener('resize', queueLayout);
  }

  function keyboardFocus(node) {
    try { return node.matches(':focus-visible'); } catch (err) { return true; }
  }

  function wireMain() {
    main.vrlnWired = true;
    main.querySelectorAll('li').forEach(function (li) {
      wireHover(li);
      li.addEventListener('pointerdown', function (e) { if (liOf(e.target, main) === li) down(li, true); });
      li.addEventListener('pointerup', function () { down(li, false); });
    });
    main.addEventListener('click', onMainClick);
    // Focus and hover agree: focus moving to another entry closes the branches it left.
    main.addEventListener('focusin', function (e) {
      [].forEach.call(main.querySelectorAll('li.expanded,li.subexpanded'), function (li) { if (!li.contains(e.target)) close(li); });
    });
    main.addEventListener('focusout', function (e) {
      if (!within(main, e.relatedTarget)) closeAll(main);
    });
  }

  function run() {
    wrap = doc.getElementById(P.MenuName + 'vlul_wrapper');
    main = doc.getElementById(P.MenuName + 'vlul_table');
    if (!wrap || !main) return;
    burger = null;
    collapsed = false;
    number(main, 'item_');
    if (!main.vrlnWired) wireMain();
    if (!wrap.vrlnWired) { wrap.vrlnWired = true; wrap.addEventListener('keydown', onKey); }
    markActive();
    listenOnce();
    baseStyle();
    if (P.HamburgerEnabled) {
      buildBurger();
      layout();
    }
    if (typeof api.onInit === 'function') api.onInit(P, { wrapper: wrap, main: main, burger: burger });
  }

  api.init = function (params) {
    for (var k in P) delete P[k];
    for (k in params) if (Object.prototype.hasOwnProperty.call(params, k) && k !== '__proto__') P[k] = params[k];
    if (doc.getElementById(P.MenuName + 'vlul_table') || doc.readyState !== 'loading') run();
    else doc.addEventListener('DOMContentLoaded', run);
  };
  api.burgerOpen = function (on) { if (burger) setBurgerOpen(on); };
  api.open = open;
  api.close = close;
  api.layout = layout;
  return api;
})();
