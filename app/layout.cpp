// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout.h"

#include "scaledstyle.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

QRect toQt(Fit::Box b)
{
    return {b.x, b.y, b.width, b.height};
}

} // namespace

// The scaled style is made from the window's current style name and parented to the window, which
// then owns and deletes it.
Layout::Layout(QWidget &window) : m_window(window), m_style(new ScaledStyle(window.style()->name()))
{
    m_style->setParent(&window);
    window.setStyle(m_style);
}

void Layout::add(QWidget *control, QRect design)
{
    // Every added control shares this one style, so a scale set on it reaches them all.
    control->setStyle(m_style);
    m_design.insert(control, design);
    m_style->setDesignSize(control, design.size());
    place(control);
}

void Layout::moveTo(QWidget *control, QPoint designTopLeft)
{
    // For a control never added, operator[] first inserts an empty design rect.
    m_design[control].moveTopLeft(designTopLeft);
    place(control);
}

bool Layout::stale() const
{
    // Size and device pixel ratio both count, so a move to a screen of another ratio refits even
    // at the same size.
    return m_window.size() != m_fittedSize || m_window.devicePixelRatioF() != m_fittedRatio;
}

bool Layout::fit()
{
    // Returns false, doing nothing, when neither has changed since the last fit.
    if (!stale())
        return false;
    m_fittedSize = m_window.size();
    m_fittedRatio = m_window.devicePixelRatioF();
    m_placement = Fit::place(m_fittedSize.width(), m_fittedSize.height(), m_fittedRatio);
    m_style->setScale(m_placement.scale);
    for (auto it = m_design.cbegin(); it != m_design.cend(); ++it)
        place(it.key());
    return true;
}

void Layout::place(QWidget *control)
{
    // In a frame, from the frame's own design corner, so that a child ends
    // where the frame's rounding puts the frame.
    const QRect r = m_design.value(control);
    std::optional<Fit::Point> container;
    // Only a parent that is itself in the design table gives a container origin; a control
    // directly on the window is placed from the window's corner.
    if (QWidget *parent = control->parentWidget(); parent != &m_window && m_design.contains(parent))
        container = Fit::Point{double(m_design.value(parent).x()), double(m_design.value(parent).y())};
    control->setGeometry(toQt(m_placement.box(r.x(), r.y(), r.width(), r.height(), container)));
}

QPointF Layout::toDesign(QPointF window) const
{
    const Fit::Point p = m_placement.toDesign({window.x(), window.y()});
    return {p.x, p.y};
}

QPointF Layout::fromDesign(QPointF design) const
{
    const Fit::Point p = m_placement.fromDesign({design.x(), design.y()});
    return {p.x, p.y};
}

QRect Layout::content() const
{
    return toQt(m_placement.content());
}

void Layout::fitToScreen()
{
    QWidget &w = m_window;
    const QScreen *s = w.screen();
    // A full-screen or maximized window, or one with no screen, is left as it is.
    if (!s || w.isFullScreen() || w.isMaximized())
        return;
    const QRect room = s->availableGeometry();
    // What needs room is the client area under its title bar; a side
    // border of a pixel or two may stand out. Fitted, the frame is inside.
    const int titleBar = w.geometry().top() - w.frameGeometry().top();
    if (w.width() <= room.width() && w.height() + titleBar <= room.height())
        return;
    const QSize frame = w.frameGeometry().size() - w.size();
    // Fit::fitted works in the client space left after taking the frame's thickness off the
    // available area; the resize never goes below the window's minimum size.
    const Fit::Box fitted = Fit::fitted(room.width() - frame.width(), room.height() - frame.height());
    w.resize(std::max(fitted.width, w.minimumWidth()), std::max(fitted.height, w.minimumHeight()));
    // Moved to the available area's top-left so that the fitted frame starts inside it.
    w.move(room.topLeft());
}
