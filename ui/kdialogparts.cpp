// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogparts.h"

#include "kdialogstyles.h"
#include "kvantiledlg.h"

#include <hostaccessors.h>
#include <kaccessiblemarks.h>
#include <kdpiscaling.h>
#include <kresourcepaths.h>

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace KDialogParts {

// Provides the widgets and wording that the export dialog's pages share, keeping no state between
// calls. The widget helpers create labels and buttons with scaled sizes and sheets from
// KDialogStyles. The text helpers turn a host's reason or a KFolderProblem into a sentence
// translated in KVantileDlg's context.
double nowMs()
{
    return double(QDateTime::currentMSecsSinceEpoch());
}

QLabel *newLabel(const QString &text, const QString &styleSheet, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(styleSheet);
    return label;
}

QPushButton *newPrimaryButton(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setProperty(PageDefaultProperty, true);
    button->setFixedSize(dpiScaledSize(160, 44));
    button->setStyleSheet(KDialogStyles::primaryButton());
    return button;
}

// The layout must already be installed on the page, because parentWidget() supplies the parent for
// the icon and the name. The title is made by the caller and joins the page when it is added.
QLabel *addResultHead(QVBoxLayout *layout, const QString &iconName, QLabel *title)
{
    QWidget *page = layout->parentWidget();
    layout->setContentsMargins(dpiScaledMargins(0, 20, 0, 52));
    // With no spacing of the layout's own, the gaps are just those added below: 17 under the icon
    // and 8 under the title, before scaling.
    layout->setSpacing(0);
    auto *icon = new QLabel(page);
    KAccessibleMarks::mark(icon, KAccessibleMarks::Decorative);
    icon->setFixedSize(dpiScaledSize(167, 169));
    icon->setPixmap(getSvgPixmap(iconName, dpiScaledSize(167, 169)));
    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(17));
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(dpiScaledInt(8));
    QLabel *name = newLabel(getPresentationName(), KDialogStyles::name(), page);
    layout->addWidget(name, 0, Qt::AlignHCenter);
    return name;
}

QString asClauseEnd(const QString &hostText)
{
    // Trimming comes first, as a trailing space or line break would hide the full stop: "Disk
    // error. " becomes "Disk error", and "Wait..." becomes "Wait".
    QString text = hostText.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString slidesNotDrawnText(const QString &hostReason)
{
    if (hostReason.isEmpty())
        return KVantileDlg::tr("The slides could not be drawn.");
    return KVantileDlg::tr("The slides could not be drawn: %1.").arg(asClauseEnd(hostReason));
}

QString folderProblemText(KFolderProblem problem, const QString &folder)
{
    switch (problem) {
    case KFolderProblem::None:
        break;
    case KFolderProblem::NoFolder:
        return KVantileDlg::tr("No export folder is chosen. Choose a folder.");
    case KFolderProblem::NotWhole:
        // Both values go into one arg() call, so a folder whose name contains "%2" is not mistaken
        // for the second placeholder.
        return KVantileDlg::tr("%1 is not the whole path of a folder. Type it from the start, such as %2.")
            .arg(folder, QDir::toNativeSeparators(QDir::homePath()));
    case KFolderProblem::Missing:
        return KVantileDlg::tr("The folder %1 does not exist. Choose another folder.").arg(folder);
    case KFolderProblem::NotAFolder:
        return KVantileDlg::tr("%1 is not a folder. Choose another folder.").arg(folder);
    case KFolderProblem::NotWritable:
        return KVantileDlg::tr("The folder %1 cannot be written. Choose another folder.").arg(folder);
    case KFolderProblem::NoRoom:
        return KVantileDlg::tr("There is not enough free space in %1. Free some space or choose another folder.")
            .arg(folder);
    }
    // None ends here with an empty text. The switch has no default, so a compiler that checks enum
    // switches can point out a new problem that has no sentence yet.
    return QString();
}

} // namespace KDialogParts
