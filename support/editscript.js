/* Voralune live preview: the page side of the editor bridge. Appended to the menu run-time in
   preview pages only. It reports clicks, opened and closed submenus, guideline drags and button
   resizing to the editor through window.DMenuEditor (when the editor provides it), shows the
   selection, guidelines, a size handle and the styled-box badge, and takes in-place updates
   (style sheet, selection, captions) from the editor. */
(function (M) {
  'use strict';
  var doc = document, P = M.params, parts = {}, sel = [], ui = {}, listening = false;

  function dme(name) {
    var d = window.DMenuEditor, args = [].slice.call(arguments, 1);
    if (d && typeof d[name] === 'function') {
      try { d[name].apply(d, args); } catch (e) { /* the editor went away; nothing to report to */ }
    }
  }

  function el(tag, className, parent) {
    var e = doc.createElement(tag);
    e.className = className;
    (parent || doc.body).appendChild(e);
    return e;
  }

  function named(node) {
    while (node && node !== doc) {
      if (node.tagName === 'LI' && /^(ham)?item_\d/.test(node.id)) return node;
      node = node.parentNode;
    }
    return null;
  }
  function subOf(li) { for (var c = li.firstElementChild; c; c = c.nextElementSibling) if (c.tagName === 'UL') return c; return null; }
  // The entry's link, or the button of an entry that only opens its submenu.
  function linkOf(li) {
    for (var c = li.firstElementChild; c; c = c.nextElementSibling) {
      if (c.tagName === 'A' || c.tagName === 'BUTTON' && !c.classList.contains('submenu_toggle')) return c;
    }
    return li.querySelector('a,button');
  }

  // Text the editor escaped for markup ("&amp;", "<br />") back to plain text for an attribute.
  function plain(html) {
    var t = doc.createElement('textarea');
    t.innerHTML = String(html).replace(/<br \/>/g, '\n');
    return t.value;
  }

  // A submenu opened by the editor (or by a click here) stays open while the pointer is away.
  function pin(li, on) {
    if (!li || !subOf(li)) return;
    li.vrlnPin = on;
    if (on) {
      if (parts.burger && parts.burger.contains(li)) {
        M.burgerOpen(true);
        li.classList.add(li.parentNode.parentNode === parts.burger.firstElementChild ? 'expanded' : 'subexpanded');
      } else M.open(li);
    } else M.close(li, true);
  }

  function pinned(except) {
    return [].filter.call(doc.querySelectorAll('li[id]'), function (li) { return li.vrlnPin && li !== except; });
  }

  // Closing the collapsed menu closes the submenus pinned in it; the editor hears of each.
  function closeBurger() {
    pinned(null).forEach(function (li) {
      if (parts.burger.contains(li)) { li.vrlnPin = false; dme('submenuClose', li.id); }
    });
    M.burgerOpen(false);
  }

  function onClick(e) {
    var w = parts.wrapper;
    if (!w || e.target.closest && e.target.closest('.vrln_edit')) return;
    var li = named(e.target), burger = parts.burger;
    if (!w.contains(e.target)) { dme('itemClicked', null, false, false, false); return; }
    // Nothing in the preview navigates: the click selects.
    e.preventDefault();
    e.stopPropagation();
    if (burger && burger.contains(e.target)) {
      var hb = burger.firstElementChild, opened = hb.classList.contains('expanded');
      if (e.target.closest('li.hamburger_close') || hb.firstElementChild.contains(e.target)) {
        if (opened) closeBurger(); else M.burgerOpen(true);
        return;
      }
    }
    if (!li) { dme('itemClicked', null, false, false, false); return; }
    var wasSelected = sel.indexOf(li.id) >= 0, plainClick = !e.shiftKey && !e.ctrlKey && !e.altKey;
    dme('itemClicked', li, e.shiftKey, e.ctrlKey, e.altKey);
    if (!subOf(li) || !plainClick) return;
    if (!li.vrlnPin) {
      // Opening one branch closes the pinned branches beside it.
      pinned(li).forEach(function (o) {
        if (!o.contains(li) && o.parentNode === li.parentNode) { pin(o, false); dme('submenuClose', o.id); }
      });
      pin(li, true);
      dme('submenuOpen', li.id);
    } else if (wasSelected) {
      pin(li, false);
      dme('submenuClose', li.id);
    }
  }

  // Right-clicking an unselected entry selects it first, so the editor's menu acts on it.
  function onContextMenu(e) {
    var li = named(e.target);
    if (li && sel.indexOf(li.id) < 0) dme('itemClicked', li, false, false, false);
  }

  // Guides and the size handle are fixed to the viewport; positions are in viewport pixels.
  function origin() { return parts.wrapper.getBoundingClientRect(); }

  function placeGuides() {
    if (!ui.v) return;
    var o = origin(), gv = +P.guidevertpos, gh = +P.guidehorizpos;
    var x = gv < 0 ? o.width : gv, y = gh < 0 ? o.height : gh;
    var show = P.guidelinesvisible === true;
    ui.v.style.display = show && !P.horizonly ? 'block' : 'none';
    ui.h.style.display = show ? 'block' : 'none';
    ui.v.style.left = Math.round(o.left + x) + 'px';
    ui.h.style.top = Math.round(o.top + y) + 'px';
    ui.v.firstChild.textContent = Math.round(x);
    ui.h.firstChild.textContent = Math.round(y);
  }

  // Drags `node` with the pointer; `move` gets the offset from the start, `end` the same at release.
  function drag(node, move, end) {
    node.addEventListener('pointerdown', function (e) {
      if (e.button !== 0) return;
      e.preventDefault();
      e.stopPropagation();
      var x0 = e.clientX, y0 = e.clientY, start = move(0, 0, true);
      node.setPointerCapture(e.pointerId);
      function onMove(ev) { move(ev.clientX - x0, ev.clientY - y0, false, start); }
      function onUp(ev) {
        node.removeEventListener('pointermove', onMove);
        node.removeEventListener('pointerup', onUp);
        node.removeEventListener('pointercancel', onUp);
        end(ev.clientX - x0, ev.clientY - y0, start);
      }
      node.addEventListener('pointermove', onMove);
      node.addEventListener('pointerup', onUp);
      node.addEventListener('pointercancel', onUp);
    });
  }

  function guide(vertical) {
    var g = el('div', 'vrln_edit vrln_guide ' + (vertical ? 'vrln_guide_v' : 'vrln_guide_h'));
    el('span', 'vrln_guide_label', g);
    function pos(dx, dy, start) {
      var o = origin(), p = start + (vertical ? dx : dy);
      return Math.max(0, Math.round(p - (vertical ? o.left : o.top)));
    }
    drag(g, function (dx, dy, first, start) {
      if (first) return parseFloat(vertical ? g.style.left : g.style.top) || 0;
      var p = pos(dx, dy, start);
      if (vertical) P.guidevertpos = p; else P.guidehorizpos = p;
      placeGuides();
    }, function (dx, dy, start) {
      var p = pos(dx, dy, start);
      dme('guideLineMoved', vertical, p);
    });
    return g;
  }

  // The box of a button: its outermost layer inside the li.
  function buttonBox(li) {
    var c = li.firstElementChild;
    return c && c.tagName !== 'UL' ? c : li;
  }

  function selectedButton() {
    var tops = sel.filter(function (id) { return /^item_\d+$/.test(id); });
    var items = sel.filter(function (id) { return !/^(ham)?item_\d+$/.test(id); });
    return tops.length === 1 && !items.length ? doc.getElementById(tops[0]) : null;
  }

  function placeHandle() {
    if (!ui.handle) return;
    var li = selectedButton(), s = ui.handle.style;
    if (!li || !li.offsetParent) { s.display = 'none'; return; }
    var r = buttonBox(li).getBoundingClientRect();
    s.display = 'block';
    s.left = Math.round(r.left + r.width - 4) + 'px';
    s.top = Math.round(r.top + r.height - 4) + 'px';
  }

  function handle() {
    var h = el('div', 'vrln_edit vrln_handle');
    h.title = 'Drag to size the button';
    var box, w0, h0, edgeW, edgeH, size;
    drag(h, function (dx, dy, first) {
      if (first) {
        var li = selectedButton();
        box = li && buttonBox(li);
        if (!box) return;
        w0 = box.offsetWidth; h0 = box.offsetHeight;
        edgeW = w0 - box.clientWidth; edgeH = h0 - box.clientHeight;
        return;
      }
      if (!box) return;
      size = [Math.max(edgeW + 4, Math.round(w0 + dx)), Math.max(edgeH + 4, Math.round(h0 + dy))];
      box.style.width = size[0] - edgeW + 'px';
      box.style.height = size[1] - edgeH + 'px';
      placeHandle();
      dme('showButtonSize', size[0], size[1]);
    }, function () {
      if (box && size) dme('setButtonSize', size[0], size[1]);
      box = size = null;
    });
    return h;
  }

  function badge() {
    if (ui.badge) ui.badge.remove();
    ui.badge = null;
    var path = typeof P.badge === 'string' ? P.badge : '';
    if (!path) return;
    var img = el('img', 'vrln_edit vrln_badge');
    img.alt = '';
    // A full path of this machine: "/usr/share/..." or "C:/...".
    img.src = /^[a-z][a-z0-9+.-]*:\/\//i.test(path) ? path
      : 'file://' + (path.charAt(0) === '/' ? '' : '/') + encodeURI(path).replace(/[?#]/g, encodeURIComponent);
    ui.badge = img;
  }

  function refresh() { placeGuides(); placeHandle(); }

  function mark(ids) {
    [].forEach.call(doc.querySelectorAll('li.vrln_sel'), function (li) { li.classList.remove('vrln_sel'); });
    sel = [];
    ids.forEach(function (id) {
      var li = typeof id === 'string' && doc.getElementById(id);
      if (li) { li.classList.add('vrln_sel'); sel.push(id); }
    });
  }

  M.onInit = function (params, p) {
    parts = p;
    if (params.em !== true) return;
    doc.documentElement.classList.add('vrln_editing');
    if (!listening) {
      listening = true;
      doc.addEventListener('click', onClick, true);
      doc.addEventListener('contextmenu', onContextMenu, true);
      // A press inside the menu neither focuses a link (a focused link would hold its submenu
      // open after the editor closed it) nor starts a text selection.
      doc.addEventListener('mousedown', function (e) {
        if (parts.wrapper && parts.wrapper.contains(e.target)) e.preventDefault();
      }, true);
      addEventListener('resize', function () { requestAnimationFrame(refresh); });
      addEventListener('scroll', refresh);
      ui.v = guide(true);
      ui.h = guide(false);
      ui.handle = handle();
    }
    (params.openmenus || []).forEach(function (id) { pin(doc.getElementById(id), true); });
    mark([].concat(params.selbtns || [], params.selmnuitems || []));
    badge();
    refresh();
    // Fonts and images change sizes after the first layout.
    if (doc.readyState !== 'complete') addEventListener('load', refresh, { once: true });
  };

  M.setSelection = function (buttons, items, byClick) {
    mark([].concat(buttons || [], items || []));
    placeHandle();
    if (!byClick && sel.length) {
      var li = doc.getElementById(sel[0]);
      if (li && li.offsetParent && li.scrollIntoView) li.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
  };

  function setCaption(a, html, keepImg) {
    var img = keepImg ? a.querySelector('img') : null;
    var icon = a.querySelector('div.hamburger-topmenu-icon'), arrow = a.querySelector('div.with_arrow');
    a.innerHTML = html;
    if (img) a.insertBefore(img, a.firstChild);
    if (icon) a.insertBefore(icon, a.firstChild);
    if (arrow) a.appendChild(arrow);
  }

  M.sendButtons = function (list, rowWidth) {
    if (!parts.main || !Array.isArray(list)) return;
    var tops = [].filter.call(parts.main.children, function (c) { return c.tagName === 'LI'; });
    list.forEach(function (b, i) {
      var li = tops[i];
      if (!li || !b) return;
      var a = linkOf(li), box = buttonBox(li), pic = a && a.querySelector('div.buttonimg');
      if (a) {
        setCaption(pic || a, String(b.text), false);
        if (!pic) {
          a.style.paddingLeft = b.paddingLeft || '';
          a.style.paddingRight = b.paddingRight || '';
          a.style.paddingTop = b.paddingTop || '';
        }
      }
      if (box !== li && !pic) { box.style.width = b.width || ''; box.style.height = b.height || ''; }
      var twin = doc.getElementById('hamitem_' + (i + 1));
      if (twin) setCaption(linkOf(twin), String(b.text), false);
    });
    var w = parts.wrapper.style, n = +rowWidth;
    if (+P.MenuDirection === 1) w.width = n >= 0 ? n + 'px' : '';
    else w.maxWidth = n >= 0 ? n + 'px' : '';
    M.layout();
    refresh();
  };

  M.sendMenuItems = function (list) {
    if (!Array.isArray(list)) return;
    list.forEach(function (o) {
      var li = o && typeof o.id === 'string' && doc.getElementById(o.id), a = li && linkOf(li);
      if (!a) return;
      setCaption(a, String(o.text), o.img === true);
      a.title = plain(o.hint || '');
      var img = a.querySelector('img');
      if (img) img.alt = a.title;
    });
    refresh();
  };

  // The editor's init block is generated text of the form VRLNMenu.init({ key: value, ... });
  // it is read as data, never run.
  function readInit(text) {
    var s = String(text), a = s.indexOf('{'), b = s.lastIndexOf('}');
    if (a < 0 || b < a) return null;
    try {
      return JSON.parse(s.slice(a, b + 1).replace(/^(\s*)([A-Za-z_$][\w$]*)\s*:/gm, '$1"$2":'));
    } catch (e) {
      return null;
    }
  }

  M.setStyleSheet = function (url, initBlock) {
    var name = /(?:^|\/)(mbcs[^\/]*\.css)$/.exec(String(url)), links = doc.querySelectorAll('link[rel="stylesheet"]');
    var found = [].filter.call(links, function (l) { return name && (l.getAttribute('href') || '').split('/').pop() === name[1]; });
    if (found.length) found.forEach(function (l) { l.setAttribute('href', url); });
    else {
      var l = doc.createElement('link');
      l.rel = 'stylesheet';
      l.href = url;
      doc.head.appendChild(l);
    }
    var params = readInit(initBlock);
    if (params) M.init(params);
  };
})(VRLNMenu);
