// SPDX-FileCopyrightText: 2026 The vantile developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the customer-service panel over the export dialog, with and without its contact
// card, at 100 %, 150 % and 200 %, in Chinese ("zh_CN") and English ("en_US"), for a
// person to look at:
//   QT_QPA_PLATFORM=offscreen panelshots OUTPUT_DIR
// writes OUTPUT_DIR/panel[-card]-<language>-<percent>.png.
#include <kcustomerservicewidget.h>
#include <kpluginresources.h>
#include <kvantiledlg.h>

#include <kcoreapplication.h>
#include <khostsettings.h>

#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

QDialog *openDialog()
{
    auto *dialog = new KVantileDlg;
    dialog->move(200, 150);
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

// The dialog with the panel laid over it where it stands on the screen.
QImage composeScreen(QWidget *dialog, QWidget *panel)
{
    const QRect area = dialog->frameGeometry().united(panel->frameGeometry()).adjusted(-20, -20, 20, 20);
    QImage screen(area.size(), QImage::Format_ARGB32);
    screen.fill(QColor(0x70, 0x80, 0x90));
    QPainter painter(&screen);
    painter.drawPixmap(dialog->pos() - area.topLeft(), dialog->grab());
    painter.drawPixmap(panel->pos() - area.topLeft(), panel->grab());
    return screen;
}

// Opens the panel through the dialog's help link and takes it without and with the card.
bool shoot(const QDir &outputDir, const QString &language, double scale)
{
    KHostSettings::setValue(KHostSettings::UiLanguage, language);
    KHostSettings::setValue(KHostSettings::ScaleFactor, scale);
    QDialog *dialog = openDialog();
    if (!dialog)
        return false;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("customerLink")), Qt::LeftButton);
    auto *panel = dialog->findChild<KCustomerServiceWidget *>();
    bool saved = QTest::qWaitForWindowExposed(panel);
    const QString suffix = language + QLatin1Char('-') + QString::number(qRound(scale * 100));
    for (const bool withCard : {false, true}) {
        if (!saved)
            break;
        if (withCard)
            QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("contact")), Qt::LeftButton);
        const QString path =
            outputDir.filePath(QStringLiteral("panel%1-%2.png").arg(withCard ? "-card" : "", suffix));
        saved = composeScreen(dialog, panel).save(path);
        std::printf("%s%s\n", saved ? "" : "cannot write ", qPrintable(path));
    }
    delete dialog;
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    KCoreApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir outputDir(QString::fromLocal8Bit(argv[1]));
    if (!outputDir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    registerPluginResources();

    for (const QString &language : {QStringLiteral("zh_CN"), QStringLiteral("en_US")}) {
        for (const double scale : {1.0, 1.5, 2.0}) {
            if (!shoot(outputDir, language, scale))
                return 1;
        }
    }
    return 0;
}
