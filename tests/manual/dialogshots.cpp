// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the export dialog for a person to look at, for each language and scaling:
//   dialogshots OUTDIR [DECK.pptx]
// writes OUTDIR/<page>-<language>-<percent>.png for the dialog as it opens ("dialog"),
// with the loading overlay where it stands ("overlay"), on the failure page for a folder
// that is gone ("failure") and on the success page with the cloud row and what the
// picture deck could not keep ("success"), in Chinese ("zh_CN") and English ("en_US")
// at 100 %, 150 % and 200 %.
#include <kdirectorychooser.h>
#include <kexportloadingtips.h>
#include <kvantiledlg.h>

#include <kpluginresources.h>

#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <khostdocument.h>

#include <kcoreapplication.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

namespace {

QImage grabWindow(QWidget *window)
{
    window->repaint();
    return window->grab().toImage();
}

QString pictureName(const QString &page, const QString &name)
{
    return page + QLatin1Char('-') + name + QStringLiteral(".png");
}

// Exports into `folder` as a user would: the chooser answers it, then Start.
void exportInto(QWidget *dialog, const QString &folder, bool backUp)
{
    setDirectoryChooser([folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("selectDirButton")), Qt::LeftButton);
    auto *cloud = dialog->findChild<QAbstractButton *>(QStringLiteral("cloudRadio"));
    if (cloud->isChecked() != backUp)
        QTest::mouseClick(cloud, Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("startButton")), Qt::LeftButton);
    setDirectoryChooser({});
}

bool shoot(const QString &outDir, const QString &language, double scale, const QString &exportDir)
{
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    KHostSettings::setValue(KHostSettings::ScaleFactor, scale);
    auto *dialog = new KVantileDlg;
    dialog->move(40, 40);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        return false;
    const QDir out(outDir);
    const QString name = language + QLatin1Char('-') + QString::number(qRound(scale * 100));
    QImage shot = grabWindow(dialog);
    bool saved = shot.save(out.filePath(pictureName(QStringLiteral("dialog"), name)));

    auto *overlay = dialog->findChild<KExportLoadingTips *>();
    overlay->show();
    overlay->showSlideProgress(12, 48);
    QTest::qWait(200);
    // The overlay is a window of its own: draw it where it stands over the dialog.
    const QPoint at = overlay->geometry().topLeft() - dialog->geometry().topLeft();
    QPainter painter(&shot);
    painter.drawImage(QRect(at, overlay->size()), grabWindow(overlay));
    painter.end();
    saved = shot.save(out.filePath(pictureName(QStringLiteral("overlay"), name))) && saved;
    QTextStream(stdout) << name << ": dialog " << dialog->width() << " x " << dialog->height()
                        << ", overlay " << overlay->width() << " x " << overlay->height() << " at "
                        << overlay->x() - dialog->x() << ", " << overlay->y() - dialog->y() << "\n";
    overlay->hide();

    exportInto(dialog, QDir::toNativeSeparators(QDir(exportDir).filePath(QStringLiteral("gone"))), false);
    saved = grabWindow(dialog).save(out.filePath(pictureName(QStringLiteral("failure"), name))) && saved;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("backButton")), Qt::LeftButton);
    exportInto(dialog, QDir::toNativeSeparators(exportDir), true);
    saved = grabWindow(dialog).save(out.filePath(pictureName(QStringLiteral("success"), name))) && saved;
    delete dialog;
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    KCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: dialogshots OUTDIR [DECK.pptx]\n";
        return 2;
    }
    const QString outDir = arguments.at(1);
    QDir().mkpath(outDir);
    registerPluginResources();
    std::shared_ptr<KHostDocument> deck;
    if (arguments.size() > 2) {
        QString error;
        deck = KHostApplication::instance().openPresentation(arguments.at(2), &error);
        if (!deck) {
            QTextStream(stderr) << error << "\n";
            return 1;
        }
    } else {
        KFakeDeck fake;
        fake.strName = QStringLiteral("Quarterly review.pptx");
        // What the host reports for a deck with links and fonts it does not have.
        fake.losses = QStringList{QStringLiteral("fonts replaced by other families: Frobisher Grotesk (slides 2, 3)"),
                                  QStringLiteral("hyperlinks do not work in a picture deck: slides 1-3")};
        deck = fake.open();
    }
    QTemporaryDir work;
    KHostSettings::setValue(KHostSettings::CloudDiskDir, work.filePath(QStringLiteral("disk")));
    KHostSettings::setValue(KHostSettings::SignedInUser, QStringLiteral("alice"));
    bool ok = true;
    for (const char *language : {"zh_CN", "en_US"}) {
        for (double scale : {1.0, 1.5, 2.0})
            ok = shoot(outDir, QString::fromLatin1(language), scale, work.path()) && ok;
    }
    return ok ? 0 : 1;
}
