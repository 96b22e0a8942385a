// The page's DMenuEditor calls, checked and turned into signals.
#include "app/browser/MenuEditorBridge.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vrln::app {

namespace {

// The forwarder the page sees as window.DMenuEditor. It exists from the page's first script on;
// calls made before the channel is up wait in a queue. A DOM node cannot cross the channel, so the
// clicked node travels as its id.
constexpr char Forwarder[] = R"js(
(function () {
  'use strict';
  if (window.DMenuEditor) return;
  var names = ['test', 'submenuClose', 'submenuOpen', 'itemClicked', 'guideLineMoved', 'setButtonSize',
               'showButtonSize'];
  var target = null, queue = [], editor = {};
  function send(name, args) {
    var list = [].slice.call(args);
    if (name === 'itemClicked' && list.length && list[0] !== null && typeof list[0] === 'object')
      list[0] = { id: String(list[0].id === undefined ? '' : list[0].id) };
    if (target) target[name](list); else queue.push([name, list]);
  }
  names.forEach(function (n) { editor[n] = function () { send(n, arguments); }; });
  Object.defineProperty(window, 'DMenuEditor', { value: Object.freeze(editor) });
  if (typeof qt === 'undefined' || !qt.webChannelTransport) return;
  new QWebChannel(qt.webChannelTransport, function (channel) {
    target = channel.objects.DMenuEditor;
    queue.forEach(function (c) { target[c[0]](c[1]); });
    queue = [];
  });
})();
)js";

bool IsNumber(const QVariant& V) {
    switch (V.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return std::isfinite(V.toDouble());
    default:
        return false;
    }
}

// A number as a whole number of pixels, clamped to what an int holds.
std::optional<int> WholeNumber(const QVariant& V) {
    if (!IsNumber(V)) return std::nullopt;
    const double d = std::trunc(V.toDouble());
    return int(
        std::clamp(d, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// A script value's truth: false, 0, "" and null are false; objects and arrays are true. (NaN
// cannot cross the channel: it arrives as null.)
bool Truthy(const QVariant& V) {
    switch (V.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return false;
    case QMetaType::Bool:
        return V.toBool();
    case QMetaType::QString:
        return !V.toString().isEmpty();
    default:
        return !IsNumber(V) || V.toDouble() != 0;
    }
}

bool IsString(const QVariant& V) {
    return V.metaType().id() == QMetaType::QString;
}

} // namespace

QString TMenuEditorBridge::PageScript() {
    QFile channel(":/qtwebchannel/qwebchannel.js");
    QString script;
    if (channel.open(QIODevice::ReadOnly)) script = QString::fromUtf8(channel.readAll());
    return script + QString::fromUtf8(Forwarder);
}

bool TMenuEditorBridge::test(const QVariantList&) {
    return true;
}

bool TMenuEditorBridge::itemClicked(const QVariantList& Args) {
    if (Args.size() < 4) return false;
    QString id;
    const QVariant& node = Args[0];
    if (node.metaType().id() == QMetaType::QVariantMap) {
        const QVariant nodeId = node.toMap().value("id");
        if (!IsString(nodeId)) return false;
        id = nodeId.toString();
    } else if (node.metaType().id() != QMetaType::Nullptr && node.isValid()) {
        return false;
    }
    emit ItemClicked(id, Truthy(Args[1]), Truthy(Args[2]), Truthy(Args[3]));
    return true;
}

bool TMenuEditorBridge::submenuOpen(const QVariantList& Args) {
    if (Args.isEmpty() || !IsString(Args[0])) return false;
    emit SubmenuOpen(Args[0].toString());
    return true;
}

bool TMenuEditorBridge::submenuClose(const QVariantList& Args) {
    if (Args.isEmpty() || !IsString(Args[0])) return false;
    emit SubmenuClose(Args[0].toString());
    return true;
}

bool TMenuEditorBridge::guideLineMoved(const QVariantList& Args) {
    if (Args.size() < 2) return false;
    const auto pos = WholeNumber(Args[1]);
    if (!pos) return false;
    emit GuidelineMoved(Truthy(Args[0]), *pos);
    return true;
}

bool TMenuEditorBridge::setButtonSize(const QVariantList& Args) {
    if (Args.size() < 2) return false;
    const auto w = WholeNumber(Args[0]), h = WholeNumber(Args[1]);
    if (!w || !h) return false;
    emit SetButtonSize(*w, *h);
    return true;
}

bool TMenuEditorBridge::showButtonSize(const QVariantList& Args) {
    if (Args.size() < 2) return false;
    const auto w = WholeNumber(Args[0]), h = WholeNumber(Args[1]);
    if (!w || !h) return false;
    emit ShowButtonSize(*w, *h);
    return true;
}

} // namespace vrln::app
