// SPDX-FileCopyrightText: 2026 Velimor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedialog.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {
// The filter text is also the key: the filterSelected handler compares the chosen filter with Svg
// whole, so both strings must stay the same as the ones passed to the base dialog.
const QString Png = QStringLiteral("Obrázek PNG (*.png)");
const QString Svg = QStringLiteral("Vektorový obrázek SVG (*.svg)");
} // namespace

SaveDialog::SaveDialog(QWidget &parent)
    : QFileDialog(&parent, QStringLiteral("Uložit obrázek"), QString(), Png + QStringLiteral(";;") + Svg)
{
    setObjectName(QStringLiteral("saveDialog"));
    setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog: it speaks Czech with the program, and its names are
    // checked before it closes.
    setOption(QFileDialog::DontUseNativeDialog);
    setDefaultSuffix(QStringLiteral("png"));
    selectFile(QStringLiteral("zrcadlo.png"));
    // Keeps the default suffix on the chosen type: with the SVG filter a name typed without an
    // ending gets .svg, and with any other filter it gets .png.
    connect(this, &QFileDialog::filterSelected, this,
            [this](const QString &filter) { setDefaultSuffix(filter == Svg ? QStringLiteral("svg") : QStringLiteral("png")); });
}

QString SaveDialog::ask(QWidget &parent)
{
    SaveDialog dialog(parent);
    // An empty string on any result but Accepted, and value(0) is empty too when nothing was
    // selected.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void SaveDialog::accept()
{
    const QString path = selectedFiles().value(0);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // Compared in lower case, so "zrcadlo.SVG" passes while "zrcadlo.jpg" is refused.
    if (!path.isEmpty() && suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        QMessageBox::warning(this, QStringLiteral("Uložit obrázek"),
                             QStringLiteral("Obrázek se ukládá jako PNG nebo SVG: název „%1“ musí končit .png nebo .svg, "
                                            "nebo příponu vynechte.")
                                 .arg(QFileInfo(path).fileName()));
        // Returning before QFileDialog::accept keeps the dialog open with the typed name, ready to
        // be corrected.
        return;
    }
    QFileDialog::accept();
}
