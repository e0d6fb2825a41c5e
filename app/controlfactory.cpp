// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controlfactory.h"

#include "drawingsurface.h"
#include "look.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace ControlFactory {

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QRect toQt(Design::Rect r)
{
    return {r.x, r.y, r.width, r.height};
}

// One widget of the design table, in its container, with its caption and font.
QWidget *make(const Design::Control &c, QWidget *parent)
{
    const QString caption = text(c.caption);
    QWidget *w = nullptr; // owned by its parent
    switch (c.kind) {
    case Design::Kind::Picture:
        w = new DrawingSurface(Picture::FieldSize, parent);
        // A focus stop, so that a screen reader can read the picture again.
        w->setFocusPolicy(Qt::TabFocus);
        break;
    case Design::Kind::ScrollBar: {
        auto *bar = new QScrollBar(Qt::Horizontal, parent);
        bar->setRange(Design::SlowdownMin, Design::SlowdownMax);
        bar->setValue(Design::SlowdownStart);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setInvertedControls(false); // the right arrow key goes towards 20
        bar->setFocusPolicy(Qt::StrongFocus);
        w = bar;
        break;
    }
    case Design::Kind::Store: {
        auto *box = new QLineEdit(parent);
        box->setFocusPolicy(Qt::NoFocus);
        w = box;
        break;
    }
    case Design::Kind::Frame: {
        auto *frame = new QGroupBox(caption, parent);
        frame->setAutoFillBackground(true);
        w = frame;
        break;
    }
    case Design::Kind::Option:
        w = new QRadioButton(caption, parent);
        break;
    case Design::Kind::Button: {
        auto *button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        w = button;
        break;
    }
    case Design::Kind::Label: {
        // The lines break where the design breaks them, at every scale.
        auto *label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((c.align == Design::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setAutoFillBackground(true); // opaque over the picture
        label->setMargin(0);
        label->setIndent(0);
        w = label;
        break;
    }
    }
    w->setObjectName(text(c.name));
    w->setGeometry(toQt(c.rect));
    w->setFont(c.points > 0 ? Look::captionFont(c.points) : Look::dialogFont());
    // A screen reader reads a caption of several lines as one phrase.
    if (c.kind != Design::Kind::Store && c.kind != Design::Kind::Frame)
        w->setAccessibleName(QString::fromStdString(Design::accessibleName(c)));
    if (!c.visible)
        w->hide();
    return w;
}

} // namespace ControlFactory
