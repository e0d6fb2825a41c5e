// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zrcadlo.h"

#include "design.h"
#include "drawingsurface.h"
#include "look.h"
#include "notice.h"
#include "pictureexport.h"
#include "windowaccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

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

// The announcer's clock.
Pacer::Duration now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

Zrcadlo::Zrcadlo(QWidget *parent)
    : QWidget(parent),
      m_run(*this, m_layout, [this](const QEvent *event) { return fullScreenInput(event); },
            [this] { m_surface->flush(); })
{
    setObjectName(text(Design::Window));
    setWindowTitle(text(Design::Caption));
    setFont(Look::dialogFont());
    // The whole drawing field is client area from the start; the window
    // manager may make it larger (a projector, full screen) or smaller,
    // down to half, and the content follows.
    resize(Picture::FieldSize);
    setMinimumSize(Picture::FieldSize.width() / 2, Picture::FieldSize.height() / 2);

    QAccessible::installFactory(&WindowAccessible::factory); // once, however many windows
    createControls();
    Form_Load();
}

Zrcadlo::~Zrcadlo() = default;

template <typename T>
T *Zrcadlo::control(const char *name) const
{
    return findChild<T *>(QLatin1String(name));
}

void Zrcadlo::createControls()
{
    for (const Design::Control &c : Design::Controls) {
        QWidget *parent = c.parent == Design::Window ? this : control<QWidget>(c.parent.data());
        m_layout.add(make(c, parent), toQt(c.rect));
    }
    m_surface = control<DrawingSurface>("picture");
    m_notice = new Notice(this);
    describe();

    HScroll1 = control<QScrollBar>("HScroll1");
    nSpomaleni = control<QLineEdit>("nSpomaleni");
    nKmitocet = control<QLineEdit>("nKmitocet");
    cmdKonec = control<QPushButton>("cmdKonec");
    op250 = control<QRadioButton>("op250");
    nPosun = control<QLineEdit>("nPosun");
    cmdStart = control<QPushButton>("cmdStart");
    // op0's box reaches under op250's circle; op250 lies on top so that
    // its circle takes its own clicks.
    op250->raise();

    const auto stops = Design::tabOrder();
    for (std::size_t i = 0; i < stops.size(); ++i)
        setTabOrder(control<QWidget>(stops[i]->name.data()),
                    control<QWidget>(stops[(i + 1) % stops.size()]->name.data()));

    for (Behaviour::Option option : Behaviour::AllOptions)
        connectOption(option);
    // Mouse and keys are held during a press; what reaches a control by
    // another road (an accessibility action, a posted event) waits too.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
        m_run.whenIdle([this, value] {
            m_behaviour.setSlowdown(value);
            showState();
        });
    });
    // A text written into a hidden box is the store's, as it always was.
    for (const Setting setting : {Setting::Posun, Setting::Kmitocet, Setting::Spomaleni})
        connect(store(setting), &QLineEdit::textChanged, this, [this, setting](const QString &text) {
            m_behaviour.setText(setting, text.toStdString());
        });
    connect(cmdKonec, &QPushButton::clicked, this, [this] { m_run.whenIdle([this] { cmdKonec_Click(); }); });
    connect(cmdStart, &QPushButton::clicked, this, &Zrcadlo::cmdStart_Click);
    // Return and Enter press a focused button, as Space does: keyboards,
    // presenter remotes and the page all send them.
    cmdStart->installEventFilter(this);
    cmdKonec->installEventFilter(this);

    cmdStart->setFocus();
}

void Zrcadlo::connectOption(Behaviour::Option option)
{
    QRadioButton *button = control<QRadioButton>(Behaviour::design(option).name.data());
    // Selected from code or by the user: the handler runs at once, or,
    // during a press, after it.
    connect(button, &QRadioButton::toggled, this, [this, option](bool on) {
        if (on)
            m_run.whenIdle([this, option] {
                m_behaviour.select(option);
                showState();
            });
    });
    // A click on the option that is already selected runs its handler again.
    connect(button, &QRadioButton::pressed, this, [this, button] { m_selectedAtPress = button->isChecked(); });
    connect(button, &QRadioButton::clicked, this, [this, option] {
        if (std::exchange(m_selectedAtPress, false))
            m_run.whenIdle([this, option] {
                m_behaviour.click(option);
                showState();
            });
    });
}

