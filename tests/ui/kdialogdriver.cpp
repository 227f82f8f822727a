// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kdialogdriver.h"

#include <kdirectorychooser.h>
#include <khomepage.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTest>

namespace KDialogDriver {

QPointer<KVantileDlg> open()
{
    QPointer<KVantileDlg> dialog = new KVantileDlg;
    dialog->show();
    // A dialog that is not exposed in time is not deleted here; closeAll() still finds it among
    // the top-level widgets.
    if (!QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void closeAll()
{
    // Collected as guarded pointers before the first delete: should one dialog take another down
    // with it, that entry turns null and deleting it does nothing.
    QList<QPointer<KVantileDlg>> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<KVantileDlg *>(widget))
            dialogs.append(dialog);
    }
    for (const QPointer<KVantileDlg> &dialog : qAsConst(dialogs))
        delete dialog.data();
    forgetChosenExportFolder();
    setDirectoryChooser({});
}

QAbstractButton *button(KVantileDlg *dialog, const char *objectName)
{
    return dialog->findChild<QAbstractButton *>(QString::fromLatin1(objectName));
}

bool click(KVantileDlg *dialog, const char *objectName)
{
    QAbstractButton *target = button(dialog, objectName);
    if (!target)
        return false;
    // True says only that the button was found, not that it reacted to the click.
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

bool chooseDirectory(KVantileDlg *dialog, const QString &folder)
{
    setDirectoryChooser([folder](QWidget *, const QString &, const QString &, QFileDialog::Options) {
        return folder;
    });
    // The click runs the chooser, so `folder` has to be in place before it. The standard chooser
    // comes back even when there is no button, and one the caller had set earlier is gone.
    const bool clicked = click(dialog, "selectDirButton");
    setDirectoryChooser({});
    return clicked;
}

bool exportInto(KVantileDlg *dialog, const QString &folder, bool backUp)
{
    if (!chooseDirectory(dialog, folder))
        return false;
    QAbstractButton *cloud = button(dialog, "cloudRadio");
    if (!cloud)
        return false;
    if (backUp && !cloud->isChecked())
        QTest::mouseClick(cloud, Qt::LeftButton);
    return click(dialog, "startButton");
}

int currentPage(KVantileDlg *dialog)
{
    auto *stack = dialog->findChild<QStackedWidget *>();
    // -1 cannot be mistaken for a page, as the home page is 0.
    return stack ? stack->currentIndex() : -1;
}

void addLanguageAndScaleRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    for (const char *language : {"zh_CN", "en_US"}) {
        for (double scale : {1.0, 1.25, 1.5, 2.0}) {
            // The scale is named in percent: 1.25 gives "zh_CN at 125 %". Two languages by four
            // scales make eight rows.
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2 %").arg(QLatin1String(language)).arg(scale * 100)))
                << QString::fromLatin1(language) << scale;
        }
    }
}

QStringList entries(const QString &folder)
{
    // Hidden files are listed too, so a test that expects a single entry also notices a leftover
    // dot file.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace KDialogDriver
