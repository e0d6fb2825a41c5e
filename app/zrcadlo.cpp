// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "zrcadlo.h"

#include "design.h"
#include "drawingsurface.h"
#include "look.h"
#include "note.h"
#include "notice.h"
#include "pacer.h"
#include "pictureexport.h"
#include "safewrite.h"
#include "soundplayer.h"
#include "sonification.h"
#include "svgpicture.h"
#include "windowaccessible.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace {

QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

Zrcadlo::Zrcadlo(QWidget *parent)
    : QWidget(parent),
      m_run(*this, m_layout, [this](const QEvent *event) { return m_fullScreen->take(event); },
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
    // Mouse and keys are held during a press; what reaches a control by
    // another road (an accessibility action, a posted event) waits too.
    m_controls = new WindowControls(*this, m_layout, m_behaviour, [this](std::function<void()> call) {
        act(std::move(call));
    });
    m_surface = m_controls->control<DrawingSurface>("picture");
    m_notice = new Notice(this);
    m_narration = std::make_unique<Narration>(*m_surface, *m_notice);
    m_fullScreen = std::make_unique<FullScreen>(*this, *m_surface);
    m_note = new Note(*this, *m_notice);
    m_actions = std::make_unique<PictureActions>(*this, *m_surface, m_layout, *m_note, [this] { return svg(); });
    m_explorer = std::make_unique<PictureExplorer>(*m_surface, *m_narration);
    m_sound = new SoundPlayer(this, [this](const QString &why) {
        m_behaviour.setSound(false);
        m_behaviour.takeSaid();
        m_note->tell(why);
    });
    describe();

    auto *cmdStart = m_controls->control<QPushButton>("cmdStart"), *cmdKonec = m_controls->control<QPushButton>("cmdKonec");
    connect(cmdKonec, &QPushButton::clicked, this, [this] { m_run.whenIdle([this] { cmdKonec_Click(); }); });
    connect(cmdStart, &QPushButton::clicked, this, &Zrcadlo::cmdStart_Click);
    // Return and Enter press a focused button, as Space does: keyboards,
    // presenter remotes and the page all send them.
    cmdStart->installEventFilter(this);
    cmdKonec->installEventFilter(this);
    cmdStart->setFocus();
    Form_Load();
}

Zrcadlo::~Zrcadlo() = default;

void Zrcadlo::act(std::function<void()> call)
{
    m_run.whenIdle([this, call = std::move(call)] {
        call();
        m_controls->show();
        if (const std::string said = m_behaviour.takeSaid(); !said.empty())
            m_notice->say(QString::fromStdString(said));
        // A change of settings: the picture no longer shows them.
        if (m_explorer)
            m_explorer->clear();
    });
}

void Zrcadlo::Form_Load()
{
    m_behaviour.Form_Load();
    m_controls->show();
}

void Zrcadlo::choose(const StartSettings::Parsed &settings)
{
    m_behaviour.choose(settings);
    m_controls->show();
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
    m_explorer->attach(nullptr);
    if (m_behaviour.sound())
        m_sound->play([plan = Sonification::plan(*this)] { return Sonification::press(plan.traces, plan.pause); });
    m_press = std::make_unique<Press>(m_surface->canvas(), *this);
    m_narration->restart();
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
    m_explorer->attach(m_press.get());
    m_run.finish();
    describe();
}

void Zrcadlo::pause(std::chrono::nanoseconds length)
{
    m_run.pause(length);
}

void Zrcadlo::describe()
{
    m_narration->describe(m_press.get(), m_run.running());
}

QString Zrcadlo::exportPress(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg") && suffix != QLatin1String("wav"))
        return QStringLiteral("název souboru musí končit .png, .svg nebo .wav");
    // No pauses: the slowdown counts only on the screen.
    const std::string slowdown = m_behaviour.text(Setting::Spomaleni);
    m_behaviour.setText(Setting::Spomaleni, "0");
    cmdStart_Click();
    m_behaviour.setText(Setting::Spomaleni, slowdown);
    m_controls->show();
    // The press heard, paced as the window would pace it at its slowdown.
    if (suffix == QLatin1String("wav"))
        return SafeWrite::write(path, QByteArray::fromStdString(Sonification::wav(
                                          Sonification::press(m_press->traces(), Pacer::pauseFor(slowdown)))));
    return PictureExport(*this, *m_surface, m_surface->recording()).save(path, 1.0, svg());
}

void Zrcadlo::setLabelLeft(ResultLabel label, float left)
{
    m_behaviour.setLabelLeft(label, left);
    m_controls->show();
}

void Zrcadlo::setLabelTop(ResultLabel label, float top)
{
    m_behaviour.setLabelTop(label, top);
    m_controls->show();
}

void Zrcadlo::setLabelVisible(ResultLabel label, bool visible)
{
    m_behaviour.setLabelVisible(label, visible);
    m_controls->show();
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
        QTimer::singleShot(0, this, [this] { m_layout.fitToScreen(); });
}

void Zrcadlo::paintEvent(QPaintEvent *)
{
    // The window's grey under the content, a darker one around it; the
    // content's box rounded as every control in it is.
    QPainter p(this);
    const QRect content = m_layout.content();
    if (!content.contains(rect()))
        p.fillRect(rect(), QColor::fromRgb(Design::Margin));
    p.fillRect(content, palette().window());
}

void Zrcadlo::keyPressEvent(QKeyEvent *event)
{
    // On the picture the arrows, Home and End walk its elements, and Esc
    // leaves an element before full screen.
    if (focusWidget() == m_surface && m_explorer->key(event)) {
        soundElement();
        return;
    }
    // Z switches the sound; switched off, what plays stops.
    if (event->key() == Qt::Key_Z && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0) {
        m_behaviour.setSound(!m_behaviour.sound());
        if (!m_behaviour.sound())
            m_sound->stop();
        m_notice->say(QString::fromStdString(m_behaviour.takeSaid()));
        return;
    }
    // Keys, not shortcuts: held during a press like any other key, they
    // act after it, in order.
    if (!m_fullScreen->take(event) && !m_actions->key(event))
        QWidget::keyPressEvent(event);
}

void Zrcadlo::mousePressEvent(QMouseEvent *event)
{
    // A click or tap on an element's mark, arrow, graph point or chain
    // arrow takes it, and the keys go on from there.
    if (childAt(event->position().toPoint()) == m_surface && m_explorer->click(m_layout.toDesign(event->position()))) {
        soundElement();
        return;
    }
    QWidget::mousePressEvent(event);
}

void Zrcadlo::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_fullScreen->take(event))
        QWidget::mouseDoubleClickEvent(event);
}

bool Zrcadlo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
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

std::string Zrcadlo::svg() const
{
    return SvgPicture::of(m_surface->recording(), m_behaviour, m_press.get());
}

void Zrcadlo::soundElement()
{
    if (const auto element = m_explorer->selected(); element && m_behaviour.sound() && m_press)
        m_sound->play([traces = m_press->traces(), index = std::size_t(*element - 1)] {
            return Sonification::element(traces, index);
        });
}
