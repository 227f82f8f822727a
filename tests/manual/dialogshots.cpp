// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the export dialog for a person to look at, for each language and scaling:
//   dialogshots OUTDIR [DECK.pptx]
// writes OUTDIR/dialog-<language>-<percent>.png (the dialog as it opens) and
// OUTDIR/overlay-<language>-<percent>.png (the loading overlay over it, where it
// stands), in the source texts ("en") and in Chinese ("zh_CN").
#include <kexportloadingtips.h>
#include <kvantiledlg.h>

#include <kpluginresources.h>

#include <kfakedeck.h>
#include <khostapplication.h>
#include <khostsettings.h>
#include <khostdocument.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTextStream>
#include <QtTest>

namespace {

QImage grabWindow(QWidget *window)
{
    window->repaint();
    return window->grab().toImage();
}

bool shoot(const QString &outDir, const QString &language, double scale)
{
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    KHostSettings::setValue(KHostSettings::ScaleFactor, scale);
    auto *dialog = new KVantileDlg;
    dialog->move(40, 40);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        return false;
    const QString name = language + QLatin1Char('-') + QString::number(qRound(scale * 100));
    QImage shot = grabWindow(dialog);
    const bool dialogSaved = shot.save(QDir(outDir).filePath(QStringLiteral("dialog-%1.png").arg(name)));

    auto *overlay = dialog->findChild<KExportLoadingTips *>();
    overlay->show();
    QTest::qWait(200);
    // The overlay is a window of its own: draw it where it stands over the dialog.
    const QPoint at = overlay->geometry().topLeft() - dialog->geometry().topLeft();
    QPainter painter(&shot);
    painter.drawImage(QRect(at, overlay->size()), grabWindow(overlay));
    painter.end();
    const bool overlaySaved = shot.save(QDir(outDir).filePath(QStringLiteral("overlay-%1.png").arg(name)));
    QTextStream(stdout) << name << ": dialog " << dialog->width() << " x " << dialog->height()
                        << ", overlay " << overlay->width() << " x " << overlay->height() << " at "
                        << overlay->x() - dialog->x() << ", " << overlay->y() - dialog->y() << "\n";
    delete dialog;
    return dialogSaved && overlaySaved;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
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
        deck = KFakeDeck().open();
    }
    bool ok = true;
    for (const char *language : {"en", "zh_CN"}) {
        for (double scale : {1.0, 1.5})
            ok = shoot(outDir, QString::fromLatin1(language), scale) && ok;
    }
    return ok ? 0 : 1;
}
