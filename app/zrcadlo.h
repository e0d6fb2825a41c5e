// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "behaviour.h"
#include "fullscreen.h"
#include "layout.h"
#include "narration.h"
#include "pictureactions.h"
#include "pictureexplorer.h"
#include "press.h"
#include "presshost.h"
#include "pressrun.h"
#include "startsettings.h"
#include "windowcontrols.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <string>

class DrawingSurface;
class Note;
class Notice;
class SoundPlayer;

// The program's one window: its controls, the glue between them and the
// core's behaviour (the handlers under their names), the press's host,
// and the window's own events. The controls, the run of a press, the
// layout, the picture's words, full screen and the picture given away are
// rooms of their own.
class Zrcadlo : public QWidget, public PressHost
{
    Q_OBJECT

public:
    explicit Zrcadlo(QWidget *parent = nullptr);
    ~Zrcadlo() override;

    // Handlers, named after their control and event; the options' and the
    // scroll bar's are the behaviour's, reached through the controls.
    void Form_Load();
    void cmdKonec_Click();
    void cmdStart_Click();

    // The settings of a teacher's link or options, chosen as a user would.
    void choose(const StartSettings::Parsed &settings);

    // The picture given away: the clipboard, a file, paper.
    PictureActions &pictureActions() { return *m_actions; }
    // A whole press drawn with no window shown, written to a file: the
    // Czech reason where it was not.
    QString exportPress(const QString &path);
    // The picture as an SVG file, written by the core.
    std::string svg() const;

    DrawingSurface &surface() { return *m_surface; }

    // Window pixels per design pixel, and where the design's origin stands:
    // the content fills the window, its proportions kept, centred.
    const Fit::Placement &placement() const { return m_layout.placement(); }
    QPointF toDesign(QPointF window) const { return m_layout.toDesign(window); }
    QPointF fromDesign(QPointF design) const { return m_layout.fromDesign(design); }

    // PressHost: the behaviour's, shown as it changes.
    void setLabelLeft(ResultLabel label, float left) override;
    void setLabelTop(ResultLabel label, float top) override;
    void setLabelVisible(ResultLabel label, bool visible) override;
    std::string settingText(Setting setting) const override { return m_behaviour.text(setting); }

    // Whether a press runs now.
    bool pressing() const { return m_run.running(); }
    // The pause after an element begins; the press goes on after it.
    virtual void pause(std::chrono::nanoseconds length);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // A behaviour's call now, or during a press after it; then shown.
    void act(std::function<void()> call);
    // A press's stretch up to its next pause, or to its end.
    void stretch();
    // The picture's words after a step of a press, or once it is over.
    void describe();
    // The content fitted to the window's size and ratio, and drawn again.
    void fitContent();
    // The selected element heard, when the sound is on.
    void soundElement();

    Layout m_layout{*this};
    Behaviour m_behaviour;
    PressRun m_run;
    WindowControls *m_controls = nullptr; // the window's child
    DrawingSurface *m_surface = nullptr;
    Notice *m_notice = nullptr;
    Note *m_note = nullptr;
    SoundPlayer *m_sound = nullptr;
    std::unique_ptr<Narration> m_narration;
    std::unique_ptr<FullScreen> m_fullScreen;
    std::unique_ptr<PictureActions> m_actions;
    // The last press, kept until the next one: the picture stands.
    std::unique_ptr<Press> m_press;
    std::unique_ptr<PictureExplorer> m_explorer;
    bool m_fittedToScreen = false;
};
