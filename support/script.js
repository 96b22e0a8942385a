/* Voralune menu run-time. The menu already works with its style sheet alone (hover opens the
   nested lists); this script adds the opening effects, touch and keyboard support, keeps
   submenus on screen, names every button and item ("item_1", "item_1_3_2"; "hamitem_..." in
   the collapsed menu) and builds the collapsed menu for narrow screens:

   ul#<name>vlul_table_burger (.hamburger_open while open; .hamburger_top: the list opens at the page top)
     li.hamburger_button > div.buttonbg > a > div.hamburger_icon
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
  var P = {}, wrap, main, burger, listening = false, collapsed = false, resizeQueued = false;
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
  function link(li) { return li.querySelector('a'); }
  function cls(el, name, on) { if (el) el.classList.toggle(name, !!on); }
  function isButton(li) { return li.parentNode === main; }
  function within(el, node) { return !!(el && node && el.contains(node)); }

  // Ids follow the position among siblings; separators count as positions.
  function number(ul, prefix) {
    kids(ul, 'LI').filter(function (li) { return !li.classList.contains('hamburger_close'); }).forEach(function (li, i) {
      li.id = prefix + (i + 1);
      var s = sub(li);
      if (s) number(s, li.id + '_');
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
    if (!fade && !scale || getComputedStyle(ul).animationName !== 'none') { s.opacity = end < 1 ? end : ''; return; }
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
    var ul = sub(li), state = isButton(li) ? 'expanded' : 'subexpanded';
    // Only one branch is open at a time.
    kids(li.parentNode, 'LI').forEach(function (o) { if (o !== li) close(o); });
    if (!ul || li.classList.contains(state)) return;
    cls(li, state, true);
    ul.style.display = 'block';
    animate(ul, place(li, ul));
  }

  function close(li, force) {
    if (li.vrlnPin && !force) return;
    var ul = sub(li);
    cls(li, 'expanded', false);
    cls(li, 'subexpanded', false);
    if (!ul) return;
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

  // Pointer hover opens and closes (mouse and pen only: a touch opens on its first tap).
  function wireHover(li) {
    li.addEventListener('pointerenter', function (e) {
      if (e.pointerType === 'touch') return;
      hot(li, true);
      open(li);
    });
    li.addEventListener('pointerleave', function (e) {
      if (e.pointerType === 'touch') return;
      hot(li, false);
      down(li, false);
      close(li);
    });
  }

  function liOf(node, list) {
    while (node && node !== list) {
      if (node.tagName === 'LI') return node;
      node = node.parentNode;
    }
    return null;
  }

  // A click (tap, or Enter on a focused link) on an entry whose list is closed opens it instead
  // of following the link; the next one follows the link.
  function onMainClick(e) {
    var li = liOf(e.target, main);
    if (!li || !within(link(li), e.target) && e.target !== li) return;
    if (sub(li) && !li.classList.contains(isButton(li) ? 'expanded' : 'subexpanded')) {
      e.preventDefault();
      open(li);
    }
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
    var hbLink = el('a', '', '<div class="hamburger_icon"></div>&nbsp;');
    hbLink.href = '#';
    hbLink.setAttribute('role', 'button');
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
    tops.forEach(function (li, i) {
      var src = link(li), entry = el('li', itemCls), a = src ? src.cloneNode(false) : el('a');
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
        a.appendChild(el('div', 'with_arrow'));
        var copy = s.cloneNode(true);
        copy.removeAttribute('style');
        [].forEach.call(copy.querySelectorAll('[id],[style]'), function (n) { n.removeAttribute('id'); n.removeAttribute('style'); });
        [].forEach.call(copy.querySelectorAll('a.with_arrow'), function (n) { n.appendChild(el('div', 'with_arrow')); });
        entry.appendChild(copy);
      }
      entry.id = 'hamitem_' + (i + 1);
      if (s) number(sub(entry), entry.id + '_');
      list.appendChild(entry);
    });
    if (maxIcon) list.classList.add('img_' + maxIcon);
    hb.appendChild(list);
    burger.appendChild(hb);
    if (P.HamburgerAtPageTop) burger.classList.add('hamburger_top');
    burger.addEventListener('click', onBurgerClick);
    main.parentNode.insertBefore(burger, main.nextSibling);
  }

  function setBurgerOpen(on) {
    var hb = burger.firstElementChild;
    if (!on) kids(sub(hb), 'LI').forEach(function (li) { close(li, true); });
    cls(hb, 'expanded', on);
    cls(burger, 'hamburger_open', on);
    hb.querySelector('a').setAttribute('aria-expanded', on ? 'true' : 'false');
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
    var a = kids(li, 'A')[0];
    if (!within(a, e.target) || !sub(li)) return;
    var state = li.parentNode.parentNode === hb ? 'expanded' : 'subexpanded', isOpen = li.classList.contains(state);
    // The first tap opens, the next follows the link; the arrow (or a link to nowhere) toggles.
    if (!isOpen || e.target.classList.contains('with_arrow') || !a.getAttribute('href')) {
      e.preventDefault();
      if (isOpen) close(li, true);
      else {
        kids(li.parentNode, 'LI').forEach(function (o) { if (o !== li) close(o, true); });
        cls(li, state, true);
      }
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
  function baseStyle() {
    var id = P.MenuName + 'vlul_rt', st = doc.getElementById(id) || doc.head.appendChild(el('style'));
    var b = '#' + cssEscape(P.MenuName + 'vlul_table_burger');
    st.id = id;
    st.textContent = b + '{display:none}' + b + ' ul{display:none}' +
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
      if (wrap && !wrap.contains(e.target)) { api.closeAll(); if (burger) setBurgerOpen(false); }
    }, true);
    doc.addEventListener('keydown', function (e) {
      if (e.key === 'Escape' && wrap && wrap.contains(doc.activeElement)) { api.closeAll(); if (burger) setBurgerOpen(false); }
    });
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
    // Keyboard: the branch holding the focused link is open, so Tab reaches its items. Focus
    // from a tap is left alone: it comes just before the click that decides open or follow.
    main.addEventListener('focusin', function (e) {
      var path = [];
      if (!keyboardFocus(e.target)) return;
      for (var li = liOf(e.target, main); li; li = liOf(li.parentNode, main)) path.unshift(li);
      path.forEach(open);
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
    markActive();
    listenOnce();
    if (P.HamburgerEnabled) {
      baseStyle();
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
