// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowaccessible.h"

#include "design.h"
#include "drawingsurface.h"
#include "notice.h"
#include "optionaccessible.h"
#include "slideraccessible.h"

#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

WindowAccessible::WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

// Built anew on each call, so widgets added or renamed later show without any cache to refresh.
QList<QWidget *> WindowAccessible::shown() const
{
    QList<QWidget *> children;
    // The store's boxes are the design's controls of that kind.
    const auto isStore = [](const QWidget *w) {
        const std::string name = w->objectName().toStdString();
        return std::any_of(Design::Controls.begin(), Design::Controls.end(), [&name](const Design::Control &c) {
            return c.kind == Design::Kind::Store && c.name == name;
        });
    };
    // Direct children only; a top-level widget parented to the window, such as a dialog, is
    // skipped by isWindow.
    for (QObject *o : widget()->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && !isStore(w))
            children << w;
    }
    return children;
}

int WindowAccessible::childCount() const
{
    return int(shown().size());
}

QAccessibleInterface *WindowAccessible::child(int index) const
{
    // child, childCount and indexOfChild all read the same list, so their indices agree.
    const QList<QWidget *> children = shown();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    // -1 for anything not in the list, such as a store box or an object that is not a widget.
    return int(shown().indexOf(qobject_cast<QWidget *>(child->object())));
}

QAccessibleInterface *WindowAccessible::factory(const QString &, QObject *object)
{
    // Owned by Qt's accessibility cache.
    auto *widget = qobject_cast<QWidget *>(object);
    // Only the top-level widget named as the design's window is wrapped; any other window falls
    // through.
    if (widget && widget->isWindow() && widget->objectName() == QLatin1String(Design::Window.data()))
        return new WindowAccessible(widget);
    if (auto *surface = qobject_cast<DrawingSurface *>(object))
        return new QAccessibleWidget(surface, QAccessible::Graphic);
    if (auto *notice = qobject_cast<Notice *>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto *option = qobject_cast<QRadioButton *>(object))
        return new OptionAccessible(option);
    // Every QScrollBar gets the slider interface, not only the slowdown's.
    if (auto *bar = qobject_cast<QScrollBar *>(object))
        return new SliderAccessible(bar);
    // Null lets Qt use its own interface for the object.
    return nullptr;
}