void Zrcadlo::showState()
{
    if (m_shown == m_behaviour.revision())
        return;
    m_shown = m_behaviour.revision();
    // What the behaviour leaves, shown without running its handlers again.
    for (Behaviour::Option option : Behaviour::AllOptions) {
        auto *button = control<QRadioButton>(Behaviour::design(option).name.data());
        if (m_behaviour.chosen(option) != button->isChecked()) {
            const QSignalBlocker quiet(button);
            button->setChecked(m_behaviour.chosen(option));
        }
        // Arrow keys move within the group, as on the classic desktop.
        button->setFocusPolicy(m_behaviour.tabStop(option) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    {
        const QSignalBlocker quiet(HScroll1);
        HScroll1->setValue(m_behaviour.slowdown());
    }
    for (const Setting setting : {Setting::Posun, Setting::Kmitocet, Setting::Spomaleni}) {
        const QSignalBlocker quiet(store(setting));
        store(setting)->setText(QString::fromStdString(m_behaviour.text(setting)));
    }
    for (ResultLabel label : ResultLabels) {
        const Behaviour::Label &state = m_behaviour.label(label);
        QLabel *l = resultLabel(label);
        m_layout.moveTo(l, {state.left, state.top});
        l->setVisible(state.visible);
    }
}

void Zrcadlo::Form_Load()
{
    m_behaviour.Form_Load();
    showState();
}

void Zrcadlo::choose(const StartSettings::Parsed &settings)
{
    m_behaviour.choose(settings);
    showState();
}

void Zrcadlo::op0_Click()
{
    m_behaviour.op0_Click();
    showState();
}

void Zrcadlo::op250_Click()
{
    m_behaviour.op250_Click();
    showState();
}

void Zrcadlo::op1_Click()
{
    m_behaviour.op1_Click();
    showState();
}

void Zrcadlo::op2_Click()
{
    m_behaviour.op2_Click();
    showState();
}

void Zrcadlo::HScroll1_Change()
{
    m_behaviour.setSlowdown(HScroll1->value());
    showState();
}

void Zrcadlo::cmdKonec_Click()
{
    close(); // the last window: the program ends with it
}

void Zrcadlo::cmdStart_Click()
{
    // Never a press inside a press: a Start during one comes after it.
    if (m_run.running()) {
        m_run.whenIdle([this] { cmdStart_Click(); });
        return;
    }
    m_surface->beginPress();
    m_press = std::make_unique<Press>(m_surface->canvas(), *this);
    m_announcer = Announcer();
    m_run.begin([this] { stretch(); });
}

void Zrcadlo::stretch()
{
    // Up to the next pause; pauses of no length follow at once.
    while (const auto length = m_press->step()) {
        describe();
        if (*length > Pacer::Duration::zero()) {
            pause(*length);
            return;
        }
    }
    m_surface->flush();
    m_run.finish();
    describe();
}

void Zrcadlo::pause(std::chrono::nanoseconds length)
{
    m_run.pause(length);
}

bool Zrcadlo::event(QEvent *event)
{
    // Another screen, or another scale of the same one: a new fit, as a
    // resize is (a laptop beside a projector, a Wayland output rescaled).
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::UpdateRequest)
        if (m_layout.stale())
            fitContent();
    return QWidget::event(event);
}

void Zrcadlo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitContent();
}

void Zrcadlo::fitContent()
{
    m_layout.fit();
    m_surface->setScale(placement().scale);
    update();
}

void Zrcadlo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!std::exchange(m_fittedToScreen, true))
        QTimer::singleShot(0, this, &Zrcadlo::fitToScreen);
}

void Zrcadlo::fitToScreen()
{
    // Once the window manager has framed it: frame and all inside the
    // screen's room (a netbook's 1024 x 600 under a panel).
    const QScreen *s = screen();
    if (!s || isFullScreen() || isMaximized())
        return;
    const QRect room = s->availableGeometry();
    // What needs room is the client area under its title bar; a side
    // border of a pixel or two may stand out. Fitted, the frame is inside.
    const int titleBar = geometry().top() - frameGeometry().top();
    if (width() <= room.width() && height() + titleBar <= room.height())
        return;
    const QSize frame = frameGeometry().size() - size();
    const Fit::Box fitted = Fit::fitted(room.width() - frame.width(), room.height() - frame.height());
    resize(std::max(fitted.width, minimumWidth()), std::max(fitted.height, minimumHeight()));
    move(room.topLeft());
}

void Zrcadlo::paintEvent(QPaintEvent *)
{
    // The window's grey under the content, a darker one around it; the
    // content's box rounded as every control in it is.
    const QColor margin = QColor::fromRgb(Design::Margin);
    QPainter p(this);
    const QRect content = m_layout.content();
    if (!content.contains(rect()))
        p.fillRect(rect(), margin);
    p.fillRect(content, palette().window());
}

bool Zrcadlo::fullScreenInput(const QEvent *event)
{
    bool toggle = false;
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        toggle = key->key() == Qt::Key_F11 || (plain && key->key() == Qt::Key_F)
                 || (key->key() == Qt::Key_Escape && isFullScreen());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        // On the picture itself, not on a control or label over it.
        const QPoint at = mapFromGlobal(static_cast<const QMouseEvent *>(event)->globalPosition().toPoint());
        toggle = childAt(at) == m_surface;
    }
    if (toggle)
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    return toggle;
}

