// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDialog>

// Where Ctrl+S saves the picture: a PNG or an SVG. A name without an ending
// takes the chosen type's; a name with another ending is explained while
// the dialog is still open, so that nothing is lost to a closed dialog.
class SaveDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit SaveDialog(QWidget &parent);

    // The path chosen, or nothing when the user gave up.
    static QString ask(QWidget &parent);

    void accept() override;
};