void Zrcadlo::keyPressEvent(QKeyEvent *event)
{
    // Keys, not shortcuts: held during a press like any other key, they
    // act after it, in order.
    if (!fullScreenInput(event) && !pictureKey(event))
        QWidget::keyPressEvent(event);
}

bool Zrcadlo::pictureKey(const QKeyEvent *event)
{
    QString said;
    if (event->matches(QKeySequence::Copy)) {
        said = copyPicture();
    } else if (event->matches(QKeySequence::Save)) {
        const QString path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Uložit obrázek"), QStringLiteral("zrcadlo.png"),
            QStringLiteral("Obrázek PNG (*.png);;Vektorový obrázek SVG (*.svg)"));
        said = path.isEmpty() ? QStringLiteral("Obrázek neuložen.") : savePicture(path);
    } else if (event->matches(QKeySequence::Print)) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, this);
        said = dialog.exec() == QDialog::Accepted ? printPicture(printer) : QStringLiteral("Tisk zrušen.");
    } else {
        return false;
    }
    m_notice->say(said);
    return true;
}

qreal Zrcadlo::exportScale() const
{
    return std::max(1.0, placement().scale * devicePixelRatioF());
}

QString Zrcadlo::copyPicture()
{
    QGuiApplication::clipboard()->setImage(PictureExport(*this, *m_surface, m_surface->recording()).image(exportScale()));
    return QStringLiteral("Obrázek zkopírován.");
}

QString Zrcadlo::savePicture(const QString &path)
{
    const QString error = PictureExport(*this, *m_surface, m_surface->recording()).save(path, exportScale());
    return error.isEmpty() ? QStringLiteral("Uloženo do %1.").arg(QFileInfo(path).fileName())
                           : QStringLiteral("Obrázek neuložen: %1.").arg(error);
}

QString Zrcadlo::printPicture(QPrinter &printer)
{
    PictureExport(*this, *m_surface, m_surface->recording()).print(printer);
    return printer.printerState() == QPrinter::Error ? QStringLiteral("Tisk se nepodařil.")
                                                      : QStringLiteral("Vytištěno.");
}

QString Zrcadlo::exportPress(const QString &path)
{
    // No pauses: the slowdown counts only on the screen.
    const std::string slowdown = m_behaviour.text(Setting::Spomaleni);
    m_behaviour.setText(Setting::Spomaleni, "0");
    cmdStart_Click();
    m_behaviour.setText(Setting::Spomaleni, slowdown);
    showState();
    return PictureExport(*this, *m_surface, m_surface->recording()).save(path, 1.0);
}

void Zrcadlo::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!fullScreenInput(event))
        QWidget::mouseDoubleClickEvent(event);
}

bool Zrcadlo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            static_cast<QPushButton *>(watched)->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Zrcadlo::closeEvent(QCloseEvent *event)
{
    // A close request that is not user input (Wayland's, an accessibility
    // one) can arrive during a press: it ends the program after the press.
    if (m_run.running()) {
        event->ignore();
        m_run.whenIdle([this] { close(); });
        return;
    }
    QWidget::closeEvent(event);
}

void Zrcadlo::describe()
{
    // Qt tells a screen reader of the change.
    const Announcer::Narration n = m_announcer.next(m_press.get(), now());
    if (n.description)
        m_surface->setAccessibleDescription(QString::fromStdString(*n.description));
    if (n.say)
        m_notice->say(QString::fromStdString(*n.say));
    // A result held for the message before it is said when the core asks;
    // a new press drops it.
    if (n.again && !m_run.running())
        QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(std::max(*n.again - now(), Pacer::Duration::zero())),
                           Qt::PreciseTimer, m_notice, [this, press = m_press.get()] {
                               if (!m_run.running() && m_press.get() == press)
                                   describe();
                           });
}

bool Zrcadlo::isStore(const QWidget *control) const
{
    return control == nPosun || control == nKmitocet || control == nSpomaleni;
}

QLabel *Zrcadlo::resultLabel(ResultLabel label) const
{
    return control<QLabel>(Design::ResultLabelNames[std::size_t(label)].data());
}

QLineEdit *Zrcadlo::store(Setting setting) const
{
    switch (setting) {
    case Setting::Posun: return nPosun;
    case Setting::Kmitocet: return nKmitocet;
    case Setting::Spomaleni: return nSpomaleni;
    }
    return nSpomaleni;
}

void Zrcadlo::setLabelLeft(ResultLabel label, float left)
{
    m_behaviour.setLabelLeft(label, left);
    showState();
}

void Zrcadlo::setLabelTop(ResultLabel label, float top)
{
    m_behaviour.setLabelTop(label, top);
    showState();
}

void Zrcadlo::setLabelVisible(ResultLabel label, bool visible)
{
    m_behaviour.setLabelVisible(label, visible);
    showState();
}

std::string Zrcadlo::settingText(Setting setting) const
{
    return m_behaviour.text(setting);
}
